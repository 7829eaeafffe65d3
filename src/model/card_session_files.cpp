// The session's files: the data folder, the settings file and the sender profiles, read at the
// start as the window reads them and written back.
#include <QDir>
#include <QFileInfo>

#include "core/card/data_folder.h"
#include "core/card/file_bounds.h"
#include "core/card/sender_profile.h"
#include "core/text/line_file.h"
#include "core/text/number_text.h"
#include "model/bounded_read.h"
#include "model/card_session.h"
#include "model/file_messages.h"
#include "model/handed_over.h"
#include "model/stored_values.h"
#include "platform/folders.h"
#include "platform/typesetting/face_catalogue.h"

namespace pk {
namespace {

// For direction 0 this gives the data folder followed by "/tovariS0.ini".
QString SenderProfilePath(const QString& dataFolder, int direction) {
  return dataFolder + QStringLiteral("/tovariS%1.ini").arg(direction);
}

}  // namespace

void CardSession::ResolveDataFolder() {
  const QString program = services.folders.ProgramFolder();
  DataFolder = QString::fromStdString(
      DataFolderFor(services.folders.ApplicationData().toStdString(), program.toStdString())
          .string());
  // mkpath makes every missing parent too, and does nothing when the folder exists.
  QDir().mkpath(DataFolder);
}

// The direction list starts vertical and is set horizontal, the paper list takes its first paper.
void CardSession::StartCard() {
  // Set vertical first so SwitchDirection's same-direction check passes and the horizontal profile
  // is read; nothing is written, since writeLeaving is false.
  state_.direction = kVertical;
  SwitchDirection(kHorizontal);
  // Only the marker file's presence counts; its contents are not read.
  state_.postalCodeAbove =
      QFileInfo::exists(services.folders.ProgramFolder() + QStringLiteral("/CheckYuunoPos.txt"));
  // -1 matches no paper, so SelectPaper(0) is not skipped as a repeat; the direction is already
  // horizontal, so paper 0 is not refused here.
  state_.paper = -1;
  SelectPaper(0);
  // Every paper's three corrections start as the text "0".
  for (auto& row : state_.adjustments) row = {Text(U"0"), Text(U"0"), Text(U"0")};
  // The list shows the faces sorted and keeps the one first found chosen, unless the desktop's
  // default face is among them.
  const QStringList faces = services.faces.VerticalFaces();
  if (!faces.isEmpty()) state_.face = faces.front().toStdU32String();
  faces_ = faces;
  faces_.sort();
  if (const QString face = services.faces.DefaultFace(); faces_.contains(face))
    state_.face = face.toStdU32String();
  state_.entry.ComboKeisyou = {Text(U"様"), Text(U"様")};
  // The barcode switch comes from the program's own settings, and is off when unset.
  state_.barcode = CustomerBarcodes::StoredSwitch();
  emit Changed();
}

void CardSession::LoadSettings() {
  LineFile stored = ReadWithinBounds(services.messages, DataFolder + QStringLiteral("/tovari.ini"),
                                     kSettingsBounds);
  // When the file is missing or out of bounds, loaded_ stays empty and the start values stand.
  if (stored.state != LineFileState::Read) return;
  // loaded_ keeps the parsed file for the window, and `file` refers into it.
  const SettingsFile& file = loaded_.emplace(SettingsFromLines(std::move(stored.lines)));
  if (file.face) {
    // A stored face not among faces_ keeps the default one.
    if (const auto index = StoredFaceIndex(faces_, QString::fromStdU32String(*file.face)))
      state_.face = faces_.at(*index).toStdU32String();
  }
  if (file.honorific) state_.entry.ComboKeisyou[0] = *file.honorific;
  for (size_t k = 0; k < state_.entry.Text1.size(); ++k) {
    // Each addressee field is replaced only when the file holds it.
    if (const auto& field = file.addressee[k]) state_.entry.Text1[k] = *field;
  }
  // A direction the list refuses leaves it, and the profile the sender holds, as they were.
  if (const auto direction = WholeNumber(file.direction, 0, 1)) {
    // When the stored direction is already the current one, SwitchDirection returns at once and
    // only this assignment takes effect.
    state_.ProfileDirection = static_cast<std::uint8_t>(*direction);
    SwitchDirection(static_cast<int>(*direction));
  }
  for (size_t i = 0; i < state_.adjustments.size(); ++i) {
    for (size_t k = 0; k < 3; ++k) {
      if (const auto& cell = file.adjustments[i][k]) state_.adjustments[i][k] = *cell;
    }
  }
  if (file.secondHonorific) state_.entry.ComboKeisyou[1] = *file.secondHonorific;
  // Taken after the direction, so a landscape paper stored with vertical writing goes through
  // PaperForDirection's refusal; the size step also goes back to step 1.
  if (const auto paper = WholeNumber(file.paper, 0, kPaperCount - 1))
    SelectPaper(static_cast<int>(*paper));
  if (const auto on = StoredSwitch(file.addresseeSwitch)) state_.addressee = *on;
  // The sender switch starts checked at every start, whatever the file says.
  if (const auto on = StoredSwitch(file.autoKanjiCancel)) state_.autoKanjiCancel = *on;
  const LineFile joints = ReadWithinBounds(
      services.messages, DataFolder + QStringLiteral("/tovariR.ini"), kSettingsBounds);
  // The joint names are replaced only when tovariR.ini is read.
  if (joints.state == LineFileState::Read)
    state_.entry.jointNames = JointNamesFromLines(joints.lines);
  // Covers the fields assigned above without Change.
  emit Changed();
}

SettingsFile CardSession::SettingsToSave() const {
  SettingsFile file;
  file.face = state_.face;
  file.honorific = state_.entry.ComboKeisyou[0];
  for (size_t k = 0; k < state_.entry.Text1.size(); ++k) file.addressee[k] = state_.entry.Text1[k];
  // The direction whose profile the sender holds, not state_.direction.
  file.direction = state_.ProfileDirection;
  for (size_t i = 0; i < state_.adjustments.size(); ++i)
    file.adjustments[i] = {state_.adjustments[i][0], state_.adjustments[i][1],
                           state_.adjustments[i][2]};
  file.secondHonorific = state_.entry.ComboKeisyou[1];
  file.paper = state_.paper;
  // Each switch is written as 1 or 0.
  file.addresseeSwitch = state_.addressee ? 1 : 0;
  file.senderSwitch = state_.sender ? 1 : 0;
  file.autoKanjiCancel = state_.autoKanjiCancel ? 1 : 0;
  return file;
}

void CardSession::FindAddressBook() {
  AddressBookFolder = AddressBookFolderAt(services.folders.DriveRoot(), services.messages);
}

void CardSession::ReadSenderProfile() {
  const LineFile file = ReadWithinBounds(
      services.messages, SenderProfilePath(DataFolder, state_.direction), kSenderProfileBounds);
  // An unreadable profile keeps Text2 as it was and emits nothing.
  if (file.state != LineFileState::Read) return;
  state_.entry.Text2 = SenderProfileFromLines(file.lines);
  emit Changed();
}

void CardSession::WriteSenderProfile(int direction) {
  const QString path = SenderProfilePath(DataFolder, direction);
  // A failed write is reported with the path, and the sender stays in memory.
  if (!WriteLines(path.toStdString(), SenderProfileLines(state_.entry.Text2)))
    ReportWriteFailure(services.messages, path);
}

}  // namespace pk
