#include "core/text/numerals.h"

#include <algorithm>

namespace pk {

Text ApplyNumeralTable(TextView text, const NumeralTable& table, int p0) {
  Text out(text);
  for (size_t p = static_cast<size_t>(std::max(p0, 1)); p <= table.from.size(); ++p)
    std::replace(out.begin(), out.end(), table.from[p - 1], table.to[p - 1]);
  return out;
}

}  // namespace pk
