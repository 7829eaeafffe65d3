#pragma once

#include <string>
#include <vector>

#include "support/scripted_services.h"
#include "support/stored_lines.h"

namespace pk {

// A data folder and an address book as the address book leaves them before it starts the
// program with "pkapp5": the version marker, add5.sys, the group's record files and the name
// list. Texts are given in UTF-8 and written in code page 932.
class AddressBookFiles {
 public:
  AddressBookFiles() {
    world.temp.Write("book/.keep", "");
    world.temp.Write("drive/pkpath.txt", (world.temp.path() / "book").string() + "\r\n");
    world.temp.Write("appdata/pktovari28/add28L.ini", "");
  }

  // A record file: six fields, "[TextEnd]", then the honorific lines given.
  static std::vector<std::string> Record(const std::string& name,
                                         const std::vector<std::string>& honorifics = {"", "-"}) {
    std::vector<std::string> lines = {"100-0001", "東京都千代田区", "1-1", "", name,
                                      "",         "[TextEnd]"};
    lines.insert(lines.end(), honorifics.begin(), honorifics.end());
    return lines;
  }
  void WriteHandOver(int source, int group, const std::vector<std::string>& record) const {
    std::vector<std::string> lines = {std::to_string(source), std::to_string(group)};
    lines.insert(lines.end(), record.begin(), record.end());
    WriteData("add5.sys", lines);
  }
  void WriteRecord(int group, const std::string& file,
                   const std::vector<std::string>& lines) const {
    world.temp.Write(
        std::filesystem::path("book/Add_Data") / ("Gro" + std::to_string(group)) / file,
        Encoded(lines));
  }
  // Records "■1" to "■n" of group 3, whose names are 名前1 to 名前n.
  void WriteGroup(int n) const {
    world.temp.Write("book/Add_Data/Gro3/.keep", "");
    for (int i = 1; i <= n; ++i)
      WriteRecord(3, "■" + std::to_string(i), Record("名前" + std::to_string(i)));
  }
  void WriteData(const std::string& file, const std::vector<std::string>& lines) const {
    world.temp.Write(std::filesystem::path("appdata/pktovari28") / file, Encoded(lines));
  }
  TestWorld world;

 private:
  static std::string Encoded(const std::vector<std::string>& lines) {
    std::vector<std::string> bytes;
    for (const std::string& line : lines) bytes.push_back(Cp932(line));
    return CrLfFile(bytes);
  }
};

}  // namespace pk
