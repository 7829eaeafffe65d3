#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pk {

// The bytes of a PDF file in the making and its numbered objects, numbered from 1 as they are
// reserved and put in any order, so that a page goes into the file the moment it is finished.
class PdfObjects {
 public:
  int Reserve();
  void Put(int number, std::string_view body);
  void PutStream(int number, std::string_view dictionary, std::string_view bytes);

  // Where the file stands, to go back to once a finished copy has been written.
  struct Mark {
    size_t bytes, objects;
  };
  Mark Here() const { return {out_.size(), offsets_.size()}; }
  void GoBack(const Mark& mark);

  // Adds the cross-reference table and the trailer naming `root`: the file is whole.
  void Finish(int root);
  std::string_view Bytes() const { return out_; }

 private:
  std::string out_ = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n";
  std::vector<size_t> offsets_;
};

std::string Ref(int number);

// A number as a PDF writes it, with at most `decimals` decimals and no trailing zeros.
std::string PdfNumber(double value, int decimals = 4);

// Four upper-case hex digits, as a two-byte code in a PDF string.
std::string Hex4(uint32_t value);

}  // namespace pk
