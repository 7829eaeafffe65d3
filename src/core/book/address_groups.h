#pragma once

#include <filesystem>
#include <vector>

#include "core/text/text.h"

namespace pk {

// A group of the address book: its folder number ("Gro3") and the name the user gave it.
struct AddressGroup {
  int number = 0;
  Text name;
};

// The address book's list of groups, in the user's order: one line a group, its number, ",",
// then its name stored as a text line.
std::filesystem::path GroupListFile(const std::filesystem::path& addressBookFolder);
std::vector<Text> GroupListLines(const std::vector<AddressGroup>& groups);
// Lines that are no group, group 0 (the folder of a print run) and a number met twice are
// passed over.
std::vector<AddressGroup> ParseGroupList(const std::vector<Text>& lines);

// A number no group of the list and no folder below "Add_Data" uses yet.
int FreeGroupNumber(const std::filesystem::path& addressBookFolder,
                    const std::vector<AddressGroup>& groups);

}  // namespace pk
