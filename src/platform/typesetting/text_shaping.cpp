/*
 * Shapes Japanese text with HarfBuzz into glyph indices and positions in font units, either as a
 * column read top to bottom or as a line read left to right. Both public functions call `Shape`,
 * which fills a buffer tagged as Japanese and, for a column, asks for the vertical forms. They
 * then walk the glyphs in buffer order, adding each advance to `length` as they go. In a column, a
 * glyph the face left unchanged may be turned on its side instead of set upright, and then it
 * advances by its horizontal width.
 */
#include "platform/typesetting/text_shaping.h"

#include <hb.h>

#include <array>
#include <memory>

#include "platform/typesetting/glyph_orientation.h"
#include "platform/typesetting/shaping_face.h"

namespace pk {
namespace {

using Buffer = std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)>;

// `vrt2` is not applied unless asked for, and a face may carry only that one.
constexpr std::array<hb_feature_t, 2> kVerticalForms{{
    {HB_TAG('v', 'e', 'r', 't'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('v', 'r', 't', '2'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
}};

// The whole text is both the context and the item, so each glyph's cluster is the index of its
// character in `text`. The direction is set before the guess, which fills in only the properties
// still unset.
Buffer Shape(const ShapingFace& typeface, TextView text, hb_direction_t direction) {
  Buffer buffer(hb_buffer_create(), &hb_buffer_destroy);
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()),
                      static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
  hb_buffer_set_direction(buffer.get(), direction);
  hb_buffer_set_language(buffer.get(), hb_language_from_string("ja", -1));
  hb_buffer_guess_segment_properties(buffer.get());
  const bool vertical = direction == HB_DIRECTION_TTB;
  hb_shape(typeface.Font(), buffer.get(), vertical ? kVerticalForms.data() : nullptr,
           vertical ? kVerticalForms.size() : 0);
  return buffer;
}

}  // namespace

ShapedText ShapeColumn(const ShapingFace& typeface, TextView text) {
  const Buffer buffer = Shape(typeface, text, HB_DIRECTION_TTB);
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
  // A turned glyph's em box straddles the centre line as an upright one does.
  const double turnedBaseline = -(typeface.Ascent() - typeface.Descent()) / 2;

  ShapedText shaped;
  shaped.glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    const uint32_t index = infos[i].codepoint;
    // Clusters index `text` directly because the text was added from offset 0.
    const char32_t c = text[infos[i].cluster];
    hb_codepoint_t own = 0;
    // `own` stays 0 when the face maps no glyph to `c`.
    hb_font_get_nominal_glyph(typeface.Font(), c, &own);
    const double width = hb_font_get_glyph_h_advance(typeface.Font(), index);
    // A glyph other than the character's own is a form the face made for the column.
    if (index == own && TurnsInColumn(c, width < typeface.UnitsPerEm())) {
      shaped.glyphs.push_back({index, turnedBaseline, shaped.length, true});
      shaped.length += width;
    } else {
      // HarfBuzz places the glyph's horizontal origin from the pen, y upwards.
      shaped.glyphs.push_back(
          {index, double(positions[i].x_offset), shaped.length - positions[i].y_offset, false});
      // In a top-to-bottom buffer `y_advance` is negative, so a glyph with an advance of -1000
      // lengthens the column by 1000.
      shaped.length -= positions[i].y_advance;
    }
  }
  return shaped;
}

ShapedText ShapeLine(const ShapingFace& typeface, TextView text) {
  const Buffer buffer = Shape(typeface, text, HB_DIRECTION_LTR);
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);

  ShapedText shaped;
  shaped.glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    // `y` flips HarfBuzz's upward offset into a downward one measured from the line's top, with
    // the baseline at `Ascent()`.
    shaped.glyphs.push_back({infos[i].codepoint, shaped.length + positions[i].x_offset,
                             typeface.Ascent() - positions[i].y_offset, false});
    shaped.length += positions[i].x_advance;
  }
  return shaped;
}

}  // namespace pk
