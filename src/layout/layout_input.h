#pragma once

#include <array>

#include "core/card/address_entry.h"
#include "core/text/text.h"
#include "layout/text_measurer.h"

namespace pk {

// The surface a layout runs on: the preview prepares and fits the texts, the printer draws what
// the last preview left in the measurers, on a landscape page.
enum class Target { Preview, Printer };

// Everything a layout reads, as one plain value, so the window, the printer and the renderer all
// call the same code.
struct LayoutInput {
  Target target = Target::Preview;
  double W = 100;  // paper width and height in mm as the caller supplies them
  double H = 148;
  int paperIndex = 0;
  bool landscape = false;
  float OriginX = 0;
  float OriginY = 0;
  float SenderShift = 0;
  short AddresseeSpanAdjust = 0;
  float FontScale = 1.2f;
  bool addressee = true;         // CheckS(0)
  bool sender = true;            // CheckS(1)
  bool autoKanjiCancel = false;  // CheckAutoKanjiCancel
  bool postalCodeAbove = false;  // CheckYuunoPos
  Text face;                     // ComboFont
  AddressEntry entry;
};

// The hidden labels the layouts prepare and measure their texts in.
struct Measurers {
  std::array<TextMeasurer, 6> LabelP1;  // addressee
  std::array<TextMeasurer, 6> LabelP2;  // sender
  TextMeasurer LabelPML;                // one line of a multi-line caption

  explicit Measurers(TextShaper* shaper = nullptr) { SetShaper(shaper); }
  void SetShaper(TextShaper* shaper) {
    for (auto& m : LabelP1) m.SetShaper(shaper);
    for (auto& m : LabelP2) m.SetShaper(shaper);
    LabelPML.SetShaper(shaper);
  }
};

}  // namespace pk
