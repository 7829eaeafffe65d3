/*
 * Finds the customer barcode for the current addressee at each preview redraw and reuses that
 * result on each printed card. Preview lays the card out twice to learn where the addressee's
 * texts and all page texts fall, builds the barcode from the postal data, and asks PlaceBarcode
 * for a free spot. The outcome stays in placed_, or its reason in problem_, until the next
 * Preview. Print draws placed_ and records it.
 */
#include "model/customer_barcodes.h"

#include <QSettings>

#include "core/barcode/address_barcode.h"
#include "core/postal/postal_store.h"
#include "layout/paper_axes.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/own_settings.h"

namespace pk {
namespace {

const QString kSwitchKey = QStringLiteral("CustomerBarcode");

}  // namespace

CustomerBarcodes::CustomerBarcodes(const QString& dataFolder, TextShaper& shaper,
                                   MessageBox& messages, QString caption)
    : dataFolder_(dataFolder), shaper_(shaper), messages_(messages), caption_(std::move(caption)) {}

// A missing key reads as off.
bool CustomerBarcodes::StoredSwitch() {
  const QSettings settings(OwnSettingsFile(), QSettings::IniFormat);
  return settings.value(kSwitchKey, false).toBool();
}

void CustomerBarcodes::StoreSwitch(bool on) {
  StoreOwnSetting(kSwitchKey, on);
}

const PostalEntries& CustomerBarcodes::EntriesOf(const std::string& code) {
  // A redraw follows every keystroke: the list is read again only when the code changes.
  if (code != entriesCode_) {
    // entriesCode_ starts empty, so a first call with an empty code returns empty entries without
    // reading.
    entriesCode_ = code;
    entries_ =
        LoadPostalData(
            PostalSourcesFor(dataFolder_.toStdString(), PostalPackageFolder().toStdString()), code)
            .entries;
  }
  return entries_;
}

void CustomerBarcodes::Preview(DrawingSurface& surface, const LayoutInput& input, bool vertical,
                               const Layout& layout) {
  // Cleared at every redraw, so a failed placement never leaves the previous addressee's barcode
  // for printing.
  placed_.reset();
  problem_.clear();
  if (!Enabled() || !input.addressee) {
    layout(surface, input);
    return;
  }
  // Where the addressee's own texts lie, then every text as it is drawn on the page.
  RecordingSurface addressee(shaper_);
  LayoutInput addressee_only = input;
  addressee_only.sender = false;
  layout(addressee, addressee_only);
  RecordingSurface page(shaper_, &surface);
  layout(page, input);

  const AddressEntry& entry = input.entry;
  // The postal code digits from the first addressee text choose which entries are loaded.
  const std::string code = PostalCodeDigits(entry.Text1[0]);
  const AddressBarcode barcode = CustomerBarcodeFor(
      entry.Text1[0], {entry.Text1[1], entry.Text1[2], entry.Text1[3]}, EntriesOf(code));
  // A refusal leaves placed_ empty, so Print warns instead of drawing.
  if (barcode.refusal != BarcodeRefusal::None) {
    problem_ = QString::fromStdU32String(BarcodeRefusalText(barcode.refusal));
    return;
  }
  const std::vector<Bar> bars = BarcodeBars(barcode.characters);
  const MmRect block = Around(TextExtents(addressee.Drawn(), shaper_));
  const MmRect across = BarcodeBox(bars.size(), kBarcodePoints);
  BarcodeSpace space;
  space.W = input.W;
  space.H = input.H;
  space.landscape = input.landscape;
  space.texts = TextExtents(page.Drawn(), shaper_);
  space.address = block;
  if (vertical) {
    // Under the columns, where they begin on the right; where no line under them is free (a
    // postcard's columns fill its height), standing down beside the address, on its left.
    const MmRect down = BarcodeBox(bars.size(), kBarcodePoints, BarcodeRun::Down);
    space.wanted = {
        {BarcodeRun::Across, block.x + block.width - across.width,
         block.y + block.height + kBarcodeClear},
        {BarcodeRun::Down, block.x - kBarcodeClear - down.width, block.y},
    };
  } else {
    // Under the name, where the lines begin.
    space.wanted = {{BarcodeRun::Across, block.x, block.y + block.height + kBarcodeClear}};
  }
  // Tries the wanted places against the texts and the paper, and yields nothing when none is free.
  const auto place = PlaceBarcode(space, bars.size());
  if (!place) {
    problem_ = QStringLiteral("宛名のそばに、まわりを2mmあけてバーコードを置ける場所がありません");
    return;
  }
  placed_ =
      BarcodeOnPaper{BarcodeText(barcode.characters), bars, place->box, place->points, place->run};
  DrawBarcode(surface, input, *placed_, false);
}

void CustomerBarcodes::Print(DrawingSurface& surface, const LayoutInput& input, bool vertical,
                             int page) {
  // Uses whatever the last Preview placed, so each card's preview must be drawn before it is
  // printed.
  if (placed_) {
    DrawBarcode(surface, input, *placed_, vertical);
    // The box is turned into the printer's axes before it is kept.
    printed_.push_back({placed_->text, PaperToSurface(input, placed_->box, vertical),
                        placed_->points, placed_->run, page});
    return;
  }
  // warned_ is cleared only by StartRun, so the message comes at most once a run.
  if (!Enabled() || warned_ || !input.addressee) return;
  warned_ = true;
  messages_.Show({QStringLiteral("カスタマバーコードを印刷できない宛名があります。"
                                 "その宛名はバーコードなしで印刷します。\r\n") +
                      problem_,
                  caption_, MessageIcon::Information, MessageButtons::Ok});
}

}  // namespace pk
