#pragma once

#include <hb.h>

namespace pk {

// A face as HarfBuzz shapes it, with the metrics the shaping reads, in font units. It needs no
// Qt, so a program that writes its pages without Qt shapes its texts as the window does.
class ShapingFace {
 public:
  // Takes `face` over.
  explicit ShapingFace(hb_face_t* face) { Adopt(face); }
  ~ShapingFace();
  ShapingFace(const ShapingFace&) = delete;
  ShapingFace& operator=(const ShapingFace&) = delete;

  hb_face_t* Face() const { return face_; }
  // HarfBuzz's font, scaled to font units.
  hb_font_t* Font() const { return font_; }
  double UnitsPerEm() const { return unitsPerEm_; }
  // Above and below the baseline, both positive.
  double Ascent() const { return ascent_; }
  double Descent() const { return descent_; }
  double LineHeight() const { return ascent_ + descent_; }

 protected:
  // For a face that reads its tables from a member of the derived class: adopted once that
  // member exists, with `font` (taken over) made for it in place of HarfBuzz's own.
  ShapingFace() = default;
  void Adopt(hb_face_t* face, hb_font_t* font = nullptr);

 private:
  hb_face_t* face_ = nullptr;
  hb_font_t* font_ = nullptr;
  double unitsPerEm_ = 0;
  double ascent_ = 0;
  double descent_ = 0;
};

}  // namespace pk
