#include "pdf/harfbuzz_shaper.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "layout/drawing_surface.h"
#include "pdf/pdf_file.h"

namespace pk {
namespace {

// The face fontconfig sets `family` from, when that family is the one it found.
hb_face_t* OpenFamily(const std::string& family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return nullptr;
  bool same = false;
  FcChar8* name = nullptr;
  for (int k = 0; FcPatternGetString(match, FC_FAMILY, k, &name) == FcResultMatch; ++k)
    same = same || FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0;
  FcChar8* file = nullptr;
  int index = 0;
  hb_face_t* face = nullptr;
  if (same && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    if (hb_blob_t* blob = hb_blob_create_from_file_or_fail(reinterpret_cast<const char*>(file))) {
      face = hb_face_create(blob, static_cast<unsigned>(index));
      hb_blob_destroy(blob);
    }
  }
  FcPatternDestroy(match);
  return face;
}

// Places shaped glyphs, `scale` millimetres a font unit, from the origin of `at`.
void PlaceGlyphs(PdfFile& page, const ShapingFace& face, const ShapedText& shaped, const Affine& at,
                 double scale, GlyphLayer layer) {
  const double em = scale * face.UnitsPerEm();
  for (const ShapedGlyph& glyph : shaped.glyphs) {
    Affine place = at.Translated(glyph.x * scale, glyph.y * scale);
    if (glyph.turned) place = place.Rotated(90);
    page.PlaceGlyph(face, glyph.index, place.Scaled(em, -em), layer);
  }
}

}  // namespace

const ShapingFace* HarfBuzzShaper::FaceFor(TextView face) {
  if (IsVerticalFace(face)) face.remove_prefix(1);
  auto found = faces_.find(Text(face));
  if (found == faces_.end()) {
    hb_face_t* opened = OpenFamily(ToUtf8(face));
    found =
        faces_.emplace(Text(face), opened ? std::make_unique<ShapingFace>(opened) : nullptr).first;
  }
  return found->second.get();
}

const ShapedText& HarfBuzzShaper::Shaped(const ShapingFace& typeface, TextView face,
                                         TextView line) {
  Text key(face);
  key += U'\n';
  key += line;
  if (auto found = texts_.find(key); found != texts_.end()) return found->second;
  ShapedText shaped =
      IsVerticalFace(face) ? ShapeColumn(typeface, line) : ShapeLine(typeface, line);
  return texts_.emplace(std::move(key), std::move(shaped)).first->second;
}

double HarfBuzzShaper::LineLength(TextView face, double points, TextView line) {
  const ShapingFace* typeface = FaceFor(face);
  if (!typeface || line.empty()) return 0;
  return Shaped(*typeface, face, line).length / typeface->UnitsPerEm() * points *
         kMillimetresPerPoint;
}

double HarfBuzzShaper::LineHeight(TextView face, double points) {
  const ShapingFace* typeface = FaceFor(face);
  if (!typeface) return 0;
  return typeface->LineHeight() / typeface->UnitsPerEm() * points * kMillimetresPerPoint;
}

void HarfBuzzShaper::Place(PdfFile& page, const Affine& at, TextView face, double points,
                           TextView line) {
  const ShapingFace* typeface = FaceFor(face);
  if (!typeface || line.empty()) return;
  const ShapedText& shaped = Shaped(*typeface, face, line);
  const double scale = points * kMillimetresPerPoint / typeface->UnitsPerEm();
  if (!IsVerticalFace(face)) {
    PlaceGlyphs(page, *typeface, shaped, at, scale, GlyphLayer::ReadsBack);
    return;
  }
  const double across = LineHeight(face, points);
  const Affine column = at.Translated(-across / 2, 0);
  if (line.size() == 1) {
    PlaceGlyphs(page, *typeface, shaped, column, scale, GlyphLayer::ReadsBack);
    return;
  }
  // A reader of the PDF cannot tell that upright glyphs stand one below the other, so the
  // column's glyphs add nothing to its text; its text runs down it as an unseen line, the wide
  // spaces narrow so that the words of a name stay on one line.
  PlaceGlyphs(page, *typeface, shaped, column, scale, GlyphLayer::Mute);
  Text read(line);
  std::replace(read.begin(), read.end(), U'\u3000', U' ');
  PlaceGlyphs(page, *typeface, Shaped(*typeface, face.substr(1), read),
              column.Rotated(90).Translated(0, -across / 2), scale, GlyphLayer::Unseen);
}

}  // namespace pk
