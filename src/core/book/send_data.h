#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/book/address_book.h"
#include "core/text/text.h"

namespace pk {

// add5r.sys, the addressee handed to the address book for saving: "[SendData]", the six
// addressee fields with their commas escaped, sixteen filler lines, "[TextEnd]", then the two
// honorifics, "-" standing for an empty one. The filler carries the joint names after name 2 as a
// record's filler does and is empty after them, so a reader that skips the filler reads the same.
std::vector<Text> SendDataLines(const std::array<Text, 6>& fields,
                                const std::array<Text, 2>& honorifics,
                                const std::vector<JointName>& joints = {});

// The addressee of add5r.sys as the address book takes it; nothing when the file does not begin
// with "[SendData]" or its record cannot be read (see ParseBookRecord).
std::optional<BookRecord> ParseSendData(const std::vector<Text>& lines);

}  // namespace pk
