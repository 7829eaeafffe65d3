// An address list of 10,000 contacts, written as Google CSV and as vCard into a scratch folder
// once per run, for the benchmarks of the import.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/contacts/contact_export.h"
#include "core/contacts/imported_contact.h"
#include "core/contacts/vcard.h"

namespace pk::bench {

inline constexpr int kContacts = 10000;

inline std::vector<ImportedContact> SampleContacts() {
  std::vector<ImportedContact> contacts;
  for (int i = 0; i < kContacts; ++i) {
    const Text n = FromUtf8(std::to_string(i));
    ImportedContact c;
    c.familyName = U"山田" + n;
    c.givenName = U"太郎";
    c.familyReading = U"やまだ";
    c.givenReading = U"たろう";
    c.postalCode = U"100-0013";
    c.address = {U"東京都千代田区", U"霞が関1丁目3番" + n + U"号", U"郵便プラザ503室"};
    c.company = U"株式会社山田商事";
    c.email = U"taro" + n + U"@example.jp";
    c.jointNames = {{U"花子", U"様"}};
    contacts.push_back(std::move(c));
  }
  return contacts;
}

// The path of the sample list: its vCard file or its Google CSV.
inline const std::filesystem::path& SampleList(bool vcard) {
  static const auto folder = std::filesystem::temp_directory_path() / "pktovari-import-bench";
  static const auto csv = folder / "contacts.csv", vcf = folder / "contacts.vcf";
  static const bool written = [] {
    std::filesystem::create_directories(folder);
    const auto contacts = SampleContacts();
    std::ofstream(csv, std::ios::binary) << WriteGoogleCsv(contacts);
    std::ofstream(vcf, std::ios::binary) << WriteVCards(contacts);
    return true;
  }();
  (void)written;
  return vcard ? vcf : csv;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace pk::bench
