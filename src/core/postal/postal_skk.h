#pragma once

#include <string_view>

#include "core/postal/postal_entry.h"

namespace pk {

// Reads a postal-code dictionary in SKK's form, as Debian's skkdic-extra ships Japan Post's list
// (SKK-JISYO.zipcode, SKK-JISYO.office.zipcode, in EUC-JIS-2004): one code a line followed by
// its addresses between slashes, ";" lines being comments. A business reads "name @ address".
PostalEntries ReadSkkZipcode(std::string_view eucBytes);

}  // namespace pk
