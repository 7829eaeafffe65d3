#include "layout/horizontal_layout.h"

#include <algorithm>

#include "core/card/honorific.h"
#include "core/text/full_width.h"
#include "layout/text_preparation.h"

namespace pk {
namespace {

bool OnPreview(const LayoutInput& input) {
  return input.target == Target::Preview;
}

// The size of one line: the base size for the paper width and size step, larger on the small
// papers, smaller on the wide ones, then the line's own factor. Each factor is applied to the size
// as the measurer holds it.
void SetLineSize(const LayoutInput& input, TextMeasurer& line, double lineFactor) {
  line.FontSize = input.W / 100 * 14 * input.FontScale;
  if (input.paperIndex <= 2) line.FontSize = line.FontSize * 1.2;
  if (input.landscape) line.FontSize = line.FontSize * 0.6;
  line.FontSize = line.FontSize * lineFactor;
}

// The fields as typed; a "?" the code page lost is shown as a dash.
void PrepareAddresseeLines(const LayoutInput& input, Measurers& measurers) {
  auto& lines = measurers.LabelP1;
  for (size_t i = 0; i < lines.size(); ++i) {
    lines[i].FontName = input.face;
    lines[i].Caption = input.entry.Text1[i];
    std::replace(lines[i].Caption.begin(), lines[i].Caption.end(), U'?', U'-');
  }
  for (size_t k = 0; k < input.entry.ComboKeisyou.size(); ++k)
    if (auto joined = NameWithHonorific(input.entry.Text1[4 + k], input.entry.ComboKeisyou[k]))
      lines[4 + k].Caption = std::move(*joined);
  AddJointNames(lines[4], lines[5], input.entry, false);
}

// Sizes the addressee lines and shrinks all six by one factor when the widest is wider than the
// limit; returns the width of the block.
double SizeAddresseeLines(const LayoutInput& input, Measurers& measurers) {
  auto& lines = measurers.LabelP1;
  double widest = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    SetLineSize(input, lines[i], i <= 3 ? 0.8 : 1);
    widest = std::max(widest, lines[i].Width());
  }
  const float limit = static_cast<float>(input.W * (input.paperIndex == 2 ? 0.7 : 0.5));
  if (widest <= limit) return widest;
  const double factor = limit / widest;
  for (TextMeasurer& line : lines) line.FontSize *= factor;
  return widest * factor;
}

// Postcards and the long envelopes carry printed postal-code boxes; the digits go into them and
// the block's first line stays empty.
bool PostalBoxMode(const LayoutInput& input) {
  return input.paperIndex <= 4 && !input.landscape && !input.postalCodeAbove;
}

void DrawPostalBoxes(DrawingSurface& surface, const LayoutInput& input, TextView code) {
  const double correction = OnPreview(input) ? 5 : 8.5;
  const double paperRight = input.OriginX + input.W - correction;
  const Text digits = StripDashes(code);
  surface.FontSize = 15;
  for (size_t k = 1; k <= std::min<size_t>(7, digits.size()); ++k) {
    surface.CurrentX = k <= 3 ? paperRight - 56 + 7.0 * k : paperRight - 34 + 6.66 * (k - 3.0);
    surface.CurrentY = input.OriginY + 12.5;
    surface.Print(digits.substr(k - 1, 1));
  }
}

// Lines stacked from 0.3 H down, the block centred on the paper (left of the middle on a wide
// paper); name 2 and each joint name after it end where name 1 ends.
void DrawAddressee(DrawingSurface& surface, const LayoutInput& input, Measurers& measurers) {
  if (OnPreview(input)) PrepareAddresseeLines(input, measurers);
  const double blockWidth = SizeAddresseeLines(input, measurers);
  const double left = input.OriginX + (input.W - blockWidth) / 2 - (input.landscape ? 20 : 0);
  const double top = input.OriginY + 0.3 * input.H;
  const auto& lines = measurers.LabelP1;

  surface.CurrentY = top;
  surface.CurrentX = left;
  surface.FontSize = lines[0].FontSize;
  if (PostalBoxMode(input)) {
    DrawPostalBoxes(surface, input, lines[0].Caption);
    surface.CurrentY = top;
    surface.CurrentX = left;
    surface.FontSize = lines[0].FontSize;
    surface.Print(U"");
  } else if (!lines[0].Caption.empty()) {
    surface.Print(U"〒" + lines[0].Caption);
  }
  for (size_t i = 1; i <= 4; ++i) {
    surface.FontSize = lines[i].FontSize;
    surface.CurrentX = left;
    surface.Print(lines[i].Caption);
  }
  if (lines[5].Caption.empty()) return;
  surface.FontSize = lines[5].FontSize;
  TextMeasurer line = lines[5];
  for (const Text& piece : SplitLines(lines[5].Caption)) {
    line.Caption = piece;
    surface.CurrentX = left + lines[4].Width() - line.Width();
    surface.Print(piece);
  }
}

// The sender is set as typed, left-aligned, its widest line ending 10 mm from the right edge;
// it is never fitted.
void DrawSender(DrawingSurface& surface, const LayoutInput& input, Measurers& measurers) {
  auto& lines = measurers.LabelP2;
  double widest = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (OnPreview(input)) {
      lines[i].FontName = input.face;
      lines[i].Caption = input.entry.Text2[i];
    }
    SetLineSize(input, lines[i], i == 3 || i == 4 ? 0.8 : 0.5);
    widest = std::max(widest, lines[i].Width());
  }
  surface.CurrentY = input.OriginY + input.SenderShift + (input.landscape ? 0.65 : 0.8) * input.H;
  for (const TextMeasurer& line : lines) {
    surface.CurrentX = input.OriginX + input.W - widest - 10;
    surface.FontSize = line.FontSize;
    surface.Print(line.Caption);
  }
}

}  // namespace

void DrawHorizontalLayout(DrawingSurface& surface, const LayoutInput& input, Measurers& measurers) {
  surface.FontName = input.face;
  if (input.addressee) DrawAddressee(surface, input, measurers);
  if (input.sender) DrawSender(surface, input, measurers);
}

}  // namespace pk
