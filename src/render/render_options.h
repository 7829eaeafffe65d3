#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace pk {

// What the command-line renderer is asked to do.
struct RenderOptions {
  enum class Format { Json, Png, Pdf };
  enum class Surface { Preview, Printer };
  Format format = Format::Json;
  Surface surface = Surface::Preview;
  // The print dialog's choices: the feed entry text and the printer's postcard code.
  QString feed = QStringLiteral("000 Auto-1");
  std::optional<int> postcardCode;
  // A printer of the print system to print through, in place of a PDF file.
  QString printer;
  QString out;
  std::optional<int> dpi;
  std::optional<int> paper;
  std::optional<int> direction;
  std::optional<int> sizeStep;
};

// Parses the arguments after the program's name; on a bad one, `error` says which in one line.
std::optional<RenderOptions> ParseRenderOptions(const QStringList& arguments, QString& error);

}  // namespace pk
