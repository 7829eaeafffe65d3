#include "core/card/settings_file.h"

#include <QPalette>
#include <cmath>

#include "app/form1.h"
#include "core/text/line_file.h"
#include "core/text/number_text.h"
#include "model/file_messages.h"
#include "model/qt_text.h"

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

// The card's values come from the session, which reads the file; the window's own are its
// position boxes and its stamp.
void Form1::LoadSettings() {
  session_.LoadSettings();
  ShowSession();
  const auto& file = session_.LoadedSettings();
  if (!file) return;
  for (int k = 0; k < 3; ++k) {
    if (const auto origin = file->origins[k]) TextIchi[k]->setText(ToQString(PlainNumber(*origin)));
  }
  if (file->stampText) ComboStm->setCurrentText(ToQString(*file->stampText));
  if (file->stampSwitch) SetStampSwitch(*file->stampSwitch);
  if (file->stampColour) SetStampColour(*file->stampColour);
}

void Form1::SaveSettings() {
  SettingsFile file = session_.SettingsToSave();
  file.version = FromControl(LabelVVer[0]->text());
  for (int k = 0; k < 3; ++k) file.origins[k] = Correction(TextIchi[k]);
  file.stampText = FromControl(ComboStm->currentText());
  file.stampSwitch = StampSwitch();
  file.stampColour = StampColour();
  const QString path = SettingsPath(session_.DataFolder);
  if (!WriteLines(path.toStdString(), SettingsFileLines(file)))
    ReportWriteFailure(services_.messages, path);
  SaveJointNames();
}

}  // namespace pk
