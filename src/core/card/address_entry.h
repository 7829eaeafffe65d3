#pragma once

#include <array>
#include <vector>

#include "core/text/text.h"

namespace pk {

// A joint name after name 2 (a family's third, fourth... member), with its own honorific.
struct JointName {
  Text name;
  Text honorific;
  bool operator==(const JointName&) const = default;
};

// The most joint names after name 2 that a card takes: the address book's 連名 2 to 5.
inline constexpr size_t kMostJointNames = 4;

// The address document: the addressee and sender fields as the window holds them.
struct AddressEntry {
  std::array<Text, 6> Text1;         // postal code, address lines 1-3, names 1 and 2
  std::array<Text, 2> ComboKeisyou;  // honorifics of names 1 and 2
  std::array<Text, 6> Text2;         // sender postal code, address lines 1-2, names, last line
  // Set under name 2 as its further lines; they come with an address book's record.
  std::vector<JointName> jointNames;
};

}  // namespace pk
