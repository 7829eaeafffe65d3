#pragma once

#include "core/text/text.h"

namespace pk {

// The Japanese name of a printer's paper of this size (mm, either way up): "はがき",
// "往復はがき" or the envelope of the paper catalogue ("長形３号封筒"); empty for any other
// size. Sizes within half a millimetre match, as drivers round their sizes to points.
Text JapanesePaperName(double widthMm, double heightMm);

}  // namespace pk
