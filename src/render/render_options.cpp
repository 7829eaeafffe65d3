/*
 * Turns the command-line arguments into RenderOptions and checks them, and gives the usage text.
 * The three flags take no value; every other name consumes the next argument as its value. The
 * first bad value or unknown name sets `error` and ends parsing with nothing. After the loop,
 * combinations of options are checked in a fixed order, and each refusal carries its own message.
 * A later repeat of an option overwrites an earlier one.
 */
#include "render/render_options.h"

#include <algorithm>

#include "core/card/feed_entry.h"

namespace pk {
namespace {

// A whole number in [low, high], or nothing.
std::optional<int> Number(const QString& text, int low, int high) {
  bool ok = false;
  // toInt fails on empty text, non-digits and values too large for an int, and all of these give
  // nothing.
  const int value = text.toInt(&ok);
  if (!ok || value < low || value > high) return std::nullopt;
  return value;
}

// "all", or two whole numbers joined by "-" ("2-4"); the range itself is checked by the batch.
bool ParseBatchRange(const QString& value, RenderOptions& options) {
  // The batch flag is set before the range is checked, but a bad range makes the whole parse fail
  // anyway.
  options.batch = true;
  if (value == QStringLiteral("all")) return true;
  // "2-4" gives two parts. "-3" gives an empty first part, which fails Number, and "1-2-3" gives
  // three parts and is refused.
  const QStringList ends = value.split(u'-');
  if (ends.size() != 2) return false;
  // Zero is let through here; whether the range fits the group is decided when the batch runs.
  options.batchFirst = Number(ends[0], 0, 1000000);
  options.batchLast = Number(ends[1], 0, 1000000);
  return options.batchFirst && options.batchLast;
}

// One of the four fixed entries, or a printer paper's code and name ("009 A4").
bool IsFeedEntry(const QString& entry) {
  const Text text = entry.toStdU32String();
  // Accepted when the entry is not in printer-paper mode, or when it carries a positive paper
  // code; a code of 0 is refused.
  return FeedModeOf(text) != kFeedPrinterPaper || FeedEntryCode(text) > 0;
}

}  // namespace

// The text of --help. Its exit codes match main: 2 when parsing fails, 1 when the run fails.
QString RenderUsage() {
  return QStringLiteral(
      "Usage: pktovari-render [OPTION]...\n"
      "Builds the address window's state from the saved files, as pktovari starts, and writes\n"
      "what the layouts draw: as JSON lines (the default), as an image or as a printed page.\n"
      "\n"
      "  --format json|png|pdf|svg what to write (png, pdf and svg need --out)\n"
      "  --out FILE                the file to write the image or the PDF to\n"
      "  --dpi N                   the resolution of the paper page, 24 to 2400\n"
      "  --surface preview|printer draw on the preview page, or run the print path\n"
      "  --page printer|card       a PDF of the printer's pages (the default), or of the card\n"
      "                            alone, the paper's size, laid out as the preview shows it;\n"
      "                            svg always writes the card. With --batch, a PDF has a page\n"
      "                            a card, and svg writes a file a card: --out names a folder\n"
      "                            or a pattern with %d (or %04d) for the record's number\n"
      "  --paper 0-14              the paper, by its place in the paper list\n"
      "  --direction 0|1           vertical (0) or horizontal (1) writing\n"
      "  --size-step 0|1|2         small, medium or large type\n"
      "  --feed ENTRY              the print dialog's feed entry, such as \"000 Auto-1\"\n"
      "  --postcard-code T         the printer's paper code of the postcard\n"
      "  --printer QUEUE           print through this queue of the print system\n"
      "  --stamp FILE              place this picture as the stamp picture\n"
      "  --hand-over               take the address book's hand-over, as the pkapp5 start does\n"
      "  --address-book DIR        the address book's folder, in place of pkpath.txt\n"
      "  --record N                select entry N (from 1) of the batch list first\n"
      "  --batch all|FIRST-LAST    print that range of the group on one document\n"
      "  --help, -h                write this text and end\n"
      "  --version                 write the version and end\n"
      "\n"
      "Exit codes: 0 done, 1 the drawing or printing failed, 2 a wrong option.\n");
}

std::optional<RenderOptions> ParseRenderOptions(const QStringList& arguments, QString& error) {
  RenderOptions options;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& name = arguments[i];
    if (name == QStringLiteral("--hand-over")) {
      options.handOver = true;
      continue;
    }
    if (name == QStringLiteral("--help") || name == QStringLiteral("-h")) {
      options.help = true;
      continue;
    }
    if (name == QStringLiteral("--version")) {
      options.version = true;
      continue;
    }
    // Every other name, unknown ones included, needs a value first, so an unknown option given
    // last reports a missing value rather than an unknown option.
    if (i + 1 >= arguments.size()) {
      error = QStringLiteral("%1: a value is missing").arg(name);
      return std::nullopt;
    }
    // The next argument is always taken as the value, even if it begins with "--".
    const QString& value = arguments[++i];
    // Stores the parsed number, or nothing, into the given option, and on failure writes a message
    // naming the bounds.
    const auto number = [&](int low, int high, std::optional<int>& into) {
      into = Number(value, low, high);
      if (!into)
        error = QStringLiteral("%1: '%2' is not a whole number from %3 to %4")
                    .arg(name, value)
                    .arg(low)
                    .arg(high);
      return into.has_value();
    };
    bool ok = true;
    if (name == QStringLiteral("--format")) {
      const QStringList formats{QStringLiteral("json"), QStringLiteral("png"),
                                QStringLiteral("pdf"), QStringLiteral("svg")};
      ok = formats.contains(value);
      // The list order json, png, pdf, svg matches the enum. An unknown value has index -1 and is
      // clamped to 0, but ok is already false, so the parse fails.
      options.format =
          static_cast<RenderOptions::Format>(std::max<qsizetype>(0, formats.indexOf(value)));
      // The order of options matters here: "--page printer --format svg" ends with the card page,
      // while "--format svg --page printer" is refused further down.
      if (options.format == RenderOptions::Format::Svg) options.page = RenderOptions::Page::Card;
      if (!ok) error = QStringLiteral("--format: '%1' is not json, png, pdf or svg").arg(value);
    } else if (name == QStringLiteral("--page")) {
      ok = value == QStringLiteral("printer") || value == QStringLiteral("card");
      // Anything other than "card" sets Printer, but an unknown value has ok false and fails.
      options.page = value == QStringLiteral("card") ? RenderOptions::Page::Card
                                                     : RenderOptions::Page::Printer;
      if (!ok) error = QStringLiteral("--page: '%1' is not printer or card").arg(value);
    } else if (name == QStringLiteral("--surface")) {
      ok = value == QStringLiteral("preview") || value == QStringLiteral("printer");
      options.surface = value == QStringLiteral("printer") ? RenderOptions::Surface::Printer
                                                           : RenderOptions::Surface::Preview;
      if (!ok) error = QStringLiteral("--surface: '%1' is not preview or printer").arg(value);
    } else if (name == QStringLiteral("--feed")) {
      // The entry is stored before it is checked; on failure the whole result is dropped anyway.
      options.feed = value;
      ok = IsFeedEntry(value);
      if (!ok)
        error = QStringLiteral("--feed: '%1' is not a fixed entry nor a paper code and name")
                    .arg(value);
    } else if (name == QStringLiteral("--postcard-code")) {
      ok = number(0, 32767, options.postcardCode);
    } else if (name == QStringLiteral("--printer")) {
      options.printer = value;
    } else if (name == QStringLiteral("--out")) {
      options.out = value;
    } else if (name == QStringLiteral("--dpi")) {
      ok = number(24, 2400, options.dpi);
    } else if (name == QStringLiteral("--paper")) {
      ok = number(0, 14, options.paper);
    } else if (name == QStringLiteral("--direction")) {
      ok = number(0, 1, options.direction);
    } else if (name == QStringLiteral("--size-step")) {
      ok = number(0, 2, options.sizeStep);
    } else if (name == QStringLiteral("--stamp")) {
      options.stamp = value;
    } else if (name == QStringLiteral("--address-book")) {
      options.addressBook = value;
    } else if (name == QStringLiteral("--record")) {
      ok = number(1, 1000000, options.record);
    } else if (name == QStringLiteral("--batch")) {
      ok = ParseBatchRange(value, options);
      if (!ok) error = QStringLiteral("--batch: '%1' is not all or FIRST-LAST").arg(value);
    } else {
      error = QStringLiteral("%1: unknown option").arg(name);
      ok = false;
    }
    if (!ok) return std::nullopt;
  }
  // --help and --version skip the combination checks, so they work without --out; a bad option
  // value still fails earlier.
  if (options.help || options.version) return options;
  // Every format but json writes a file. The names follow the enum order to name the format in the
  // message.
  if (options.format != RenderOptions::Format::Json && options.out.isEmpty()) {
    const char* const names[] = {"json", "png", "pdf", "svg"};
    error = QStringLiteral("--format %1 needs --out FILE")
                .arg(QString::fromLatin1(names[static_cast<int>(options.format)]));
    return std::nullopt;
  }
  if (options.format == RenderOptions::Format::Svg && options.page != RenderOptions::Page::Card) {
    error = QStringLiteral("--format svg writes the card: not with --page printer");
    return std::nullopt;
  }
  // A card page is written only as PDF or SVG, and only from the preview's layout, never through a
  // printer surface or a print queue.
  if (options.page == RenderOptions::Page::Card) {
    if (options.format != RenderOptions::Format::Pdf &&
        options.format != RenderOptions::Format::Svg) {
      error = QStringLiteral("--page card writes a document: use --format pdf or svg");
      return std::nullopt;
    }
    if (options.surface == RenderOptions::Surface::Printer || !options.printer.isEmpty()) {
      error = QStringLiteral(
          "--page card writes the cards as the preview shows them: not with --surface printer "
          "or --printer");
      return std::nullopt;
    }
  }
  // A batch of printer pages needs a document: a PDF, or JSON lines from the printer surface. Card
  // batches were already checked above.
  if (options.batch && options.page != RenderOptions::Page::Card &&
      options.format != RenderOptions::Format::Pdf &&
      !(options.format == RenderOptions::Format::Json &&
        options.surface == RenderOptions::Surface::Printer)) {
    error = QStringLiteral("--batch prints: use --format pdf, or json with --surface printer");
    return std::nullopt;
  }
  // A PNG image exists only for the preview page.
  if (options.format == RenderOptions::Format::Png &&
      options.surface == RenderOptions::Surface::Printer) {
    error = QStringLiteral("--surface printer draws on a printer: use --format json or pdf");
    return std::nullopt;
  }
  return options;
}

}  // namespace pk
