#include "pdf/used_face.h"

#include <map>

#include "pdf/deflate.h"
#include "pdf/face_subset.h"

namespace pk {
namespace {

// A character as UTF-16, four hex digits a unit.
std::string Utf16Hex(char32_t c) {
  if (c < 0x10000) return Hex4(c);
  const uint32_t above = c - 0x10000;
  return Hex4(0xD800 + (above >> 10)) + Hex4(0xDC00 + (above & 0x3FF));
}

// A ToUnicode map by code; with no characters, a font whose glyphs add nothing to the text.
std::string ToUnicode(const std::map<uint16_t, char32_t>& characters) {
  std::string map =
      "/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def /CMapType 2 def\n"
      "1 begincodespacerange <0000> <FFFF> endcodespacerange\n";
  auto next = characters.begin();
  while (next != characters.end()) {
    std::string block;
    int count = 0;
    // A map's blocks hold a hundred entries at most.
    for (; next != characters.end() && count < 100; ++next, ++count)
      block.append("<")
          .append(Hex4(next->first))
          .append("> <")
          .append(Utf16Hex(next->second))
          .append(">\n");
    map += std::to_string(count) + " beginbfchar\n" + block + "endbfchar\n";
  }
  if (characters.empty()) map += "1 beginbfrange <0000> <0000> <0000> endbfrange\n";
  return map + "endcmap CMapName currentdict /CMap defineresource pop end end\n";
}

// A subset face's name begins with six capitals of its own, taken from its glyphs: a tool that
// merges documents takes two subsets of one face under the same name for the same font.
std::string SubsetTag(const std::vector<uint32_t>& glyphs) {
  uint64_t hash = 14695981039346656037u;  // FNV-1a
  for (const uint32_t glyph : glyphs)
    for (int shift = 0; shift < 32; shift += 8) {
      hash ^= (glyph >> shift) & 0xFF;
      hash *= 1099511628211u;
    }
  std::string tag(6, 'A');
  for (char& letter : tag) {
    letter = static_cast<char>('A' + hash % 26);
    hash /= 26;
  }
  return tag;
}

}  // namespace

uint16_t UsedFace::Code(uint32_t glyph, bool readsBack) {
  if (readsBack) read_.insert(glyph);
  if (auto found = codes_.find(glyph); found != codes_.end()) return found->second;
  // Two bytes a code; a face with more glyphs than that has none a card draws.
  if (glyphs_.size() >= 0xFFFF) return 0;
  glyphs_.push_back(glyph);
  const auto code = static_cast<uint16_t>(glyphs_.size());
  codes_.emplace(glyph, code);
  return code;
}

bool UsedFace::Embed(PdfObjects& objects) const {
  const std::optional<FaceSubset> subset =
      SubsetFace(face_, std::set<uint32_t>(glyphs_.begin(), glyphs_.end()));
  if (!subset) return false;
  std::string name(1, '/');
  name.append(SubsetTag(glyphs_)).append(1, '+').append(subset->postScriptName);
  const int file = objects.Reserve(), descriptor = objects.Reserve(), cid = objects.Reserve();
  const int toGlyphs = objects.Reserve(), readMap = objects.Reserve(), muteMap = objects.Reserve();
  objects.PutStream(file, "/Filter /FlateDecode /Length1 " + std::to_string(subset->fileLength),
                    subset->file);
  objects.Put(descriptor,
              "<< /Type /FontDescriptor /FontName " + name + " /Flags 4 /FontBBox [" +
                  std::to_string(subset->box[0]) + " " + std::to_string(subset->box[1]) + " " +
                  std::to_string(subset->box[2]) + " " + std::to_string(subset->box[3]) +
                  "] /ItalicAngle 0 /Ascent " + std::to_string(subset->ascent) + " /Descent " +
                  std::to_string(subset->descent) + " /CapHeight " +
                  std::to_string(subset->ascent) + " /StemV 80 /FontFile2 " + Ref(file) + " >>");
  // Each code's glyph in the cut face, two bytes a code, and its width.
  std::string cutGlyphs(2 * (glyphs_.size() + 1), '\0');
  std::string widths;
  for (size_t code = 1; code <= glyphs_.size(); ++code) {
    const auto cut = subset->glyphs.find(glyphs_[code - 1]);
    const uint32_t cutGlyph = cut == subset->glyphs.end() ? 0 : cut->second;
    cutGlyphs[2 * code] = static_cast<char>(cutGlyph >> 8);
    cutGlyphs[2 * code + 1] = static_cast<char>(cutGlyph & 0xFF);
    const auto width = subset->widths.find(cutGlyph);
    widths += std::to_string(width == subset->widths.end() ? 0 : width->second) + " ";
  }
  const std::string deflatedGlyphs = Deflated(cutGlyphs.data(), cutGlyphs.size());
  if (deflatedGlyphs.empty()) return false;
  objects.PutStream(toGlyphs, "/Filter /FlateDecode", deflatedGlyphs);
  objects.Put(cid, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + name +
                       " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                       " /FontDescriptor " +
                       Ref(descriptor) + " /CIDToGIDMap " + Ref(toGlyphs) + " /DW 1000 /W [1 [" +
                       widths + "]] >>");
  std::map<uint16_t, char32_t> characters;
  for (const auto& [glyph, c] : CharactersOfGlyphs(face_, read_))
    characters.emplace(codes_.at(glyph), c);
  objects.PutStream(readMap, "", ToUnicode(characters));
  objects.PutStream(muteMap, "", ToUnicode({}));
  const std::string type0 = "<< /Type /Font /Subtype /Type0 /BaseFont " + name +
                            " /Encoding /Identity-H /DescendantFonts [" + Ref(cid) + "]";
  objects.Put(readsBack_, type0 + " /ToUnicode " + Ref(readMap) + " >>");
  objects.Put(mute_, type0 + " /ToUnicode " + Ref(muteMap) + " >>");
  return true;
}

}  // namespace pk
