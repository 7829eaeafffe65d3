#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/card/feed_entry.h"
#include "model/qt_text.h"

namespace pk {

// What the command-line renderer is asked to do.
struct RenderOptions {
  enum class Format { Json, Png, Pdf, Svg };
  // The printer's page as the print path sets it up, or the card alone, as the preview shows it.
  enum class Page { Printer, Card };
  enum class Surface { Preview, Printer };
  Format format = Format::Json;
  Surface surface = Surface::Preview;
  Page page = Page::Printer;
  // The print dialog's choices: the feed entry text and the printer's postcard code.
  QString feed = ToQString(kFixedFeedEntries[kFeedAuto1]);
  std::optional<int> postcardCode;
  // A printer of the print system to print through, in place of a PDF file.
  QString printer;
  QString out;
  std::optional<int> dpi;
  std::optional<int> paper;
  std::optional<int> direction;
  std::optional<int> sizeStep;
  // The address book's hand-over, as the "pkapp5" start takes it, from the address book's folder
  // given here or named by the drive root's pkpath.txt.
  bool handOver = false;
  QString addressBook;
  // Entry N (from 1) of the driving list selected before drawing.
  std::optional<int> record;
  // A batch print of records first to last (from 1); "all" leaves both unset.
  bool batch = false;
  std::optional<int> batchFirst;
  std::optional<int> batchLast;
  // A stamp picture placed on the preview as one received from the text-image tool.
  QString stamp;
  // Asked for the usage text or the version, which are written in place of anything else.
  bool help = false;
  bool version = false;
};

// The text --help writes.
QString RenderUsage();

// Parses the arguments after the program's name; on a bad one, `error` says which in one line.
std::optional<RenderOptions> ParseRenderOptions(const QStringList& arguments, QString& error);

}  // namespace pk
