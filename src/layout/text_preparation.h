#pragma once

#include "layout/layout_input.h"

namespace pk {

// Turns the addressee fields into the texts set in vertical columns (full width, kanji numerals,
// honorifics joined, "\n" markers as line breaks) with their base sizes, in LabelP1(0..5).
void PrepareAddresseeTexts(const LayoutInput& input, Measurers& measurers);

// The same for the sender fields, in LabelP2(0..5).
void PrepareSenderTexts(const LayoutInput& input, Measurers& measurers);

// Name 2's caption with the entry's joint names after it as further lines, each with its own
// honorific as name 2 has its own, or, without one, as it stands (full width for vertical
// writing) with a lost "?" shown as a dash. With joint names, name 1 and every line of name 2 are
// filled out after their honorifics with ideographic spaces to the longest, so that the given
// names of a family end together beside 様, くん and ちゃん alike.
void AddJointNames(TextMeasurer& name1, TextMeasurer& name2, const AddressEntry& entry,
                   bool vertical);

// The numeral table's start position for the kanji-numeral option.
int NumeralStart(const LayoutInput& input);

}  // namespace pk
