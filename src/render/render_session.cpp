/*
 * Rebuilds the print window's card state without a window, reading the same data-folder files in
 * the same order the window does. The constructor runs StartUp, which fixes the data folder, sets
 * the direction and paper through SetDirection and SelectPaper so that their side effects run, and
 * then applies the settings file over those defaults. ReceiveHandOver then takes the address
 * book's batch, and DrivingList, DrivingEntry and SelectBatchEntry walk its list, each selection
 * replacing the addressee fields. Stamp and frame measures are converted between mm and the
 * primary screen's pixels, so they match what the window shows on that screen.
 */
#include "render/render_session.h"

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
#include "model/handed_over.h"
#include "model/paper_choice.h"
#include "model/stored_values.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/typesetting/face_catalogue.h"
#include "platform/typesetting/qt_text_shaper.h"
#include "platform/window_captions.h"

namespace pk {

RenderSession::RenderSession(Services& services)
    : services(services),
      measurers(&services.shaper),
      barcodes(DataFolder, services.shaper, services.messages, WindowCaption()) {
  StartUp();
}

// As the window starts: the direction list starts vertical and is set horizontal, the paper list
// takes its first paper, then the settings file and the address book's folder are read.
void RenderSession::StartUp() {
  const QString program = services.folders.ProgramFolder();
  DataFolder = QString::fromStdString(
      DataFolderFor(services.folders.ApplicationData().toStdString(), program.toStdString())
          .string());
  // The folder comes from the application-data and program folders and is created before any file
  // below is read from it.
  QDir().mkpath(DataFolder);
  // Starting at vertical makes SetDirection(kHorizontal) a real change, so it gets past its early
  // return and reads the horizontal sender profile.
  state.direction = kVertical;
  SetDirection(kHorizontal);
  state.postalCodeAbove = QFileInfo::exists(program + QStringLiteral("/CheckYuunoPos.txt"));
  // -1 matches no paper index, so SelectPaper(0) is not skipped by its same-paper check and
  // applies paper 0's size.
  state.paper = -1;
  SelectPaper(0);
  for (auto& row : state.adjustments) row = {Text(U"0"), Text(U"0"), Text(U"0")};
  // The first vertical face is the fallback; the sorted copy in faces_ is what stored faces are
  // matched against, and the default face wins only when that list holds it.
  const QStringList faces = services.faces.VerticalFaces();
  if (!faces.isEmpty()) state.face = faces.front().toStdU32String();
  faces_ = faces;
  faces_.sort();
  if (const QString face = services.faces.DefaultFace(); faces_.contains(face))
    state.face = face.toStdU32String();
  state.entry.ComboKeisyou = {Text(U"様"), Text(U"様")};
  state.barcode = CustomerBarcodes::StoredSwitch();
  // Settings are applied after these defaults, so any value the file lacks keeps its default.
  LoadSettings();
  AddressBookFolder = AddressBookFolderAt(services.folders.DriveRoot(), services.messages);
}

void RenderSession::LoadSettings() {
  LineFile stored = ReadWithinBounds(services.messages, DataFolder + QStringLiteral("/tovari.ini"),
                                     kSettingsBounds);
  // When tovari.ini is not read, every default stays and tovariR.ini is not read either.
  if (stored.state != LineFileState::Read) return;
  const SettingsFile file = SettingsFromLines(std::move(stored.lines));
  if (file.face) {
    // A stored face counts only when it matches an entry of the face list, and the list's entry is
    // the one taken.
    if (const auto index = StoredFaceIndex(faces_, QString::fromStdU32String(*file.face)))
      state.face = faces_.at(*index).toStdU32String();
  }
  if (file.honorific) state.entry.ComboKeisyou[0] = *file.honorific;
  for (size_t k = 0; k < state.entry.Text1.size(); ++k) {
    if (const auto& field = file.addressee[k]) state.entry.Text1[k] = *field;
  }
  // Only 0 or 1 is accepted; the direction is applied before the paper below because
  // PaperForDirection sizes the paper for the direction then in effect.
  if (const auto direction = WholeNumber(file.direction, 0, 1)) {
    state.ProfileDirection = static_cast<std::uint8_t>(*direction);
    SetDirection(static_cast<int>(*direction));
  }
  for (size_t i = 0; i < state.adjustments.size(); ++i) {
    for (size_t k = 0; k < 3; ++k) {
      if (const auto& cell = file.adjustments[i][k]) state.adjustments[i][k] = *cell;
    }
  }
  if (file.secondHonorific) state.entry.ComboKeisyou[1] = *file.secondHonorific;
  // An out-of-range paper number is ignored; a valid one that differs from the current paper also
  // resets FontScale to 1.2 through SelectPaper.
  if (const auto paper = WholeNumber(file.paper, 0, kPaperCount - 1))
    SelectPaper(static_cast<int>(*paper));
  if (const auto on = StoredSwitch(file.addresseeSwitch)) state.addressee = *on;
  if (const auto on = StoredSwitch(file.autoKanjiCancel)) state.autoKanjiCancel = *on;
  const LineFile joints = ReadWithinBounds(
      services.messages, DataFolder + QStringLiteral("/tovariR.ini"), kSettingsBounds);
  if (joints.state == LineFileState::Read)
    state.entry.jointNames = JointNamesFromLines(joints.lines);
}

void RenderSession::SetDirection(int direction) {
  // Selecting the current direction again reads nothing, so the sender fields stay as they are.
  if (direction == state.direction) return;
  // state.direction must change before the read, because the profile's file name is built from it:
  // direction 1 reads tovariS1.ini.
  state.direction = direction;
  ReadSenderProfile();
  state.ProfileDirection = static_cast<std::uint8_t>(direction);
}

void RenderSession::ReadSenderProfile() {
  const LineFile file = ReadWithinBounds(
      services.messages, DataFolder + QStringLiteral("/tovariS%1.ini").arg(state.direction),
      kSenderProfileBounds);
  // With no readable profile, the previous direction's sender fields stay in Text2.
  if (file.state != LineFileState::Read) return;
  state.entry.Text2 = SenderProfileFromLines(file.lines);
}

void RenderSession::SelectPaper(int index) {
  if (index < 0 || index >= kPaperCount || index == state.paper) return;
  TakePaperSize(state, PaperForDirection(index, state.direction, services.messages));
  // The size step goes back to the middle one.
  state.FontScale = 1.2f;
}

void RenderSession::ChooseSizeStep(int k) {
  // The scale depends on the current paper as well as the step, and a later paper change resets it
  // to 1.2.
  state.FontScale = SizeStepScale(k, state.paper);
}

bool RenderSession::ReceiveHandOver(const QString& addressBookFolder) {
  // An empty argument keeps the folder found at start-up; a given folder is made absolute and ends
  // with '/'.
  if (!addressBookFolder.isEmpty())
    AddressBookFolder = QDir(addressBookFolder).absolutePath() + u'/';
  if (!AddressBookVersionMatches(DataFolder)) {
    // The question is the window's; a command-line run opens no home page.
    services.messages.Show({AddressBookVersionMessage(), QStringLiteral("Pelkora♪"),
                            MessageIcon::Information, MessageButtons::YesNo});
    // Nothing of the hand-over is taken when the version check fails.
    return false;
  }
  state.addressee = true;
  const auto handed = ReadHandedOver(DataFolder, AddressBookFolder);
  // With no hand-over data, the addressee switch is on but the fields keep their values.
  if (!handed) return true;
  BatchSource = handed->BatchSource;
  FileGPath = handed->FileGPath;
  FileG = handed->FileG;
  // The handed record is loaded even for a batch; for sources 1 and 2 with a non-empty FileG, it
  // is then replaced by the driving list's first entry.
  LoadBatchRecord(handed->record);
  // Source 0 is a single record, and ListNarabi keeps whatever it held before.
  if (BatchSource == 0) return true;
  ListNarabi = handed->ListNarabi;
  if (!FileG.isEmpty() && (BatchSource == 1 || BatchSource == 2)) SelectBatchEntry(0);
  return true;
}

const QStringList& RenderSession::DrivingList() const {
  // Sources 0 and 2 both drive from ListNarabi.
  return BatchSource == 1 ? FileG : ListNarabi;
}

std::optional<QString> RenderSession::DrivingEntry(int i) const {
  const QStringList& list = DrivingList();
  if (i < 0 || i >= list.size()) return std::nullopt;
  return list.at(i);
}

bool RenderSession::SelectBatchEntry(int i) {
  const QStringList& list = DrivingList();
  // Past either end, nothing is read and the addressee stays unchanged.
  if (i < 0 || i >= list.size()) return false;
  const auto record = ReadAddressRecord(ToPath(FileGPath), list.at(i).toStdU32String());
  // A name that reads no record leaves an empty addressee, never the previous person.
  LoadBatchRecord(record.value_or(AddressRecord{}));
  return record.has_value();
}

void RenderSession::LoadBatchRecord(const AddressRecord& record) {
  state.entry.Text1 = record.Text1;
  state.entry.ComboKeisyou = record.ComboKeisyou;
  state.entry.jointNames = record.jointNames;
}

void RenderSession::PlaceStampPicture(const StampImage& picture) {
  // The picture's natural size at the screen's density, scaled by PreviewScale like the card,
  // decides its place together with the direction, the paper's orientation and the card's W and H.
  const QSizeF natural = picture.NaturalSizeMm(PixelsPerMm());
  StampPicture = picture;
  stampPlace_ = StampPicturePlace(state.Vertical(), Landscape(state.paper), state.W, state.H,
                                  state.PreviewScale, natural.width() * state.PreviewScale,
                                  natural.height() * state.PreviewScale);
}

MmRect RenderSession::StampPlaceOnPreview() const {
  const double mm = PixelsPerMm();
  // Each length is snapped to a whole screen pixel and converted back: at 96 dpi, 10 mm is 37.8
  // px, which rounds to 38, about 10.05 mm.
  const auto pixels = [mm](double length) { return qRound(length * mm) / mm; };
  return {pixels(stampPlace_.x), pixels(stampPlace_.y), pixels(stampPlace_.width),
          pixels(stampPlace_.height)};
}

double RenderSession::FrameWidthMm() const {
  // The same pixel snapping is applied to the card's width at preview scale.
  return qRound(state.PreviewScale * state.W * PixelsPerMm()) / PixelsPerMm();
}

double RenderSession::PixelsPerMm() const {
  // The logical dpi is rounded to a whole number before dividing by 25.4 mm per inch, so 96 gives
  // about 3.78 pixels per mm.
  return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX()) / 25.4;
}

double RenderSession::DevicePixelRatio() const {
  return QGuiApplication::primaryScreen()->devicePixelRatio();
}

}  // namespace pk
