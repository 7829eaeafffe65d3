#pragma once

#include "core/card/stamp_placement.h"

namespace pk {

// The size figure handed to the text-image tool: the whole part of 18 % of the paper's short
// side in millimetres (the width, or the height of a paper lying wide).
int StampSizeFigure(double width, double height, bool landscape);

// Where a freshly loaded stamp picture goes on the preview, in preview millimetres: its corner
// at a fixed share of the paper for each writing direction, its size as given.
MmRect StampPicturePlace(bool vertical, bool landscape, double width, double height,
                         double previewScale, double pictureWidth, double pictureHeight);

}  // namespace pk
