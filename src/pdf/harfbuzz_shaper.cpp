#include "pdf/harfbuzz_shaper.h"

#include <algorithm>

#include "layout/drawing_surface.h"
#include "pdf/pdf_file.h"
#include "pdf/system_faces.h"

namespace pk {
namespace {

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
  if (auto found = byName_.find(Text(face)); found != byName_.end()) return found->second;
  std::optional<FaceLocation> location = FamilyFace(ToUtf8(face));
  if (!location) {
    // A face that is not installed here, as one named in settings from another machine, is
    // set in the default face, as the window sets it.
    if (!defaultLooked_) defaultFace_ = DefaultFace();
    defaultLooked_ = true;
    location = defaultFace_;
  }
  const ShapingFace* typeface = location ? Opened(*location) : nullptr;
  byName_.emplace(Text(face), typeface);
  return typeface;
}

const ShapingFace* HarfBuzzShaper::Opened(const FaceLocation& location) {
  auto found = byFile_.find(location);
  if (found == byFile_.end()) {
    hb_face_t* face = OpenFace(location);
    found = byFile_.emplace(location, face ? std::make_unique<ShapingFace>(face) : nullptr).first;
  }
  return found->second.get();
}

double HarfBuzzShaper::LineLength(TextView face, double points, TextView line) {
  const ShapingFace* typeface = FaceFor(face);
  if (!typeface || line.empty()) return 0;
  return texts_.Of(*typeface, face, line, IsVerticalFace(face)).length / typeface->UnitsPerEm() *
         points * kMillimetresPerPoint;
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
  const ShapedText& shaped = texts_.Of(*typeface, face, line, IsVerticalFace(face));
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
  PlaceGlyphs(page, *typeface, texts_.Of(*typeface, face.substr(1), read, false),
              column.Rotated(90).Translated(0, -across / 2), scale, GlyphLayer::Unseen);
}

}  // namespace pk
