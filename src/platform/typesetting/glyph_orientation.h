#pragma once

namespace pk {

// Whether a character that the face gave no vertical form is set turned 90 degrees clockwise
// in a column, as a vertical face sets it: marks that run along the line (dashes, long-vowel
// marks, brackets) and narrow characters other than Japanese ones. `narrow` tells that its glyph
// is less than one em wide.
bool TurnsInColumn(char32_t c, bool narrow);

}  // namespace pk
