#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/cp932.h"

namespace pk {

// Code page 932 bytes of a text written in this source's UTF-8.
inline std::string Cp932(std::string_view utf8) {
  return EncodeCp932(
      QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toStdU32String());
}

// The lines as a file holds them, each ended by CR LF.
inline std::string CrLfFile(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// A file's lines, split at CR LF; a last piece without its CR LF is kept as a line too.
inline std::vector<std::string> CrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

}  // namespace pk
