#pragma once

#include <array>
#include <vector>

#include "core/text.h"

namespace pk {

// add5r.sys, the addressee handed to the address book for saving: "[SendData]", the six
// addressee fields with their commas escaped, sixteen empty lines, "[TextEnd]", then the two
// honorifics, "-" standing for an empty one.
std::vector<Text> SendDataLines(const std::array<Text, 6>& fields,
                                const std::array<Text, 2>& honorifics);

}  // namespace pk
