// The address book's files: the same bytes as add5.sys, as pkAddNList.sys and as a record file;
// every name the list gives stays inside the group folder.
#include <cstdlib>

#include "core/book/address_book.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = pk::Bytes(data, size);
  const auto folder = pk::FuzzFolder().path();
  pk::WriteInput("add5.sys", bytes);
  pk::WriteInput("pkAddNList.sys", bytes);
  pk::WriteInput("\xE2\x96\xA0record", bytes);
  pk::ReadHandOver(folder);
  pk::ReadAddressRecord(folder, U"■record");
  for (const pk::Text& name : pk::ReadNameList(folder, 8)) {
    const auto path = pk::RecordFileIn(folder, name);
    if (path && path->parent_path() != folder) std::abort();
  }
  return 0;
}
