#include "pdf/pdf_objects.h"

#include <cinttypes>
#include <cstdio>

namespace pk {

int PdfObjects::Reserve() {
  offsets_.push_back(0);
  return static_cast<int>(offsets_.size());
}

void PdfObjects::Put(int number, std::string_view body) {
  offsets_[number - 1] = out_.size();
  out_.append(std::to_string(number)).append(" 0 obj\n").append(body).append("\nendobj\n");
}

void PdfObjects::PutStream(int number, std::string_view dictionary, std::string_view bytes) {
  offsets_[number - 1] = out_.size();
  out_.append(std::to_string(number))
      .append(" 0 obj\n<< ")
      .append(dictionary)
      .append(" /Length ")
      .append(std::to_string(bytes.size()))
      .append(" >>\nstream\n")
      .append(bytes)
      .append("\nendstream\nendobj\n");
}

void PdfObjects::GoBack(const Mark& mark) {
  out_.resize(mark.bytes);
  offsets_.resize(mark.objects);
}

void PdfObjects::Finish(int root) {
  const size_t xref = out_.size();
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

std::string PdfNumber(double value, int decimals) {
  char text[40];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string number(text);
  number.erase(number.find_last_not_of('0') + 1);
  if (number.back() == '.') number.pop_back();
  return number == "-0" ? "0" : number;
}

std::string Hex4(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%04" PRIX32, value);
  return text;
}

}  // namespace pk
