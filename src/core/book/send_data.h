#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/book/address_book.h"
#include "core/text/text.h"

namespace pk {

// add5r.sys, the addressee handed to the address book for saving: "[SendData]", the six
// addressee fields with their commas escaped, sixteen empty lines, "[TextEnd]", then the two
// honorifics, "-" standing for an empty one.
std::vector<Text> SendDataLines(const std::array<Text, 6>& fields,
                                const std::array<Text, 2>& honorifics);

// The addressee of add5r.sys as the address book takes it; nothing when the file does not begin
// with "[SendData]" or its record cannot be read (see ParseBookRecord).
std::optional<BookRecord> ParseSendData(const std::vector<Text>& lines);

}  // namespace pk
