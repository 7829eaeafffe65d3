#include <QPalette>
#include <cmath>

#include "app/control_values.h"
#include "app/file_messages.h"
#include "app/form1.h"
#include "core/line_file.h"
#include "core/paper_catalogue.h"
#include "core/stored_text.h"

namespace pk {
namespace {

constexpr int kSettingsLines = 77;

QString SettingsPath(const QString& dataFolder) {
  return dataFolder + QStringLiteral("/tovari.ini");
}

Text FromControl(const QString& text) {
  return text.toStdU32String();
}

// A whole number read from a line, or -1 when the line holds none that fits.
long WholeNumber(const Text& line, long limit) {
  const double value = std::nearbyint(LeadingNumber(line));
  return value >= 0 && value <= static_cast<double>(limit) ? static_cast<long>(value) : -1;
}

// A check box takes 0 or 1; any other value is refused and leaves it as it was.
void SetCheck(QCheckBox* check, const Text& line) {
  const double value = LeadingNumber(line);
  if (value == 0 || value == 1) check->setChecked(value == 1);
}

Text CheckValue(const QCheckBox* check) {
  return PlainNumber(check->isChecked() ? 1 : 0);
}

// A correction as the settings file stores it: a "," typed in the field counts as ".".
double Correction(const QLineEdit* field) {
  return LeadingNumberOf(field->text().replace(u',', u'.'));
}

}  // namespace

int Form1::StampColour() const {
  return LabelStmCo->palette().color(QPalette::Window) == Qt::red ? 255 : 0;
}

void Form1::SetStampColour(int value) {
  QPalette palette = LabelStmCo->palette();
  palette.setColor(QPalette::Window, value == 255 ? Qt::red : Qt::black);
  LabelStmCo->setPalette(palette);
}

void Form1::LoadSettings() {
  const auto lines = ReadLines(SettingsPath(DataFolder).toStdString(), kSettingsLines);
  if (!lines) return;
  LineCursor file(*lines);

  file.Read();
  for (int k = 0; k < 3; ++k)
    TextIchi[k]->setText(ToQString(PlainNumber(LeadingNumber(file.Read()))));

  const QString face = ToQString(file.Read());
  if (face.contains(QStringLiteral("メイリオ"))) {
    for (int i = ComboFont->count() - 1; i >= 0; --i) {
      if (ComboFont->itemText(i) == face) {
        ComboFont->setCurrentIndex(i);
        break;
      }
    }
  } else if (face.size() < 5) {
    // Older versions stored the list position.
    const long position = WholeNumber(face.toStdU32String(), ComboFont->count() - 1);
    if (position >= 0) ComboFont->setCurrentIndex(static_cast<int>(position));
  } else if (const int index = ComboFont->findText(face, Qt::MatchExactly); index >= 0) {
    ComboFont->setCurrentIndex(index);
  }

  ComboKeisyou[0]->setCurrentText(ToQString(DecodeTextLine(file.Read())));
  for (QLineEdit* field : Text1) {
    file.Read();
    field->setText(ToQString(DecodeAddresseeLine(file.Read())));
  }
  ComboStm->setCurrentText(ToQString(DecodeTextLine(file.Read())));

  // A direction the list refuses leaves it, and the profile the sender fields hold, as they were.
  if (const long direction = WholeNumber(file.Read(), Combo1->count() - 1); direction >= 0) {
    ProfileDirection = static_cast<std::uint8_t>(direction);
    Combo1->setCurrentIndex(static_cast<int>(direction));
  }
  file.Read();
  file.Read();

  if (file.Read() == U"Ver8.03") {
    SetCheck(CheckS[2], file.Read());
    const long colour = WholeNumber(file.Read(), 255);
    if (colour == 0 || colour == 255) SetStampColour(static_cast<int>(colour));
  }
  if (file.Read() == U"Ver10") {
    for (int i = 0; i < ComboP->count() && i < kPaperCount; ++i) {
      TextPt[i]->setText(ToQString(file.Read()));
      TextPy[i]->setText(ToQString(file.Read()));
      TextPs[i]->setText(ToQString(file.Read()));
    }
  }
  ComboKeisyou[1]->setCurrentText(ToQString(DecodeTextLine(file.Read())));
  if (const long paper = WholeNumber(file.Read(), ComboP->count() - 1); paper >= 0)
    ComboP->setCurrentIndex(static_cast<int>(paper));
  if (const Text& addressee = file.Read(); !addressee.empty()) SetCheck(CheckS[0], addressee);
  file.Read();  // the sender switch starts checked at every start
  SetCheck(CheckAutoKanjiCancel, file.Read());
}

void Form1::SaveSettings() {
  std::vector<Text> lines;
  lines.reserve(kSettingsLines);
  lines.push_back(FromControl(LabelVVer[0]->text()));
  for (int k = 0; k < 3; ++k) lines.push_back(PrintedNumber(Correction(TextIchi[k])));
  lines.push_back(FromControl(ComboFont->currentText()));
  lines.push_back(EncodeTextLine(FromControl(ComboKeisyou[0]->currentText())));
  for (const QLineEdit* field : Text1) {
    lines.emplace_back();
    lines.push_back(EncodeAddresseeLine(FromControl(field->text())));
  }
  lines.push_back(EncodeTextLine(FromControl(ComboStm->currentText())));
  lines.push_back(PrintedNumber(ProfileDirection));
  lines.emplace_back();
  lines.emplace_back();
  lines.emplace_back(U"Ver8.03");
  lines.push_back(PrintedNumber(CheckS[2]->isChecked() ? 1 : 0));
  lines.push_back(PrintedNumber(StampColour()));
  lines.emplace_back(U"Ver10");
  for (int i = 0; i < kPaperCount; ++i) {
    for (const QLineEdit* cell : {TextPt[i], TextPy[i], TextPs[i]})
      lines.push_back(PlainNumber(LeadingNumberOf(cell->text())));
  }
  lines.push_back(EncodeTextLine(FromControl(ComboKeisyou[1]->currentText())));
  lines.push_back(PlainNumber(PaperIndex()));
  lines.push_back(CheckValue(CheckS[0]));
  lines.push_back(CheckValue(CheckS[1]));
  lines.push_back(CheckValue(CheckAutoKanjiCancel));
  lines.emplace_back();

  const QString path = SettingsPath(DataFolder);
  if (!WriteLines(path.toStdString(), lines)) ReportWriteFailure(services_.messages, path);
}

}  // namespace pk
