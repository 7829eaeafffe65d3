/*
 * Cuts a face down to the glyphs a document uses, reads the metrics a PDF font needs, and maps
 * glyphs back to the characters they show. SubsetFace fills a HarfBuzz subset input, turns it into
 * a plan and executes it. It takes widths through the plan's old-to-new glyph map, and the name,
 * ascent, descent and box from the whole face. CharactersOfGlyphs walks the face's character map
 * and does no subsetting.
 */
#include "pdf/face_subset.h"

#include <hb-ot.h>
#include <hb-subset.h>

#include <cmath>
#include <memory>

#include "pdf/deflate.h"
#include "platform/typesetting/shaping_face.h"

namespace pk {
namespace {

// Puts a HarfBuzz destroy function into the pointer's type, so every object held as Owned is
// destroyed on each return path.
template <typename T, void (*Destroy)(T*)>
struct Deleter {
  void operator()(T* p) const { Destroy(p); }
};
template <typename T, void (*Destroy)(T*)>
using Owned = std::unique_ptr<T, Deleter<T, Destroy>>;

// Tables that shape or place glyphs along a line, which the PDF does with its own positions.
constexpr hb_tag_t kLayoutTables[] = {
    HB_TAG('G', 'S', 'U', 'B'), HB_TAG('G', 'P', 'O', 'S'), HB_TAG('G', 'D', 'E', 'F'),
    HB_TAG('B', 'A', 'S', 'E'), HB_TAG('J', 'S', 'T', 'F'), HB_TAG('k', 'e', 'r', 'n'),
    HB_TAG('v', 'h', 'e', 'a'), HB_TAG('v', 'm', 't', 'x'), HB_TAG('V', 'O', 'R', 'G')};

// Font units as rounded thousandths of an em: 512 units of a 2048-unit em give 250.
int Thousandths(double units, double unitsPerEm) {
  return static_cast<int>(std::lround(units * 1000 / unitsPerEm));
}

// The two bytes read as a big-endian signed 16-bit number, as font tables store them: 0xFF 0x38
// gives -200.
int16_t Signed16(const char* bytes) {
  return static_cast<int16_t>(uint16_t(uint8_t(bytes[0])) << 8 | uint8_t(bytes[1]));
}

std::string PostScriptName(hb_face_t* face) {
  char name[128] = {};
  unsigned length = sizeof name;
  hb_ot_name_get_utf8(face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &length, name);
  std::string kept;
  // A PDF name holds no blanks nor delimiters.
  for (const char* c = name; *c; ++c)
    if (*c > ' ' && *c < 127 && std::string_view("()<>[]{}/%#").find(*c) == std::string_view::npos)
      kept += *c;
  return kept.empty() ? "Face" : kept;
}

}  // namespace

std::optional<FaceSubset> SubsetFace(const ShapingFace& face, const std::set<uint32_t>& glyphs) {
  Owned<hb_subset_input_t, hb_subset_input_destroy> input(hb_subset_input_create_or_fail());
  if (!input) return std::nullopt;
  hb_set_t* kept = hb_subset_input_glyph_set(input.get());
  for (uint32_t glyph : glyphs) hb_set_add(kept, glyph);
  hb_set_t* dropped = hb_subset_input_set(input.get(), HB_SUBSET_SETS_DROP_TABLE_TAG);
  for (hb_tag_t tag : kLayoutTables) hb_set_add(dropped, tag);
  hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NO_HINTING);
  Owned<hb_subset_plan_t, hb_subset_plan_destroy> plan(
      hb_subset_plan_create_or_fail(face.Face(), input.get()));
  if (!plan) return std::nullopt;
  Owned<hb_face_t, hb_face_destroy> cut(hb_subset_plan_execute_or_fail(plan.get()));
  if (!cut) return std::nullopt;
  Owned<hb_blob_t, hb_blob_destroy> blob(hb_face_reference_blob(cut.get()));
  unsigned length = 0;
  const char* bytes = hb_blob_get_data(blob.get(), &length);

  FaceSubset subset;
  subset.file = Deflated(bytes, length);
  // An empty result means zlib failed, so the face is given up rather than embedded broken.
  if (subset.file.empty()) return std::nullopt;
  subset.fileLength = length;
  const hb_map_t* newGlyphs = hb_subset_plan_old_to_new_glyph_mapping(plan.get());
  const double unitsPerEm = face.UnitsPerEm();
  for (uint32_t glyph : glyphs) {
    const uint32_t cutGlyph = hb_map_get(newGlyphs, glyph);
    // A glyph the plan did not keep is left out of both maps.
    if (cutGlyph == HB_MAP_VALUE_INVALID) continue;
    subset.glyphs[glyph] = cutGlyph;
    // The advance is measured in the original font by the original glyph, and stored under the
    // subset's glyph.
    subset.widths[cutGlyph] =
        Thousandths(hb_font_get_glyph_h_advance(face.Font(), glyph), unitsPerEm);
  }
  subset.postScriptName = PostScriptName(face.Face());
  subset.ascent = Thousandths(face.Ascent(), unitsPerEm);
  // Negated, so a descent that the face gives as a positive depth below the baseline comes out
  // negative.
  subset.descent = -Thousandths(face.Descent(), unitsPerEm);
  Owned<hb_blob_t, hb_blob_destroy> head(
      hb_face_reference_table(face.Face(), HB_TAG('h', 'e', 'a', 'd')));
  unsigned headLength = 0;
  const char* headBytes = hb_blob_get_data(head.get(), &headLength);
  // The head table keeps xMin, yMin, xMax and yMax as signed 16-bit values at bytes 36 to 43. A
  // shorter table leaves the box at zeros.
  if (headLength >= 44)
    for (size_t k = 0; k < 4; ++k)
      subset.box[k] = Thousandths(Signed16(headBytes + 36 + 2 * k), unitsPerEm);
  return subset;
}

std::map<uint32_t, char32_t> CharactersOfGlyphs(const ShapingFace& face,
                                                const std::set<uint32_t>& glyphs) {
  Owned<hb_set_t, hb_set_destroy> characters(hb_set_create());
  hb_face_collect_unicodes(face.Face(), characters.get());
  std::map<uint32_t, char32_t> read;
  // The set yields characters in ascending order, and emplace keeps the first character found for
  // a glyph, so the lowest one wins.
  for (hb_codepoint_t c = HB_SET_VALUE_INVALID; hb_set_next(characters.get(), &c);) {
    // The CJK radical blocks, U+2E80 to U+2FDF, and the CJK strokes block, U+31C0 to U+31EF.
    const bool radicalOrStroke = (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x31C0 && c <= 0x31EF);
    hb_codepoint_t glyph = 0;
    if (radicalOrStroke || !hb_font_get_nominal_glyph(face.Font(), c, &glyph)) continue;
    if (glyphs.count(glyph)) read.emplace(glyph, c);
  }
  return read;
}

}  // namespace pk
