// bare_card: the renderer's one-card PDF with no Qt at all, to weigh that road against the
// renderer. It builds the card from the same files as `pktovari-render --hand-over --format pdf`
// (the hand-over's record and the sender profile of the writing direction, the default face
// and feed), fits it on the preview's pass and draws the printed card through the same layouts,
// shaping with the same code, onto a PDF of its own.
#include <cstdio>
#include <optional>
#include <string>

#include "core/book/address_book.h"
#include "core/card/file_bounds.h"
#include "core/card/page_setup.h"
#include "core/card/sender_profile.h"
#include "core/card/window_state.h"
#include "layout/card_layout.h"
#include "layout/printed_page.h"
#include "layout/recording_surface.h"
#include "pdf/harfbuzz_shaper.h"
#include "pdf/pdf_printer.h"

namespace pk {
namespace {

struct Options {
  std::filesystem::path dataFolder;
  std::filesystem::path addressBook;
  int direction = kVertical;
  std::string out;
  // The renderer's default face, as its face list names it.
  std::string face = "IPAex明朝";
};

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--data-folder")
      options.dataFolder = value;
    else if (name == "--address-book")
      options.addressBook = value;
    else if (name == "--direction" && (value == "0" || value == "1"))
      options.direction = value == "0" ? kVertical : kHorizontal;
    else if (name == "--out")
      options.out = value;
    else if (name == "--face")
      options.face = value;
    else
      return std::nullopt;
  }
  if (argc % 2 == 0 || options.dataFolder.empty() || options.out.empty()) return std::nullopt;
  return options;
}

// The window's state as the renderer builds it for these files: the first paper, the sender
// profile of the direction and the address the hand-over shows first.
WindowState StateOf(const Options& options) {
  WindowState state;
  state.direction = options.direction;
  TakePaperSize(state, 0);
  state.face = FromUtf8(options.face);
  const std::string profile = "tovariS" + std::to_string(options.direction) + ".ini";
  if (const LineFile file = ReadBoundedLines(options.dataFolder / profile, kSenderProfileBounds);
      file.state == LineFileState::Read)
    state.entry.Text2 = SenderProfileFromLines(file.lines);
  const auto handOver = ReadHandOver(options.dataFolder);
  if (!handOver) return state;
  AddressRecord record = handOver->record;
  const std::filesystem::path group = GroupFolder(options.addressBook, handOver->group);
  const std::vector<Text> files = ListGroupFiles(group);
  std::vector<Text> driving = files;
  if (handOver->BatchSource == 2) driving = ReadNameList(options.dataFolder, files.size());
  if ((handOver->BatchSource == 1 || handOver->BatchSource == 2) && !files.empty())
    record = driving.empty() ? AddressRecord{}
                             : ReadAddressRecord(group, driving.front()).value_or(AddressRecord{});
  state.entry.Text1 = record.Text1;
  state.entry.ComboKeisyou = record.ComboKeisyou;
  state.entry.jointNames = record.jointNames;
  return state;
}

// The renderer's page set-up for a PDF file with the default feed entry.
LayoutInput SetUpPage(PdfPrinter& printer, const WindowState& state) {
  const PrintSetUp setUp =
      SetUpCardPage(printer, state, kFeedAuto1, kFixedFeedEntries[kFeedAuto1], 0);
  return LayoutInputOf(state, Target::Printer, setUp.origins, setUp.paper);
}

}  // namespace
}  // namespace pk

int main(int argc, char** argv) {
  using namespace pk;
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::fputs(
        "usage: bare_card --data-folder DIR --address-book DIR --direction 0|1 --out FILE "
        "[--face FAMILY]\n",
        stderr);
    return 2;
  }
  const WindowState state = StateOf(*options);
  HarfBuzzShaper shaper;
  Measurers measurers(&shaper);
  // The printed card draws what the preview's pass fitted.
  RecordingSurface fitted(shaper);
  DrawLayout(fitted,
             LayoutInputOf(state, Target::Preview, PreviewOrigins(state), PreviewPaper(state)),
             state.Vertical(), measurers);
  PdfPrinter printer(shaper);
  DrawLayout(printer, SetUpPage(printer, state), state.Vertical(), measurers);
  if (!printer.Write(options->out)) {
    std::fprintf(stderr, "bare_card: cannot write %s\n", options->out.c_str());
    return 1;
  }
  return 0;
}
