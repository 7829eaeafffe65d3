#include "core/card/settings_file.h"

#include <QPalette>
#include <cmath>

#include "app/form1.h"
#include "core/card/file_bounds.h"
#include "core/card/paper_catalogue.h"
#include "core/text/line_file.h"
#include "core/text/number_text.h"
#include "model/bounded_read.h"
#include "model/file_messages.h"
#include "model/qt_text.h"
#include "model/stored_values.h"

namespace pk {
namespace {

QString SettingsPath(const QString& dataFolder) {
  return dataFolder + QStringLiteral("/tovari.ini");
}

Text FromControl(const QString& text) {
  return text.toStdU32String();
}

// A correction as the settings file stores it: a "," typed in the field counts as ".".
double Correction(const QLineEdit* field) {
  return LeadingNumberOf(field->text().replace(u',', u'.'));
}

QStringList Entries(const QComboBox* list) {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
  return entries;
}

}  // namespace

double Form1::StampColour() const {
  return stampColour_;
}

// The swatch shows the colour a Windows colour value names (red in its low byte), or black for a
// number that names none.
void Form1::SetStampColour(double value) {
  stampColour_ = value;
  QColor colour = Qt::black;
  if (value >= 0 && value <= 0xFFFFFF && value == std::floor(value)) {
    const auto bgr = static_cast<unsigned>(value);
    colour = QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
  }
  QPalette palette = LabelStmCo->palette();
  palette.setColor(QPalette::Window, colour);
  LabelStmCo->setPalette(palette);
}

// The number given is kept as long as the check box still agrees with it.
double Form1::StampSwitch() const {
  const bool checked = CheckS[2]->isChecked();
  if (checked == (stampSwitch_ != 0)) return stampSwitch_;
  return checked ? 1 : 0;
}

void Form1::SetStampSwitch(double value) {
  stampSwitch_ = value;
  CheckS[2]->setChecked(value != 0);
}

// A value the file does not hold leaves its control at its start value, so a file cut short
// does not make the next close save copies of its last line.
void Form1::LoadSettings() {
  LineFile stored =
      ReadWithinBounds(services_.messages, SettingsPath(session_.DataFolder), kSettingsBounds);
  if (stored.state != LineFileState::Read) return;
  const SettingsFile file = SettingsFromLines(std::move(stored.lines));

  for (int k = 0; k < 3; ++k) {
    if (const auto origin = file.origins[k]) TextIchi[k]->setText(ToQString(PlainNumber(*origin)));
  }
  if (file.face) {
    if (const auto index = StoredFaceIndex(Entries(ComboFont), ToQString(*file.face)))
      ComboFont->setCurrentIndex(*index);
  }
  if (file.honorific) ComboKeisyou[0]->setCurrentText(ToQString(*file.honorific));
  for (size_t k = 0; k < Text1.size(); ++k) {
    if (const auto& field = file.addressee[k]) Text1[k]->setText(ToQString(*field));
  }
  if (file.stampText) ComboStm->setCurrentText(ToQString(*file.stampText));
  // A direction the list refuses leaves it, and the profile the sender fields hold, as they were.
  if (const auto direction = WholeNumber(file.direction, 0, Combo1->count() - 1)) {
    session_.SetProfileDirection(static_cast<std::uint8_t>(*direction));
    Combo1->setCurrentIndex(static_cast<int>(*direction));
  }
  if (file.stampSwitch) SetStampSwitch(*file.stampSwitch);
  if (file.stampColour) SetStampColour(*file.stampColour);
  for (int i = 0; i < kPaperCount; ++i) {
    const std::array<QLineEdit*, 3> cells = {TextPt[i], TextPy[i], TextPs[i]};
    for (size_t k = 0; k < cells.size(); ++k) {
      if (const auto& cell = file.adjustments[i][k]) cells[k]->setText(ToQString(*cell));
    }
  }
  if (file.secondHonorific) ComboKeisyou[1]->setCurrentText(ToQString(*file.secondHonorific));
  if (const auto paper = WholeNumber(file.paper, 0, ComboP->count() - 1))
    ComboP->setCurrentIndex(static_cast<int>(*paper));
  if (const auto on = StoredSwitch(file.addresseeSwitch)) CheckS[0]->setChecked(*on);
  // The sender switch starts checked at every start, whatever the file says.
  if (const auto on = StoredSwitch(file.autoKanjiCancel)) CheckAutoKanjiCancel->setChecked(*on);
  LoadJointNames();
}

void Form1::SaveSettings() {
  SettingsFile file;
  file.version = FromControl(LabelVVer[0]->text());
  for (int k = 0; k < 3; ++k) file.origins[k] = Correction(TextIchi[k]);
  file.face = FromControl(ComboFont->currentText());
  file.honorific = FromControl(ComboKeisyou[0]->currentText());
  for (size_t k = 0; k < Text1.size(); ++k) file.addressee[k] = FromControl(Text1[k]->text());
  file.stampText = FromControl(ComboStm->currentText());
  file.direction = session_.State().ProfileDirection;
  file.stampSwitch = StampSwitch();
  file.stampColour = StampColour();
  for (int i = 0; i < kPaperCount; ++i)
    file.adjustments[i] = {FromControl(TextPt[i]->text()), FromControl(TextPy[i]->text()),
                           FromControl(TextPs[i]->text())};
  file.secondHonorific = FromControl(ComboKeisyou[1]->currentText());
  file.paper = PaperIndex();
  file.addresseeSwitch = CheckS[0]->isChecked() ? 1 : 0;
  file.senderSwitch = CheckS[1]->isChecked() ? 1 : 0;
  file.autoKanjiCancel = CheckAutoKanjiCancel->isChecked() ? 1 : 0;

  const QString path = SettingsPath(session_.DataFolder);
  if (!WriteLines(path.toStdString(), SettingsFileLines(file)))
    ReportWriteFailure(services_.messages, path);
  SaveJointNames();
}

}  // namespace pk
