#include "command_line_lookup.h"

#include <algorithm>
#include <cstdio>

#include "core/postal/postal_index.h"
#include "core/postal/postal_store.h"

namespace pk {

int LookUpOnCommandLine(const QString& dataFolder, const QString& packageFolder,
                        const QString& typed) {
  const PostalQuery query = ReadPostalQuery(FromUtf8(typed.toStdString()));
  PostalData data = LoadPostalData(
      PostalSourcesFor(dataFolder.toStdString(), packageFolder.toStdString()),
      query.kind == PostalQuery::Kind::Code ? std::string_view(query.digits) : std::string_view());
  for (const std::filesystem::path& file : data.tooLarge)
    std::fprintf(stderr, "pkyuuno: %s\n", TooLargeListMessage(file).c_str());
  if (!data.townsMissing.empty()) {
    // A list passed over for its size has been named already; it is there, only too large.
    if (std::find(data.tooLarge.begin(), data.tooLarge.end(), data.townsMissing) ==
        data.tooLarge.end())
      std::fprintf(stderr, "pkyuuno: no postal-code list at %s\n",
                   data.townsMissing.string().c_str());
    return 2;
  }
  const PostalIndex index(std::move(data.entries));
  const std::vector<size_t> found = index.Search(query);
  for (size_t row : found) {
    const PostalEntry& entry = index.entries()[row];
    Text line = FormatPostalCode(entry.code) + U' ' + entry.address;
    if (!entry.business.empty()) line += U' ' + entry.business;
    std::printf("%s\n", ToUtf8(line).c_str());
  }
  return found.empty() ? 1 : 0;
}

}  // namespace pk
