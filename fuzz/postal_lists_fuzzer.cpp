// The postal-code lists the search reads: the same bytes as an SKK dictionary, as one of Japan
// Post's CSV files and as the search's own imported list; every entry read carries a code of
// seven digits, and a code's search finds only codes that begin with it. The same bytes as a
// list file are read whole exactly when they keep to a bound (the first byte chooses it, so
// small inputs reach it), and the search's loading of that file keeps to the code typed.
#include <cstdlib>

#include "core/postal/postal_csv.h"
#include "core/postal/postal_index.h"
#include "core/postal/postal_skk.h"
#include "core/postal/postal_store.h"
#include "core/text/bounded_file.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = pk::Bytes(data, size);
  pk::PostalEntries entries = pk::ReadSkkZipcode(bytes);
  for (pk::PostalEntries more : {pk::ReadJapanPostCsv(bytes).entries, pk::ImportedList(bytes)})
    entries.insert(entries.end(), more.begin(), more.end());
  for (const pk::PostalEntry& entry : entries) {
    if (!pk::IsPostalCode(entry.code)) std::abort();
  }
  const pk::PostalIndex index(std::move(entries));
  const pk::PostalQuery query = pk::ReadPostalQuery(pk::FromUtf8(bytes.substr(0, 16)));
  for (size_t at : index.Search(query)) {
    if (at >= index.entries().size()) std::abort();
    if (query.kind == pk::PostalQuery::Kind::Code &&
        !index.entries()[at].code.starts_with(query.digits))
      std::abort();
  }

  const auto list = pk::WriteInput("SKK-JISYO.zipcode", bytes);
  const size_t bound = size == 0 ? 0 : size_t{data[0]} * 64;
  const pk::BoundedFile file = pk::ReadBoundedFile(list, bound);
  if (file.state != (size > bound ? pk::BoundedFileState::OverBound : pk::BoundedFileState::Read))
    std::abort();
  if (file.state == pk::BoundedFileState::Read && file.bytes != bytes) std::abort();
  const pk::PostalData loaded = pk::LoadPostalData(
      pk::PostalSourcesFor(pk::FuzzFolder().path() / "none", list.parent_path()), query.digits);
  for (const pk::PostalEntry& entry : loaded.entries) {
    if (!pk::IsPostalCode(entry.code) || !entry.code.starts_with(query.digits)) std::abort();
  }
  return 0;
}
