#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace pk {

class ShapingFace;

// The glyphs a document uses of one face, as a font file of their own: HarfBuzz's subsetter
// keeps their outlines and horizontal metrics and drops the layout tables, which a page of
// placed glyphs does not need, and the hinting, as the renderer's PDF does.
struct FaceSubset {
  std::string file;  // the TrueType file, deflated
  size_t fileLength = 0;
  // The subset's glyph for each glyph of the face.
  std::map<uint32_t, uint32_t> glyphs;
  // Advance widths in thousandths of an em, by the subset's glyph.
  std::map<uint32_t, int> widths;
  std::string postScriptName;
  int ascent = 0, descent = 0;  // thousandths of an em, the descent negative
  int box[4] = {0, 0, 0, 0};    // the face's bounding box, likewise
};

// Nothing when the subsetter refuses the face (one without outlines it can cut).
std::optional<FaceSubset> SubsetFace(const ShapingFace& face, const std::set<uint32_t>& glyphs);

// The lowest character the face maps to each of `glyphs`, leaving out the radicals and strokes
// whose glyphs the ideographs share, so that 山 reads back as 山 and not as the radical ⼭.
std::map<uint32_t, char32_t> CharactersOfGlyphs(const ShapingFace& face,
                                                const std::set<uint32_t>& glyphs);

}  // namespace pk
