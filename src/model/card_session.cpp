#include "model/card_session.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include "core/card/data_folder.h"
#include "core/card/file_bounds.h"
#include "core/card/sender_profile.h"
#include "core/card/settings_file.h"
#include "core/card/stamp_picture.h"
#include "core/text/number_text.h"
#include "model/bounded_read.h"
#include "model/card_print.h"
#include "model/handed_over.h"
#include "model/paper_choice.h"
#include "model/stored_values.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/typesetting/face_catalogue.h"
#include "platform/typesetting/qt_text_shaper.h"
#include "platform/window_captions.h"

namespace pk {

CardSession::CardSession(Services& services)
    : services(services),
      measurers(&services.shaper),
      barcodes(DataFolder, services.shaper, services.messages, WindowCaption()) {}

template <typename T>
void CardSession::Change(T& field, const T& value) {
  if (field == value) return;
  field = value;
  emit Changed();
}

void CardSession::ResolveDataFolder() {
  const QString program = services.folders.ProgramFolder();
  DataFolder = QString::fromStdString(
      DataFolderFor(services.folders.ApplicationData().toStdString(), program.toStdString())
          .string());
  QDir().mkpath(DataFolder);
}

// As the window starts: the direction list starts vertical and is set horizontal, the paper list
// takes its first paper, then the settings file and the address book's folder are read.
void CardSession::StartUp() {
  ResolveDataFolder();
  state_.direction = kVertical;
  SwitchDirection(kHorizontal);
  state_.postalCodeAbove =
      QFileInfo::exists(services.folders.ProgramFolder() + QStringLiteral("/CheckYuunoPos.txt"));
  state_.paper = -1;
  SelectPaper(0);
  for (auto& row : state_.adjustments) row = {Text(U"0"), Text(U"0"), Text(U"0")};
  const QStringList faces = services.faces.VerticalFaces();
  if (!faces.isEmpty()) state_.face = faces.front().toStdU32String();
  faces_ = faces;
  faces_.sort();
  if (const QString face = services.faces.DefaultFace(); faces_.contains(face))
    state_.face = face.toStdU32String();
  state_.entry.ComboKeisyou = {Text(U"様"), Text(U"様")};
  state_.barcode = CustomerBarcodes::StoredSwitch();
  LoadSettings();
  AddressBookFolder = AddressBookFolderAt(services.folders.DriveRoot(), services.messages);
  emit Changed();
}

void CardSession::LoadSettings() {
  LineFile stored = ReadWithinBounds(services.messages, DataFolder + QStringLiteral("/tovari.ini"),
                                     kSettingsBounds);
  if (stored.state != LineFileState::Read) return;
  const SettingsFile file = SettingsFromLines(std::move(stored.lines));
  if (file.face) {
    if (const auto index = StoredFaceIndex(faces_, QString::fromStdU32String(*file.face)))
      state_.face = faces_.at(*index).toStdU32String();
  }
  if (file.honorific) state_.entry.ComboKeisyou[0] = *file.honorific;
  for (size_t k = 0; k < state_.entry.Text1.size(); ++k) {
    if (const auto& field = file.addressee[k]) state_.entry.Text1[k] = *field;
  }
  if (const auto direction = WholeNumber(file.direction, 0, 1)) {
    state_.ProfileDirection = static_cast<std::uint8_t>(*direction);
    SwitchDirection(static_cast<int>(*direction));
  }
  for (size_t i = 0; i < state_.adjustments.size(); ++i) {
    for (size_t k = 0; k < 3; ++k) {
      if (const auto& cell = file.adjustments[i][k]) state_.adjustments[i][k] = *cell;
    }
  }
  if (file.secondHonorific) state_.entry.ComboKeisyou[1] = *file.secondHonorific;
  if (const auto paper = WholeNumber(file.paper, 0, kPaperCount - 1))
    SelectPaper(static_cast<int>(*paper));
  if (const auto on = StoredSwitch(file.addresseeSwitch)) state_.addressee = *on;
  if (const auto on = StoredSwitch(file.autoKanjiCancel)) state_.autoKanjiCancel = *on;
  const LineFile joints = ReadWithinBounds(
      services.messages, DataFolder + QStringLiteral("/tovariR.ini"), kSettingsBounds);
  if (joints.state == LineFileState::Read)
    state_.entry.jointNames = JointNamesFromLines(joints.lines);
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
  if (paper < 0 || paper >= kPaperCount || column < 0 || column > 2) return;
  Text& cell = state_.adjustments[static_cast<size_t>(paper)][static_cast<size_t>(column)];
  // Another paper's corrections change nothing on this card.
  if (paper != state_.paper) {
    cell = text.toStdU32String();
    return;
  }
  Change(cell, text.toStdU32String());
}

void CardSession::SetDirection(int direction) {
  if (direction == state_.direction) return;
  state_.direction = direction;
  TakeOffStampPicture();
  emit Changed();
}

void CardSession::SwitchDirection(int direction) {
  if (direction == state_.direction) return;
  SetDirection(direction);
  ReadSenderProfile();
  state_.ProfileDirection = static_cast<std::uint8_t>(direction);
}

void CardSession::SetProfileDirection(std::uint8_t direction) {
  Change(state_.ProfileDirection, direction);
}

void CardSession::ReadSenderProfile() {
  const LineFile file = ReadWithinBounds(
      services.messages, DataFolder + QStringLiteral("/tovariS%1.ini").arg(state_.direction),
      kSenderProfileBounds);
  if (file.state != LineFileState::Read) return;
  state_.entry.Text2 = SenderProfileFromLines(file.lines);
  emit Changed();
}

void CardSession::TakePaper(int index) {
  if (index < 0 || index >= kPaperCount) return;
  TakePaperSize(state_, index);
  TakeOffStampPicture();
  emit Changed();
}

void CardSession::SelectPaper(int index) {
  if (index < 0 || index >= kPaperCount || index == state_.paper) return;
  TakePaper(PaperForDirection(index, state_.direction, services.messages));
  ChooseSizeStep(1);
}

void CardSession::ChooseSizeStep(int k) {
  Change(state_.FontScale, SizeStepScale(k, state_.paper));
}

bool CardSession::ReceiveHandOver(const QString& addressBookFolder) {
  if (!addressBookFolder.isEmpty())
    AddressBookFolder = QDir(addressBookFolder).absolutePath() + u'/';
  if (!AddressBookVersionMatches(DataFolder)) {
    // The question is the window's; a command-line run opens no home page.
    services.messages.Show({AddressBookVersionMessage(), QStringLiteral("Pelkora♪"),
                            MessageIcon::Information, MessageButtons::YesNo});
    return false;
  }
  SetSwitch(Switch::Addressee, true);
  const auto handed = ReadHandedOver(DataFolder, AddressBookFolder);
  if (!handed) return true;
  TakeBatch(*handed);
  LoadAddressRecord(handed->record);
  if (BatchSource != 0 && !FileG.isEmpty() && (BatchSource == 1 || BatchSource == 2))
    SelectBatchEntry(0);
  return true;
}

void CardSession::TakeBatch(const HandedOver& handed) {
  BatchSource = handed.BatchSource;
  FileGPath = handed.FileGPath;
  FileG = handed.FileG;
  ListNarabi = BatchSource == 0 ? QStringList() : handed.ListNarabi;
}

const QStringList& CardSession::DrivingList() const {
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
  const auto record = ReadAddressRecord(ToPath(FileGPath), list.at(i).toStdU32String());
  LoadAddressRecord(record.value_or(AddressRecord{}));
  return record.has_value();
}

void CardSession::LoadAddressRecord(const AddressRecord& record) {
  state_.entry.Text1 = record.Text1;
  state_.entry.ComboKeisyou = record.ComboKeisyou;
  state_.entry.jointNames = record.jointNames;
  emit Changed();
}

void CardSession::PlaceStampPicture(const StampImage& picture) {
  const QSizeF natural = picture.NaturalSizeMm(PixelsPerMm());
  stampPicture_ = picture;
  stampPlace_ = StampPicturePlace(state_.Vertical(), Landscape(state_.paper), state_.W, state_.H,
                                  state_.PreviewScale, natural.width() * state_.PreviewScale,
                                  natural.height() * state_.PreviewScale);
  stampShown_ = true;
}

void CardSession::MoveStampPicture(const MmRect& place) {
  stampPlace_ = place;
}

void CardSession::TakeOffStampPicture() {
  stampShown_ = false;
}

MmRect CardSession::StampPlaceOnPreview() const {
  const double mm = PixelsPerMm();
  const auto pixels = [mm](double length) { return qRound(length * mm) / mm; };
  return {pixels(stampPlace_.x), pixels(stampPlace_.y), pixels(stampPlace_.width),
          pixels(stampPlace_.height)};
}

double CardSession::FrameWidthMm() const {
  return qRound(state_.PreviewScale * state_.W * PixelsPerMm()) / PixelsPerMm();
}

double CardSession::PixelsPerMm() const {
  if (screenPixelsPerMm_ > 0) return screenPixelsPerMm_;
  return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX()) / 25.4;
}

double CardSession::DevicePixelRatio() const {
  return QGuiApplication::primaryScreen()->devicePixelRatio();
}

void CardSession::DrawPreview(DrawingSurface& surface) {
  origins_ = DrawPreviewCard(surface, state_, measurers, barcodes);
}

}  // namespace pk
