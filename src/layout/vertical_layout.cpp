#include "layout/vertical_layout.h"

#include <algorithm>
#include <span>
#include <vector>

#include "core/text/full_width.h"
#include "core/text/numerals.h"
#include "layout/text_preparation.h"

namespace pk {
namespace {

// One run of the layout: the surface it draws on, what it lays out and the measurers it reads.
// Positions are taken on the paper (x from the left edge, y from the top) and turned into the
// surface's axes here, so the blocks below read the same for the preview and the printer.
struct VerticalRun {
  DrawingSurface& surface;
  const LayoutInput& input;
  Measurers& measurers;

  bool OnPreview() const { return input.target == Target::Preview; }

  // The vertical face at `points` for the columns that follow.
  void SetColumnFont(double points) const {
    surface.FontName = U"@" + input.face;
    surface.FontSize = points;
  }

  // A column whose top-right corner is at (x, y) on the paper. The printer's page lies turned,
  // so the paper's y runs along its x and the paper's x runs back from W along its y. An empty
  // text draws nothing.
  void DrawColumn(TextView text, double x, double y) const {
    if (text.empty()) return;
    if (OnPreview()) {
      surface.CurrentX = input.OriginX + x;
      surface.CurrentY = input.OriginY + y;
    } else {
      surface.CurrentX = input.OriginY + y;
      surface.CurrentY = input.OriginX + input.W - x;
    }
    surface.Print(text);
  }

