#include "pdf/pdf_file.h"

#include <cinttypes>
#include <cstdio>
#include <map>
#include <set>

#include "core/text/safe_write.h"
#include "pdf/face_subset.h"

namespace pk {
namespace {

constexpr double kPointsPerMm = 72 / 25.4;

// Four decimals place a glyph to a ten-thousandth of a millimetre; the page's scale takes more.
std::string Number(double value, int decimals = 4) {
  char text[40];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string number(text);
  number.erase(number.find_last_not_of('0') + 1);
  if (number.back() == '.') number.pop_back();
  return number == "-0" ? "0" : number;
}

std::string Hex4(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%04" PRIX32, value);
  return text;
}

// A character as UTF-16, four hex digits a unit.
std::string Utf16Hex(char32_t c) {
  if (c < 0x10000) return Hex4(c);
  const uint32_t above = c - 0x10000;
  return Hex4(0xD800 + (above >> 10)) + Hex4(0xDC00 + (above & 0x3FF));
}

// A ToUnicode map; with no characters, a face whose glyphs add nothing to the text.
std::string ToUnicode(const std::map<uint32_t, char32_t>& characters) {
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

// The objects of a file in the making, numbered from 1 as they are added.
class Objects {
 public:
  int Reserve() { return static_cast<int>(offsets_.emplace_back(0), offsets_.size()); }
  void Put(int number, const std::string& body) {
    offsets_[number - 1] = out_.size();
    out_ += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
  }
  void PutStream(int number, const std::string& dictionary, const std::string& bytes) {
    Put(number, "<< " + dictionary + " /Length " + std::to_string(bytes.size()) + " >>\nstream\n" +
                    bytes + "\nendstream");
  }
  std::string Finish(int root) {
    const size_t xref = out_.size();
    out_ += "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t offset : offsets_) {
      char line[24];
      std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
      out_ += line;
    }
    out_ += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root " +
            std::to_string(root) + " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return std::move(out_);
  }

 private:
  std::string out_ = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n";
  std::vector<size_t> offsets_;
};

std::string Ref(int number) {
  return std::to_string(number) + " 0 R";
}

// One face as the page uses it: its glyphs, those that read back, and its cut.
struct UsedFace {
  int index = 0;
  std::set<uint32_t> glyphs;
  std::set<uint32_t> read;
  std::optional<FaceSubset> subset;
};

// Embeds the cut face once, under two fonts: one whose glyphs read back and a mute one.
std::string EmbedFace(Objects& objects, const ShapingFace& face, const UsedFace& used) {
  const FaceSubset& subset = *used.subset;
  const std::string name =
      "/AAAAA" + std::string(1, char('A' + used.index % 26)) + "+" + subset.postScriptName;
  const int file = objects.Reserve(), descriptor = objects.Reserve(), cid = objects.Reserve();
  const int reads = objects.Reserve(), readMap = objects.Reserve();
  const int mute = objects.Reserve(), muteMap = objects.Reserve();
  objects.PutStream(file, "/Filter /FlateDecode /Length1 " + std::to_string(subset.fileLength),
                    subset.file);
  objects.Put(descriptor,
              "<< /Type /FontDescriptor /FontName " + name + " /Flags 4 /FontBBox [" +
                  std::to_string(subset.box[0]) + " " + std::to_string(subset.box[1]) + " " +
                  std::to_string(subset.box[2]) + " " + std::to_string(subset.box[3]) +
                  "] /ItalicAngle 0 /Ascent " + std::to_string(subset.ascent) + " /Descent " +
                  std::to_string(subset.descent) + " /CapHeight " + std::to_string(subset.ascent) +
                  " /StemV 80 /FontFile2 " + Ref(file) + " >>");
  std::string widths;
  for (const auto& [glyph, width] : subset.widths)
    widths += std::to_string(glyph) + " [" + std::to_string(width) + "] ";
  objects.Put(cid, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + name +
                       " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                       " /FontDescriptor " +
                       Ref(descriptor) + " /CIDToGIDMap /Identity /DW 1000 /W [" + widths + "] >>");
  std::map<uint32_t, char32_t> characters;
  for (const auto& [glyph, c] : CharactersOfGlyphs(face, used.read))
    characters.emplace(subset.glyphs.at(glyph), c);
  objects.PutStream(readMap, "", ToUnicode(characters));
  objects.PutStream(muteMap, "", ToUnicode({}));
  const std::string type0 = "<< /Type /Font /Subtype /Type0 /BaseFont " + name +
                            " /Encoding /Identity-H /DescendantFonts [" + Ref(cid) + "]";
  objects.Put(reads, type0 + " /ToUnicode " + Ref(readMap) + " >>");
  objects.Put(mute, type0 + " /ToUnicode " + Ref(muteMap) + " >>");
  const std::string font = "/F" + std::to_string(used.index);
  return font + "R " + Ref(reads) + " " + font + "M " + Ref(mute) + " ";
}

// The faces a page draws with, each with the glyphs it draws and those that read back.
std::map<const ShapingFace*, UsedFace> FacesOf(const Drawn& drawn) {
  std::map<const ShapingFace*, UsedFace> faces;
  for (const auto& item : drawn) {
    if (const auto* glyph = std::get_if<PlacedGlyph>(&item)) {
      UsedFace& used = faces[glyph->face];
      used.glyphs.insert(glyph->glyph);
      if (glyph->layer != GlyphLayer::Mute) used.read.insert(glyph->glyph);
    }
  }
  int index = 0;
  for (auto& entry : faces) entry.second.index = index++;
  return faces;
}

// The page's content stream, drawing in millimetres down from its top-left corner, as the
// layouts draw.
std::string ContentOf(const Drawn& drawn, const std::map<const ShapingFace*, UsedFace>& faces,
                      double heightMm) {
  std::string content = "q " + Number(kPointsPerMm, 8) + " 0 0 " + Number(-kPointsPerMm, 8) +
                        " 0 " + Number(heightMm * kPointsPerMm) + " cm\n";
  std::string font;
  int mode = 0;
  bool inText = false;
  for (const auto& item : drawn) {
    if (const auto* box = std::get_if<FilledRectangle>(&item)) {
      if (inText) content += "ET\n";
      inText = false;
      content += Number(box->x) + " " + Number(box->y) + " " + Number(box->width) + " " +
                 Number(box->height) + " re f\n";
      continue;
    }
    const PlacedGlyph& glyph = std::get<PlacedGlyph>(item);
    const UsedFace& used = faces.at(glyph.face);
    if (!inText) {
      content += "BT\n";
      inText = true;
      font.clear();
    }
    const std::string wanted =
        "/F" + std::to_string(used.index) + (glyph.layer == GlyphLayer::Mute ? "M" : "R");
    if (wanted != font) content += (font = wanted) + " 1 Tf\n";
    // Render mode 3 sets text that is never painted.
    if (const int wantedMode = glyph.layer == GlyphLayer::Unseen ? 3 : 0; wantedMode != mode)
      content += std::to_string(mode = wantedMode) + " Tr\n";
    const Affine& m = glyph.at;
    content += Number(m.a) + " " + Number(m.b) + " " + Number(m.c) + " " + Number(m.d) + " " +
               Number(m.e) + " " + Number(m.f) + " Tm <" +
               Hex4(used.subset->glyphs.at(glyph.glyph)) + "> Tj\n";
  }
  if (inText) content += "ET\n";
  return content + "Q\n";
}

}  // namespace

void PdfFile::PlaceGlyph(const ShapingFace& face, uint32_t glyph, const Affine& at,
                         GlyphLayer layer) {
  drawn_.emplace_back(PlacedGlyph{&face, glyph, at, layer});
}

void PdfFile::FillRectangle(double x, double y, double width, double height) {
  drawn_.emplace_back(FilledRectangle{x, y, width, height});
}

bool PdfFile::Write(const std::string& path, double widthMm, double heightMm) const {
  std::map<const ShapingFace*, UsedFace> faces = FacesOf(drawn_);
  for (auto& [face, used] : faces)
    if (!(used.subset = SubsetFace(*face, used.glyphs))) return false;
  Objects objects;
  const int catalog = objects.Reserve(), pages = objects.Reserve(), page = objects.Reserve();
  const int stream = objects.Reserve();
  std::string fonts;
  for (const auto& [face, used] : faces) fonts += EmbedFace(objects, *face, used);
  objects.PutStream(stream, "", ContentOf(drawn_, faces, heightMm));
  objects.Put(page, "<< /Type /Page /Parent " + Ref(pages) + " /MediaBox [0 0 " +
                        Number(widthMm * kPointsPerMm) + " " + Number(heightMm * kPointsPerMm) +
                        "] /Resources << /Font << " + fonts + ">> >> /Contents " + Ref(stream) +
                        " >>");
  objects.Put(pages, "<< /Type /Pages /Kids [" + Ref(page) + "] /Count 1 >>");
  objects.Put(catalog, "<< /Type /Catalog /Pages " + Ref(pages) + " >>");
  return WriteFileSafely(path, objects.Finish(catalog));
}

}  // namespace pk
