#pragma once

#include "core/text/text.h"

namespace pk {

// Narrow characters to their wide forms in the Japanese character set: ASCII signs, letters and
// digits to U+FF01..U+FF5E, the blank to the ideographic space, half-width katakana (with their
// voiced marks joined) to full-width katakana. A character the code page cannot hold becomes
// "?" (U+003F); a typed "?" becomes "？", so a narrow "?" afterwards always marks a lost one.
Text ToFullWidth(TextView text);

// The digits of a postal code for the printed boxes: full width, without the dashes
// "ー", "－" and "―" ("‐" stays).
Text StripDashes(TextView text);

}  // namespace pk
