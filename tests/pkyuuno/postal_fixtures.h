#pragma once

#include <filesystem>
#include <string>

#include "core/postal/postal_store.h"
#include "test_paths.h"

namespace pk {

// The small lists of tests/fixtures/pkyuuno: codes with several towns and a town with two codes,
// businesses, a town that KEN_ALL.CSV splits over two records and a character the code page
// cannot hold ("俱").
inline std::filesystem::path PostalFixture(const char* name) {
  return std::filesystem::path(PKTOVARI_FIXTURES) / "pkyuuno" / name;
}

inline std::string PostalFixtureBytes(const char* name) {
  return ReadPostalList(PostalFixture(name)).bytes;
}

}  // namespace pk
