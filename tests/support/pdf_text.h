#pragma once

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <filesystem>

namespace pk {

// A word of a PDF page as poppler reads it back, in millimetres.
struct PdfWord {
  // Normalised (NFKC); `read` is the word as the PDF's text layer gives it.
  QString text;
  double xMin, yMin, xMax, yMax;
  QString read;
};

struct PdfPage {
  double widthMm = 0;
  double heightMm = 0;
  QList<PdfWord> words;
};

inline PdfPage ReadPdf(const std::filesystem::path& pdf) {
  QProcess poppler;
  poppler.start(
      QStringLiteral("pdftotext"),
      {QStringLiteral("-bbox"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
  poppler.waitForFinished(30000);
  const QString html = QString::fromUtf8(poppler.readAllStandardOutput());
  constexpr double kMmPerPoint = 25.4 / 72;
  PdfPage page;
  static const QRegularExpression size(
      QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
  if (const auto match = size.match(html); match.hasMatch()) {
    page.widthMm = match.captured(1).toDouble() * kMmPerPoint;
    page.heightMm = match.captured(2).toDouble() * kMmPerPoint;
  }
  static const QRegularExpression word(
      QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                     "yMax=\"([0-9.]+)\">([^<]*)</word>"));
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto match = it.next();
    // The PDF's text map may name a kanji by its radical's code point (⼭ for 山).
    page.words.push_back({match.captured(5).normalized(QString::NormalizationForm_KC),
                          match.captured(1).toDouble() * kMmPerPoint,
                          match.captured(2).toDouble() * kMmPerPoint,
                          match.captured(3).toDouble() * kMmPerPoint,
                          match.captured(4).toDouble() * kMmPerPoint, match.captured(5)});
  }
  return page;
}

// The text layer of a PDF as pdftotext writes it, each page ended by a form feed; `options` such
// as "-raw" (the text in the order it was drawn) go before the file.
inline QString PdfText(const std::filesystem::path& pdf, const QStringList& options = {}) {
  QProcess poppler;
  poppler.start(QStringLiteral("pdftotext"),
                options + QStringList{QString::fromStdString(pdf.string()), QStringLiteral("-")});
  poppler.waitForFinished(30000);
  return QString::fromUtf8(poppler.readAllStandardOutput());
}

// Characters of the CJK radical and stroke blocks, which a text layer gives in place of the
// ideographs that share their glyphs.
inline QString RadicalsIn(const QString& text) {
  QString radicals;
  for (const char32_t c : text.toStdU32String())
    if ((c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x31C0 && c <= 0x31EF))
      radicals += QString::fromUcs4(&c, 1);
  return radicals;
}

}  // namespace pk
