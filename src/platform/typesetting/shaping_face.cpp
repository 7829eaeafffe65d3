/*
 * Adopt reads units per em and the horizontal extents; the destructor lets go of the font before
 * the face.
 */
#include "platform/typesetting/shaping_face.h"

namespace pk {

ShapingFace::~ShapingFace() {
  hb_font_destroy(font_);
  hb_face_destroy(face_);
}

void ShapingFace::Adopt(hb_face_t* face, hb_font_t* font) {
  face_ = face;
  font_ = font ? font : hb_font_create(face_);
  unitsPerEm_ = hb_face_get_upem(face_);
  hb_font_extents_t extents{};
  hb_font_get_h_extents(font_, &extents);
  ascent_ = extents.ascender;
  // HarfBuzz gives the descender as negative, so it is negated to keep Descent positive.
  descent_ = -extents.descender;
}

}  // namespace pk
