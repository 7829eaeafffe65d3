// The postal-code lists the search reads: the same bytes as an SKK dictionary, as one of Japan
// Post's CSV files and as the search's own imported list; every entry read carries a code of
// seven digits, and a code's search finds only codes that begin with it.
#include <cstdlib>

#include "core/postal_csv.h"
#include "core/postal_index.h"
#include "core/postal_skk.h"
#include "core/postal_store.h"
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
  return 0;
}
