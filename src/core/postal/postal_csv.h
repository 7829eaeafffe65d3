#pragma once

#include <string_view>

#include "core/postal/postal_entry.h"

namespace pk {

// What a file downloaded from Japan Post holds.
enum class PostalCsvKind {
  Unknown,  // neither list: no record of either form
  Towns,    // the address list: utf_all.csv (UTF-8) or KEN_ALL.CSV (Shift_JIS)
  Offices,  // the business-code list (JIGYOSYO.CSV)
};

struct PostalCsv {
  PostalCsvKind kind = PostalCsvKind::Unknown;
  PostalEntries entries;
};

// Reads either list in UTF-8 or Shift_JIS, whichever the bytes are. A town that the older
// KEN_ALL.CSV splits over several records (its parenthesis left open) is joined again. Towns
// are cleaned for an address field: the notes in parentheses and the placeholders such as
// "以下に掲載がない場合" go; a building's floor stays.
PostalCsv ReadJapanPostCsv(std::string_view bytes);

// The town name of the list as it belongs in an address.
Text AddressTown(TextView town);

}  // namespace pk
