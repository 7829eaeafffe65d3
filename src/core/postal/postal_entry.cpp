#include "core/postal/postal_entry.h"

#include <algorithm>

namespace pk {

Text FormatPostalCode(const std::string& code) {
  Text out(code.begin(), code.end());
  if (out.size() == 7) out.insert(3, 1, U'-');
  return out;
}

bool IsPostalCode(std::string_view text) {
  return text.size() == 7 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace pk
