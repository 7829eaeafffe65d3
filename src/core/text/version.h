#pragma once

namespace pk {

// The program's version, 28.00; the companions' messages and version marker use the same major.
inline constexpr int MajorVersion = 28;
inline constexpr int MinorVersion = 0;

}  // namespace pk
