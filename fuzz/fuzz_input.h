#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/text/text.h"
#include "support/temp_folder.h"

namespace pk {

inline std::string_view Bytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// One folder for the whole run; each input overwrites the files the reader under test opens.
inline const TempFolder& FuzzFolder() {
  static const TempFolder folder;
  return folder;
}

inline std::filesystem::path WriteInput(const std::filesystem::path& name, std::string_view bytes) {
  FuzzFolder().Write(name, bytes);
  return FuzzFolder().path() / name;
}

// The input read as code points, four bytes each, any 32-bit value kept as it is, so the
// converters meet surrogates and values beyond U+10FFFF as well as real text.
inline Text CodePoints(const uint8_t* data, size_t size) {
  Text text;
  for (size_t i = 0; i + 4 <= size; i += 4) {
    text.push_back(static_cast<char32_t>(data[i] | data[i + 1] << 8 | data[i + 2] << 16 |
                                         static_cast<uint32_t>(data[i + 3]) << 24));
  }
  return text;
}

}  // namespace pk
