#pragma once

#include "layout/layout_input.h"

namespace pk {

// Turns the addressee fields into the texts set in vertical columns (full width, kanji numerals,
// honorifics joined, "\n" markers as line breaks) with their base sizes, in LabelP1(0..5).
void PrepareAddresseeTexts(const LayoutInput& input, Measurers& measurers);

// The same for the sender fields, in LabelP2(0..5).
void PrepareSenderTexts(const LayoutInput& input, Measurers& measurers);

// The numeral table's start position for the kanji-numeral option.
int NumeralStart(const LayoutInput& input);

}  // namespace pk
