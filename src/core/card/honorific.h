#pragma once

#include <optional>

#include "core/text/text.h"

namespace pk {

// A name with its honorific as the card shows it: in full width with an ideographic space
// between ("山田　様"). Nothing when either is empty, and the line shows as it stands.
std::optional<Text> NameWithHonorific(TextView name, TextView honorific);

// The honorific line of the address book's files and the hand-over to the address book: "-"
// stands for none, and an empty line for "様".
Text HonorificOfLine(TextView line);
Text HonorificLine(TextView honorific);

}  // namespace pk
