#include "core/card/paper_name.h"

#include <cmath>

#include "core/card/paper_catalogue.h"

namespace pk {
namespace {

constexpr double kSizeTolerance = 0.5;

bool SameSize(double width, double height, double paperWidth, double paperHeight) {
  const auto near = [](double a, double b) { return std::abs(a - b) <= kSizeTolerance; };
  return (near(width, paperWidth) && near(height, paperHeight)) ||
         (near(width, paperHeight) && near(height, paperWidth));
}

}  // namespace

Text JapanesePaperName(double widthMm, double heightMm) {
  // Both postcards of the catalogue are the one postcard paper.
  if (SameSize(widthMm, heightMm, 100, 148)) return U"はがき";
  if (SameSize(widthMm, heightMm, 148, 200)) return U"往復はがき";
  for (const TextView row : PaperCatalogue) {
    if (!SameSize(widthMm, heightMm, PaperWidth(row), PaperHeight(row))) continue;
    Text name = PaperName(row);
    // The row pads its name with full-width blanks; a paper that lies wide is the same envelope.
    while (name.ends_with(U'　') || name.ends_with(U'横')) name.pop_back();
    return name;
  }
  return {};
}

}  // namespace pk
