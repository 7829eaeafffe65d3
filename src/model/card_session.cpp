/*
 * Keeps one card's state and turns each window command into a change of it, announcing every real
 * change through Changed() so the preview follows. StartUp runs in a fixed order: the data folder
 * comes first because the sender profile and the barcodes' postal data are read from it. The
 * card's defaults come next, then the settings that override them. Paper, direction and size step
 * depend on each other and go through SelectPaper and SwitchDirection. The address book's
 * hand-over fills the batch lists that SelectBatchEntry walks. The stamp picture and the screen
 * density sit beside the state and never emit Changed.
 */
#include "model/card_session.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include "core/card/stamp_picture.h"
#include "model/card_print.h"
#include "model/handed_over.h"
#include "model/paper_choice.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/typesetting/qt_text_shaper.h"
#include "platform/window_captions.h"

namespace pk {

CardSession::CardSession(Services& services) : CardSession(services, services.shaper) {}

// barcodes keeps a reference to DataFolder, which is declared before it, so it sees the folder
// that ResolveDataFolder fills in later.
CardSession::CardSession(Services& services, TextShaper& shaper)
    : services(services),
      shaper(shaper),
      measurers(&shaper),
      barcodes(DataFolder, shaper, services.messages, WindowCaption()) {}

template <typename T>
void CardSession::Change(T& field, const T& value) {
  // Equal values emit nothing, so a control echoing the current value back causes no redraw.
  if (field == value) return;
  field = value;
  emit Changed();
}

void CardSession::StartUp() {
  ResolveDataFolder();
  StartCard();
  // LoadSettings matches the stored face against the list StartCard filled, so it must come after
  // it.
  LoadSettings();
  FindAddressBook();
}

void CardSession::SetAddressee(size_t k, const QString& text) {
  Change(state_.entry.Text1.at(k), text.toStdU32String());
}

void CardSession::SetSender(size_t k, const QString& text) {
  Change(state_.entry.Text2.at(k), text.toStdU32String());
}

void CardSession::SetHonorific(size_t k, const QString& text) {
  Change(state_.entry.ComboKeisyou.at(k), text.toStdU32String());
}

void CardSession::SetJointNames(const std::vector<JointName>& joints) {
  Change(state_.entry.jointNames, joints);
}

void CardSession::SetFace(const QString& face) {
  Change(state_.face, face.toStdU32String());
}

void CardSession::SetSwitch(Switch which, bool on) {
  switch (which) {
    case Switch::Addressee:
      return Change(state_.addressee, on);
    case Switch::Sender:
      return Change(state_.sender, on);
    case Switch::AutoKanjiCancel:
      return Change(state_.autoKanjiCancel, on);
    case Switch::PostalCodeAbove:
      return Change(state_.postalCodeAbove, on);
    case Switch::Barcode:
      return Change(state_.barcode, on);
  }
}

void CardSession::SetAdjustment(int paper, int column, const QString& text) {
  // A paper or column out of range, such as column 3 or paper -1, is ignored without a message.
  if (paper < 0 || paper >= kPaperCount || column < 0 || column > 2) return;
  Text& cell = state_.adjustments[static_cast<size_t>(paper)][static_cast<size_t>(column)];
  // Another paper's corrections change nothing on this card.
  if (paper != state_.paper) {
    cell = text.toStdU32String();
    return;
  }
  Change(cell, text.toStdU32String());
}

void CardSession::SwitchDirection(int direction, bool writeLeaving) {
  if (direction == state_.direction) return;
  // ProfileDirection, not direction, names the file written, and nothing is written when the held
  // profile already belongs to the direction being taken.
  if (writeLeaving && state_.ProfileDirection != direction)
    WriteSenderProfile(state_.ProfileDirection);
  // Assigned before ReadSenderProfile, which builds its path from state_.direction.
  state_.direction = direction;
  TakeOffStampPicture();
  ReadSenderProfile();
  // From here the sender belongs to the new direction, so a later switch writes it under this one.
  state_.ProfileDirection = static_cast<std::uint8_t>(direction);
  emit Changed();
}

void CardSession::TakePaper(int index) {
  if (index < 0 || index >= kPaperCount) return;
  TakePaperSize(state_, index);
  // The stamp's place was worked out from the old paper's size, so the picture comes off.
  TakeOffStampPicture();
  emit Changed();
}

void CardSession::SelectPaper(int index) {
  // Choosing the current paper again does nothing, and the size step is kept.
  if (index < 0 || index >= kPaperCount || index == state_.paper) return;
  // PaperForDirection may return another index, and warns when it does.
  TakePaper(PaperForDirection(index, state_.direction, services.messages));
  // Runs after TakePaper because SizeStepScale reads state_.paper.
  ChooseSizeStep(1);
}

void CardSession::ChooseSizeStep(int k) {
  Change(state_.FontScale, SizeStepScale(k, state_.paper));
}

bool CardSession::ReceiveHandOver(const QString& addressBookFolder) {
  // Made absolute and given a trailing slash, the same form AddressBookFolderAt returns.
  if (!addressBookFolder.isEmpty())
    AddressBookFolder = QDir(addressBookFolder).absolutePath() + u'/';
  if (!AddressBookVersionMatches(DataFolder)) {
    // The question is the window's; a command-line run opens no home page.
    services.messages.Show({AddressBookVersionMessage(), QStringLiteral("Pelkora♪"),
                            MessageIcon::Information, MessageButtons::YesNo});
    return false;
  }
  // The switch goes on before the read, so a start that hands nothing over still returns true with
  // the addressee shown.
  SetSwitch(Switch::Addressee, true);
  const auto handed = ReadHandedOver(DataFolder, AddressBookFolder);
  if (!handed) return true;
  TakeBatch(*handed);
  LoadAddressRecord(handed->record);
  // For batch sources 1 and 2 with group files, entry 0 replaces the handed record with the first
  // entry's record.
  if (BatchSource != 0 && !FileG.isEmpty() && (BatchSource == 1 || BatchSource == 2))
    SelectBatchEntry(0);
  return true;
}

void CardSession::TakeBatch(const HandedOver& handed) {
  BatchSource = handed.BatchSource;
  FileGPath = handed.FileGPath;
  FileG = handed.FileG;
  // Batch source 0 drops the name list, so its DrivingList is empty.
  ListNarabi = BatchSource == 0 ? QStringList() : handed.ListNarabi;
  currentRecord_ = -1;
}

const QStringList& CardSession::DrivingList() const {
  // Every source but 1, including 0 and 2, is driven by the name list.
  return BatchSource == 1 ? FileG : ListNarabi;
}

std::optional<QString> CardSession::DrivingEntry(int i) const {
  const QStringList& list = DrivingList();
  if (i < 0 || i >= list.size()) return std::nullopt;
  return list.at(i);
}

bool CardSession::SelectBatchEntry(int i) {
  const QStringList& list = DrivingList();
  if (i < 0 || i >= list.size()) return false;
  // Set even when the record then fails to load, so CurrentRecord follows the selection, not the
  // load.
  currentRecord_ = i;
  return LoadBatchRecord(list.at(i));
}

bool CardSession::LoadBatchRecord(const QString& name) {
  const auto record = ReadAddressRecord(ToPath(FileGPath), name.toStdU32String());
  LoadAddressRecord(record.value_or(AddressRecord{}));
  return record.has_value();
}

void CardSession::LoadAddressRecord(const AddressRecord& record) {
  // The sender texts are left as they were, and Changed is emitted even when nothing differs.
  state_.entry.Text1 = record.Text1;
  state_.entry.ComboKeisyou = record.ComboKeisyou;
  state_.entry.jointNames = record.jointNames;
  emit Changed();
}

void CardSession::PlaceStampPicture(const StampImage& picture) {
  const QSizeF natural = picture.NaturalSizeMm(PixelsPerMm());
  stampPicture_ = picture;
  // Both sides are scaled by PreviewScale, and the corner comes from the writing direction, the
  // paper's landscape flag, W and H.
  stampPlace_ = StampPicturePlace(state_.Vertical(), Landscape(state_.paper), state_.W, state_.H,
                                  state_.PreviewScale, natural.width() * state_.PreviewScale,
                                  natural.height() * state_.PreviewScale);
  stampShown_ = true;
}

void CardSession::MoveStampPicture(const MmRect& place) {
  // Stored as given, with no bound against the frame.
  stampPlace_ = place;
}

void CardSession::TakeOffStampPicture() {
  stampShown_ = false;
}

MmRect CardSession::StampPlaceOnPreview() const {
  const double mm = PixelsPerMm();
  // Rounds each length to whole pixels and back: at 3.78 px/mm, 10 mm is 37.8 px, shown as 38 px,
  // about 10.05 mm.
  const auto pixels = [mm](double length) { return qRound(length * mm) / mm; };
  return {pixels(stampPlace_.x), pixels(stampPlace_.y), pixels(stampPlace_.width),
          pixels(stampPlace_.height)};
}

double CardSession::FrameWidthMm() const {
  // The frame is PreviewScale times W in mm, rounded to whole pixels in the same way.
  return qRound(state_.PreviewScale * state_.W * PixelsPerMm()) / PixelsPerMm();
}

double CardSession::PixelsPerMm() const {
  // A density set through SetScreenPixelsPerMm wins; zero falls back to the primary screen.
  if (screenPixelsPerMm_ > 0) return screenPixelsPerMm_;
  // Logical DPI rounded to a whole number, divided by 25.4 mm per inch: 96 dpi gives about 3.78
  // px/mm.
  return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX()) / 25.4;
}

double CardSession::DevicePixelRatio() const {
  // Always the primary screen's ratio; SetScreenPixelsPerMm does not change it.
  return QGuiApplication::primaryScreen()->devicePixelRatio();
}

void CardSession::DrawPreview(DrawingSurface& surface) {
  origins_ = DrawPreviewCard(surface, state_, measurers, barcodes);
}

}  // namespace pk
