#pragma once

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>
#include <filesystem>
#include <vector>

namespace pk {

inline QString PathOf(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

// What one of poppler's tools writes on its output.
inline QString Poppler(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Each page's size in points, as pdfinfo gives it for the first `pages` pages.
inline std::vector<QSizeF> PageSizes(const std::filesystem::path& pdf, int pages) {
  static const QRegularExpression size(QStringLiteral(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+))"));
  std::vector<QSizeF> sizes;
  const QString info = Poppler(QStringLiteral("pdfinfo"),
                               {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                QString::number(pages), PathOf(pdf)});
  for (auto it = size.globalMatch(info); it.hasNext();) {
    const auto match = it.next();
    sizes.emplace_back(match.captured(1).toDouble(), match.captured(2).toDouble());
  }
  return sizes;
}

// The number of pages pdfinfo counts; 0 when it cannot read the file.
inline int PageCountOf(const std::filesystem::path& pdf) {
  static const QRegularExpression pages(QStringLiteral(R"(Pages:\s+(\d+))"));
  return pages.match(Poppler(QStringLiteral("pdfinfo"), {PathOf(pdf)})).captured(1).toInt();
}

// The names of the faces embedded in `pdf`, without the six letters of a subset.
inline QStringList EmbeddedFaces(const std::filesystem::path& pdf) {
  static const QRegularExpression name(QStringLiteral(R"(^(?:[A-Z]{6}\+)?(\S+))"));
  QStringList faces;
  const QStringList lines = Poppler(QStringLiteral("pdffonts"), {PathOf(pdf)}).split(u'\n');
  // Two lines of headings come before the faces.
  for (qsizetype k = 2; k < lines.size(); ++k)
    if (const auto match = name.match(lines[k]); match.hasMatch()) faces << match.captured(1);
  faces.removeDuplicates();
  return faces;
}

// The first page drawn by poppler at `dpi`, beside the file.
inline QImage DrawnPage(const std::filesystem::path& pdf, int dpi) {
  const std::filesystem::path png = pdf.parent_path() / "drawn";
  Poppler(QStringLiteral("pdftoppm"),
          {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
           QStringLiteral("-singlefile"), PathOf(pdf), PathOf(png)});
  return QImage(PathOf(png) + QStringLiteral(".png"));
}

}  // namespace pk