  // Character `i` (1-based) of `digits` in a printed postal-code box whose top is at y: set upright
  // by its left edge on the preview, as a column by its right edge on the printer, `edge` being
  // whichever of the two the target uses. A missing character draws nothing.
  void DrawBoxDigit(TextView digits, size_t i, double edge, double y, double points) const {
    if (digits.size() < i) return;
    const TextView digit = digits.substr(i - 1, 1);
    surface.FontSize = points;
    if (OnPreview()) {
      surface.FontName = input.face;
      surface.CurrentX = input.OriginX + edge;
      surface.CurrentY = input.OriginY + y;
      surface.Print(digit);
    } else {
      surface.FontName = U"@" + input.face;
      DrawColumn(digit, edge, y);
    }
  }
};

// Shrinks the labels by one factor so that none is longer than `limit`; sizes are never raised.
// A limit of zero or less (an extreme sender adjustment) leaves the sizes as they are rather than
// driving them to zero or below.
void FitColumns(std::span<TextMeasurer> labels, double limit) {
  if (limit <= 0) return;
  double factor = 1;
  for (const TextMeasurer& label : labels)
    if (label.Width() * factor > limit) factor = limit / label.Width();
  for (TextMeasurer& label : labels) label.FontSize *= factor;
}

// The column length the addressee's columns are fitted in and its names centred on.
double AddresseeSpan(const LayoutInput& input) {
  return input.H + input.SenderShift - input.AddresseeSpanAdjust;
}

void DrawAddresseePostalCode(const VerticalRun& run) {
  TextMeasurer& code = run.measurers.LabelP1[0];
  const double W = run.input.W;
  if (run.input.paperIndex > 4) {
    // The large envelopes have no printed boxes: the code is a column of kanji numerals.
    code.Caption = ApplyNumeralTable(code.Caption, KanjiNumeralTable, NumeralStart(run.input));
    if (code.Caption.empty()) return;
    run.SetColumnFont(code.FontSize);
    run.DrawColumn(U"〒" + code.Caption, 0.97 * W, 25);
    return;
  }
  // The first three boxes take the code as typed, the last four the digits after the dash.
  const Text digits = StripDashes(code.Caption);
  // The printer places each digit by its right edge, 4 mm right of the preview's left edge.
  const double shift = run.OnPreview() ? 0 : 4;
  for (size_t i = 1; i <= 3; ++i)
    run.DrawBoxDigit(code.Caption, i, W - 61 + 7.0 * i + shift, 12.5, 15);
  for (size_t i = 4; i <= 7; ++i)
    run.DrawBoxDigit(digits, i, W - 39 + 6.66 * (i - 3.0) + shift, 12.5, 15);
}

// Line 3, split at its breaks into neighbouring columns; on the preview a break shrinks all
// three address lines so the extra columns still fit beside the names.
void DrawAddressLine3(const VerticalRun& run) {
  auto& lines = run.measurers.LabelP1;
  const double right = 0.9 * run.input.W;
  const std::vector<Text> pieces = SplitLines(lines[3].Caption);
  if (pieces.size() == 1) {
    run.DrawColumn(lines[3].Caption, right - 2 * lines[1].Height(), 25);
    return;
  }
  if (run.OnPreview()) {
    const double breaks = static_cast<double>(pieces.size() - 1);
    lines[1].FontSize *= 3 / (breaks + 3);
    lines[2].FontSize = lines[1].FontSize;
    lines[3].FontSize = lines[1].FontSize;
    run.SetColumnFont(lines[1].FontSize);
  }
  TextMeasurer& piece = run.measurers.LabelPML;
  const double first = right - 2 * lines[1].Height();
  for (size_t i = 0; i < pieces.size(); ++i) {
    piece.FontName = lines[5].FontName;
    piece.FontSize = lines[3].FontSize;
    piece.Caption = pieces[i];
    run.DrawColumn(pieces[i], first - static_cast<double>(i) * piece.Height(), 25);
  }
}

// Lines 1 and 2 share the first column when they fit in it together; otherwise line 2 stands in
// the next column, ending a fixed distance above the bottom of the span.
void DrawAddressLines1And2(const VerticalRun& run, double span) {
  const auto& lines = run.measurers.LabelP1;
  const double right = 0.9 * run.input.W;
  const double limit = span - 50;
  if (limit > lines[1].Width() + lines[2].Width()) {
    run.DrawColumn(lines[1].Caption + lines[2].Caption, right, 25);
    return;
  }
  const double bottom = span - (run.OnPreview() ? 23.8 : 23.7);
  run.DrawColumn(lines[1].Caption, right, 25);
  run.DrawColumn(lines[2].Caption, right - lines[1].Height(), bottom - lines[2].Width());
}

void DrawAddressLines(const VerticalRun& run, double span) {
  auto& lines = run.measurers.LabelP1;
  if (run.OnPreview()) FitColumns(std::span(lines).subspan(1, 3), span - 50);
  run.SetColumnFont(lines[1].FontSize);
  DrawAddressLine3(run);
  DrawAddressLines1And2(run, span);
}

// The longer of name 1 and the longest line of name 2 is centred on the span; the other name and
// every line of name 2 end where it ends, name 2's lines in columns to the left of name 1. On the
// preview a break in name 2 shrinks both names so the extra columns still fit.
void DrawNames(const VerticalRun& run, double span) {
  auto& names = run.measurers.LabelP1;
  TextMeasurer& name1 = names[4];
  TextMeasurer& name2 = names[5];
  if (run.OnPreview()) FitColumns(std::span(names).subspan(4, 2), span - 45);
  run.SetColumnFont(name1.FontSize);
  const bool name1Longer = name1.Width() > name2.Width();
  const std::vector<Text> lines = SplitLines(name2.Caption);
  if (run.OnPreview() && lines.size() > 1) {
    const double breaks = static_cast<double>(lines.size() - 1);
    name1.FontSize *= 2 / (breaks + 2);
    name2.FontSize = name1.FontSize;
    run.SetColumnFont(name1.FontSize);
  }
  const double length = name1Longer ? name1.Width() : name2.Width();
  const double end = (span - length) / 2 + length;
  const double right = 0.6 * run.input.W;
  TextMeasurer& line = run.measurers.LabelPML;
  for (size_t i = 0; i < lines.size(); ++i) {
    line.FontName = name2.FontName;
    line.FontSize = name2.FontSize;
    line.Caption = lines[i];
    run.DrawColumn(lines[i], right - static_cast<double>(i + 1) * name1.Height(),
                   end - line.Width());
  }
  run.DrawColumn(name1.Caption, right, end - name1.Width());
}

void DrawAddressee(const VerticalRun& run) {
  if (run.OnPreview()) PrepareAddresseeTexts(run.input, run.measurers);
  const double span = AddresseeSpan(run.input);
  DrawAddresseePostalCode(run);
  DrawAddressLines(run, span);
  DrawNames(run, span);
}

// The sender moves right with the large size, less on the narrow long envelopes.
double SenderOffset(const LayoutInput& input) {
  if (input.FontScale <= 1.2f) return 0;
  return input.paperIndex == 2 || input.paperIndex == 4 ? 1 : 4;
}

bool SenderIsEmpty(const AddressEntry& entry) {
  return std::all_of(entry.Text2.begin(), entry.Text2.end(),
                     [](const Text& field) { return field.empty(); });
}

// The postcards' printed sender boxes take the typed digits, with any "〒" the user typed left out.
void DrawSenderBoxes(const VerticalRun& run) {
  Text digits = StripDashes(run.input.entry.Text2[0]);
  std::erase(digits, U'〒');
  const double W = run.input.W;
  // The printer places each digit by its right edge, 2.2 mm right of the preview's left edge.
  const double shift = run.OnPreview() ? 0 : 2.2;
  for (size_t i = 1; i <= 7; ++i) {
    const double edge = W - 96.5 + 4.1 * static_cast<double>(i) + (i >= 4 ? 0.8 : 0) + shift;
    run.DrawBoxDigit(digits, i, edge, run.input.SenderShift + 137,
                     run.measurers.LabelP2[0].FontSize);
  }
}

// Every sender column but the envelope's postal code ends on one bottom line.
void DrawSender(const VerticalRun& run) {
  const LayoutInput& input = run.input;
  if (!run.OnPreview() && SenderIsEmpty(input.entry)) return;
  const double right = 0.33 * input.W + SenderOffset(input);
  const double bottom = input.H - 15 + input.SenderShift;
  if (run.OnPreview()) PrepareSenderTexts(input, run.measurers);
  const auto& lines = run.measurers.LabelP2;
  const double breadth0 = lines[0].Height();
  const double breadth3 = lines[3].Height();

  if (input.paperIndex > 1) {
    // Level with line 1, in kanji numerals as prepared, with no "〒" of its own.
    run.SetColumnFont(lines[0].FontSize);
    run.DrawColumn(lines[0].Caption, right, bottom - lines[1].Width());
  } else {
    DrawSenderBoxes(run);
  }

  run.SetColumnFont(lines[0].FontSize);
  run.DrawColumn(lines[1].Caption, right - breadth0, bottom - lines[1].Width());
  run.DrawColumn(lines[2].Caption, right - 2 * breadth0, bottom - lines[2].Width());

  run.SetColumnFont(lines[3].FontSize);
  const double names = right - 3 * breadth0;
  run.DrawColumn(lines[3].Caption, names, bottom - lines[3].Width());
  run.DrawColumn(lines[4].Caption, names - breadth3, bottom - lines[4].Width());

  run.SetColumnFont(lines[5].FontSize);
  run.DrawColumn(lines[5].Caption, names - 2 * breadth3, bottom - lines[5].Width());
}

}  // namespace

void DrawVerticalLayout(DrawingSurface& surface, const LayoutInput& input, Measurers& measurers) {
  const VerticalRun run{surface, input, measurers};
  if (input.addressee) DrawAddressee(run);
  if (input.sender) DrawSender(run);
}

}  // namespace pk
