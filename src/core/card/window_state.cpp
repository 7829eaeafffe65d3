#include "core/card/window_state.h"

#include "core/text/number_text.h"

namespace pk {

std::array<double, 3> CurrentCorrections(const WindowState& state) {
  if (state.paper < 0 || state.paper >= kPaperCount) return {0, 0, 0};
  const auto& row = state.adjustments[static_cast<size_t>(state.paper)];
  return {LeadingNumber(row[0]), LeadingNumber(row[1]), LeadingNumber(row[2])};
}

float SizeStepScale(int k, int paper) {
  if (k == 0) return 1.0f;
  if (k == 2) return paper <= kNewYearPostcard ? 1.4f : 1.25f;
  return 1.2f;
}

void TakePaperSize(WindowState& state, int index) {
  const TextView row = PaperCatalogue[static_cast<size_t>(index)];
  state.paper = index;
  state.W = PaperWidth(row);
  state.H = PaperHeight(row);
  state.flap = FlapLength(row);
  state.PreviewScale = static_cast<float>(PreviewScale(row));
}

}  // namespace pk
