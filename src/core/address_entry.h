#pragma once

#include <array>

#include "core/text.h"

namespace pk {

// The address document: the addressee and sender fields as the window holds them.
struct AddressEntry {
  std::array<Text, 6> Text1;         // postal code, address lines 1-3, names 1 and 2
  std::array<Text, 2> ComboKeisyou;  // honorifics of names 1 and 2
  std::array<Text, 6> Text2;         // sender postal code, address lines 1-2, names, last line
};

}  // namespace pk
