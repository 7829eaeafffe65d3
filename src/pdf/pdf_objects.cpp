/*
 * Gathers numbered PDF objects as bytes and records where each one starts, so Finish can write the
 * cross-reference table and trailer. Reserve hands out numbers before any body is put, so an
 * object can refer to one written later. Past a threshold, Spill moves the bytes to a scratch file
 * that has no name. Save then copies that file first and the bytes in memory after it. A Mark with
 * GoBack removes whatever was put after the mark.
 */
#include "pdf/pdf_objects.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "core/text/safe_write.h"

namespace pk {
namespace {

// Bytes kept in memory before a spill (1 MiB), which is also the chunk size Save copies with.
constexpr size_t kKeptInMemory = 1 << 20;

// A file in the temporary folder that no name leads to: it goes with the descriptor, also when
// the process dies.
int ScratchFile() {
  std::error_code error;
  std::string name = (std::filesystem::temp_directory_path(error) / "pktovari-pdf-XXXXXX").string();
  if (error) return -1;
  const int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd >= 0) unlink(name.c_str());
  return fd;
}

// Writes at an explicit offset and loops over partial writes; a zero or failed write stops the
// loop with false.
bool WriteAll(int fd, std::string_view bytes, size_t at) {
  while (!bytes.empty()) {
    const ssize_t written = pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(at));
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
    at += static_cast<size_t>(written);
  }
  return true;
}

}  // namespace

PdfObjects::~PdfObjects() {
  if (scratch_ >= 0) close(scratch_);
}

// Numbers start at 1, because object 0 is the free entry that heads the xref; the offset stays 0
// until a body is put.
int PdfObjects::Reserve() {
  offsets_.push_back(0);
  return static_cast<int>(offsets_.size());
}

void PdfObjects::Put(int number, std::string_view body) {
  offsets_[number - 1] = Size();
  out_.append(std::to_string(number)).append(" 0 obj\n").append(body).append("\nendobj\n");
}

// /Length is the size of the bytes as given, which are the compressed ones when the caller
// deflated them.
void PdfObjects::PutStream(int number, std::string_view dictionary, std::string_view bytes) {
  offsets_[number - 1] = Size();
  out_.append(std::to_string(number))
      .append(" 0 obj\n<< ")
      .append(dictionary)
      .append(" /Length ")
      .append(std::to_string(bytes.size()))
      .append(" >>\nstream\n")
      .append(bytes)
      .append("\nendstream\nendobj\n");
}

void PdfObjects::Spill() {
  if (out_.size() < kKeptInMemory) return;
  if (scratch_ < 0) scratch_ = ScratchFile();
  if (scratch_ < 0) return;
  // On a full disk the bytes stay in memory and the next page tries again, over what was written.
  if (!WriteAll(scratch_, out_, spilled_)) return;
  spilled_ += out_.size();
  out_.clear();
}

// Object numbers reserved after the mark are forgotten as well.
void PdfObjects::GoBack(const Mark& mark) {
  out_.resize(mark.bytes - spilled_);
  offsets_.resize(mark.objects);
}

bool PdfObjects::Save(const std::filesystem::path& path) const {
  // With nothing spilled, the bytes in memory are the whole file.
  if (spilled_ == 0) return WriteFileSafely(path, out_);
  SafeFile file(path);
  std::string chunk(kKeptInMemory, '\0');
  for (size_t at = 0; at < spilled_;) {
    const ssize_t read = pread(scratch_, chunk.data(), std::min(chunk.size(), spilled_ - at),
                               static_cast<off_t>(at));
    if (read <= 0 || !file.Write(std::string_view(chunk.data(), static_cast<size_t>(read))))
      return false;
    at += static_cast<size_t>(read);
  }
  return file.Write(out_) && file.Commit();
}

void PdfObjects::Finish(int root) {
  const size_t xref = Size();
  // Each entry is exactly 20 bytes: ten digits of offset, five of generation, a letter and a
  // two-character line end. /Size counts object 0 too.
  out_ += "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
  for (size_t offset : offsets_) {
    char line[24];
    std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
    out_ += line;
  }
  out_ += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root " + Ref(root) +
          " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
}

std::string Ref(int number) {
  return std::to_string(number) + " 0 R";
}

// Fixed decimals with trailing zeros cut off: 2.5 with three decimals prints 2.500 and gives 2.5,
// and -0.0001 prints -0.000, becomes -0 and then 0.
std::string PdfNumber(double value, int decimals) {
  char text[40];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string number(text);
  number.erase(number.find_last_not_of('0') + 1);
  if (number.back() == '.') number.pop_back();
  return number == "-0" ? "0" : number;
}

// Four uppercase hex digits, so 42 gives 002A.
std::string Hex4(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%04" PRIX32, value);
  return text;
}

}  // namespace pk
