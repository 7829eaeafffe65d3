#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pk {

// The bytes of a PDF file in the making and its numbered objects, numbered from 1 as they are
// reserved and put in any order, so that a page goes into the file the moment it is finished.
// Past a megabyte the bytes made so far go to a scratch file with no name, so that a batch of
// thousands of cards keeps its memory level.
class PdfObjects {
 public:
  PdfObjects() = default;
  ~PdfObjects();
  PdfObjects(const PdfObjects&) = delete;
  PdfObjects& operator=(const PdfObjects&) = delete;

  int Reserve();
  void Put(int number, std::string_view body);
  void PutStream(int number, std::string_view dictionary, std::string_view bytes);

  // Moves the bytes made so far to the scratch file once they are many; the objects put after a
  // mark stay in memory until the mark is gone back to.
  void Spill();

  // Where the file stands, to go back to once a finished copy has been written.
  struct Mark {
    size_t bytes, objects;
  };
  Mark Here() const { return {Size(), offsets_.size()}; }
  void GoBack(const Mark& mark);

  // Adds the cross-reference table and the trailer naming `root`: the file is whole.
  void Finish(int root);
  // Writes the file at `path` whole or not at all; false when it could not.
  bool Save(const std::filesystem::path& path) const;

 private:
  size_t Size() const { return spilled_ + out_.size(); }

  std::string out_ = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n";
  std::vector<size_t> offsets_;
  // The scratch file and how many bytes went to it.
  int scratch_ = -1;
  size_t spilled_ = 0;
};

std::string Ref(int number);

// A number as a PDF writes it, with at most `decimals` decimals and no trailing zeros.
std::string PdfNumber(double value, int decimals = 4);

// Four upper-case hex digits, as a two-byte code in a PDF string.
std::string Hex4(uint32_t value);

}  // namespace pk
