#pragma once

#include <hb.h>

namespace pk {

// Whether `face` has forms of its own for vertical columns: a `vert` substitution, the one
// HarfBuzz applies when it shapes a column.
bool HasVerticalForms(hb_face_t* face);

}  // namespace pk
