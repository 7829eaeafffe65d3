#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/postal/postal_entry.h"
#include "layout/barcode_drawing.h"
#include "layout/layout_input.h"

namespace pk {

class MessageBox;
class TextShaper;

// The customer barcode under the addressee: the barcode of the current addressee and its place on
// the paper, found at every redraw of the preview and drawn there; and the same bars on every
// printed card.
class CustomerBarcodes {
 public:
  // Runs a layout on a surface with an input; the barcode finds the texts' place through it.
  using Layout = std::function<void(DrawingSurface&, const LayoutInput&)>;

  CustomerBarcodes(const QString& dataFolder, TextShaper& shaper, MessageBox& messages,
                   QString caption);

  // The switch "カスタマバーコードを印刷", kept in the program's own settings.
  static bool StoredSwitch();
  static void StoreSwitch(bool on);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on) { enabled_ = on; }

  // Runs the preview's layout on the surface and, with the switch on, places and draws the
  // addressee's barcode where it leaves room.
  void Preview(DrawingSurface& surface, const LayoutInput& input, bool vertical,
               const Layout& layout);

  // A print run begins: a card without its barcode is told of once a run.
  void StartRun() { warned_ = false; }
  // Draws the barcode the last preview placed on a printed card, on page `page` of the run; with
  // the switch on and no barcode, says why at the first such card of the run.
  void Print(DrawingSurface& surface, const LayoutInput& input, bool vertical, int page);

  // What the last preview placed; nothing when the switch is off or no barcode could be placed,
  // and then Problem() says why (empty with the switch off).
  const std::optional<BarcodeOnPaper>& Placed() const { return placed_; }
  const QString& Problem() const { return problem_; }

  // Every barcode printed since the program began, in the printer's axes, with the way it runs
  // on the paper.
  struct Printed {
    std::string text;
    MmRect box;
    double points = 0;
    BarcodeRun run = BarcodeRun::Across;
    int page = 0;
  };
  const std::vector<Printed>& PrintedBarcodes() const { return printed_; }

 private:
  const PostalEntries& EntriesOf(const std::string& code);

  bool enabled_ = false;
  const QString& dataFolder_;
  TextShaper& shaper_;
  MessageBox& messages_;
  QString caption_;
  std::string entriesCode_;
  PostalEntries entries_;
  std::optional<BarcodeOnPaper> placed_;
  QString problem_;
  bool warned_ = false;
  std::vector<Printed> printed_;
};

}  // namespace pk
