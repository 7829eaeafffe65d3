/*
 * Holds the paper list and reads each row's numbers from fixed character columns, so every row
 * must keep its digits at the same positions.
 */
#include "core/card/paper_catalogue.h"

#include <algorithm>

#include "core/text/number_text.h"

namespace pk {

// Characters 1-7 are the padded name, 8-10 the width, 14-16 the height, 25-26 the flap and 29-31
// the preview scale.
const std::array<TextView, kPaperCount> PaperCatalogue = {
    U"官製はがき　　100 x 148        00  0.9", U"年賀状　　　　100 x 148        00  0.9",
    U"長形４号封筒　 90 x 205        20  0.6", U"長形４号封筒横205 x  90        20  0.6",
    U"長形３号封筒　120 x 235        25  0.6", U"長形３号封筒横235 x 120        25  0.6",
    U"角形８号封筒　119 x 197        25  0.7", U"角形７号封筒　142 x 205        25  0.7",
    U"角形６号封筒　162 x 229        30  0.6", U"角形５号封筒　190 x 240        30  0.6",
    U"角形４号封筒　197 x 267        30  0.5", U"角形３号封筒　216 x 277        30  0.5",
    U"角形２号封筒　240 x 332        00  0.4", U"洋形２号封筒横162 x 114        00  0.8",
    U"洋形３号封筒横148 x  98        00  0.8",
};

namespace {

// Characters `first` to `last`, 1-based, as a number.
double Field(TextView row, size_t first, size_t last) {
  // A row shorter than `first` gives 0; a field cut short by the row's end is read as far as it
  // goes.
  if (row.size() < first) return 0;
  return LeadingNumber(row.substr(first - 1, last - first + 1));
}

}  // namespace

double PaperWidth(TextView row) {
  return Field(row, 8, 10);
}
double PaperHeight(TextView row) {
  return Field(row, 14, 16);
}
double FlapLength(TextView row) {
  return Field(row, 25, 26);
}
double PreviewScale(TextView row) {
  return Field(row, 29, 31);
}
bool Landscape(TextView row) {
  return row.find(U'横') != TextView::npos;
}
bool Landscape(int index) {
  // Clamping puts any index, negative or too large, on the first or last row.
  return Landscape(PaperCatalogue[std::clamp(index, 0, kPaperCount - 1)]);
}

Text PaperName(TextView row) {
  const size_t x = row.find(U'x');
  // In the rows the "x" is the 12th character, so x is 11 and the name is the first 7 characters;
  // the x < 4 guard keeps x + 1 - 5 from going below zero.
  return x == TextView::npos || x < 4 ? Text(row) : Text(row.substr(0, x + 1 - 5));
}

}  // namespace pk
