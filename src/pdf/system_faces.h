#pragma once

#include <hb.h>

#include <compare>
#include <optional>
#include <string>

namespace pk {

// Where an installed face is: its file and its number within the file.
struct FaceLocation {
  std::string file;
  int index = 0;
  auto operator<=>(const FaceLocation&) const = default;
};

// The face fontconfig sets `family` from; nothing when it has no family of that name (it would
// offer another in its place).
std::optional<FaceLocation> FamilyFace(const std::string& family);

// The face the window sets a face name in when no such face is installed, as one named in
// settings from another machine: IPAex Mincho, else IPAex Gothic, else the first by name of the
// Japanese faces with vertical forms. Nothing when there is none.
std::optional<FaceLocation> DefaultFace();

// The face mapped from its file; null when it cannot be read.
hb_face_t* OpenFace(const FaceLocation& location);

}  // namespace pk
