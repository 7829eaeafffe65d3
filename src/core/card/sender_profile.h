#pragma once

#include <array>
#include <vector>

#include "core/text/text.h"

namespace pk {

// A writing direction's sender profile (tovariS0.ini, tovariS1.ini): the six sender fields.
using SenderProfile = std::array<Text, 6>;

// The fields of a profile's lines; a short profile leaves the fields it lacks empty.
SenderProfile SenderProfileFromLines(const std::vector<Text>& lines);

// The eleven lines a profile is written with: the six fields, then empty lines.
std::vector<Text> SenderProfileLines(const SenderProfile& profile);

}  // namespace pk
