#pragma once

#include <string>
#include <vector>

#include "core/text/text.h"

namespace pk {

// One address of the postal-code list: a town, or a business with a code of its own.
struct PostalEntry {
  std::string code;  // seven ASCII digits
  Text address;      // prefecture, city and town (for a business, its full address)
  Text business;     // the business's name; empty for a town
  bool operator==(const PostalEntry&) const = default;
};

using PostalEntries = std::vector<PostalEntry>;

// The code as it is written on mail: "920-0962".
Text FormatPostalCode(const std::string& code);

// Whether the text is exactly seven ASCII digits.
bool IsPostalCode(std::string_view text);

}  // namespace pk
