#pragma once

#include <string>
#include <vector>

#include "core/postal/postal_entry.h"

namespace pk {

// What a text typed into the search means.
struct PostalQuery {
  enum class Kind {
    None,     // nothing to look for yet: empty, or fewer than three digits
    Code,     // the start of a postal code, as ASCII digits
    Address,  // part of an address or of a business's name, as a search key
  };
  Kind kind = Kind::None;
  std::string digits;
  Text key;
};

// A code may be typed with "-", "〒", blanks and full-width digits; anything else is an address.
PostalQuery ReadPostalQuery(TextView typed);

// The form in which addresses are compared: narrow letters and digits, numbers in kanji as
// digits, "ケ" for "ヶ", no blanks.
Text PostalSearchKey(TextView text);

// Every code and address of the list, found by the start of a code or by any part of an
// address. Results come in the order of their codes; for an address, towns before businesses.
class PostalIndex {
 public:
  explicit PostalIndex(PostalEntries entries);

  const PostalEntries& entries() const { return entries_; }
  std::vector<size_t> Search(const PostalQuery& query) const;
  std::vector<size_t> FindCode(std::string_view digits) const;
  std::vector<size_t> FindAddress(TextView key) const;

 private:
  PostalEntries entries_;
  // The search keys of all entries one after the other, each ended by a line break, and where
  // each begins, so one pass over the text finds every entry holding the key.
  Text keys_;
  std::vector<size_t> starts_;
};

}  // namespace pk
