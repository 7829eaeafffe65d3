#pragma once

#include <hb.h>

#include <string>

namespace pk {

// The face fontconfig sets `family` from, mapped from its file; null when fontconfig has no
// family of that name (it would offer another in its place).
hb_face_t* OpenFamily(const std::string& family);

// The face the window sets a face name in when no such face is installed, as one named in
// settings from another machine: IPAex Mincho, else IPAex Gothic, else the first by name of the
// Japanese faces with vertical forms. Null when there is none.
hb_face_t* OpenDefaultFace();

}  // namespace pk
