#include "platform/typesetting/glyph_boxes.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/typesetting/mapped_blob.h"

namespace pk {
namespace {

// The start of a glyph's outline: its contour count and its box.
constexpr uint32_t kBoxSize = 10;
// Where the header says whether the glyphs' locations are 16-bit (0) or 32-bit (1) numbers.
constexpr size_t kLocationFormatAt = 50;

hb_user_data_key_t kGlyphBoxesKey;

uint32_t Get16(const char* at) {
  return uint32_t(uint8_t(at[0])) << 8 | uint8_t(at[1]);
}

uint32_t Get32(const char* at) {
  return Get16(at) << 16 | Get16(at + 2);
}

void Put32(char* at, uint32_t value) {
  for (const int shift : {24, 16, 8, 0}) *at++ = char(value >> shift);
}

// A copy of the blob's bytes; the blob is let go.
std::string TakenBytes(hb_blob_t* blob) {
  unsigned length = 0;
  const char* data = hb_blob_get_data(blob, &length);
  std::string bytes(data ? data : "", length);
  hb_blob_destroy(blob);
  return bytes;
}

hb_blob_t* Copied(const std::string& bytes) {
  return hb_blob_create(bytes.data(), unsigned(bytes.size()), HB_MEMORY_MODE_DUPLICATE, nullptr,
                        nullptr);
}

// Where a glyph's outline starts in the face's own outline table.
uint32_t OutlineStart(const char* locations, bool shortLocations, hb_codepoint_t glyph) {
  return shortLocations ? 2 * Get16(locations + 2 * glyph) : Get32(locations + 4 * glyph);
}

// The face's header, glyph locations and outlines, with a box in place of each glyph's outline;
// a box is filled from the file when the glyph first needs it.
class GlyphBoxes {
 public:
  // Takes over `face` and `file`; null, taking nothing, when the face has no TrueType outlines.
  static GlyphBoxes* Read(hb_face_t* face, int file);
  ~GlyphBoxes();
  GlyphBoxes(const GlyphBoxes&) = delete;
  GlyphBoxes& operator=(const GlyphBoxes&) = delete;

  hb_blob_t* Table(hb_tag_t tag) const;
  void Need(hb_codepoint_t glyph);

 private:
  GlyphBoxes() = default;

  hb_face_t* face_ = nullptr;
  int file_ = -1;
  hb_blob_t* locations_ = nullptr;
  bool shortLocations_ = false;
  uint32_t outlineLength_ = 0;
  off_t outlinesInFile_ = 0;
  hb_blob_t* header_ = nullptr;
  hb_blob_t* boxLocations_ = nullptr;
  hb_blob_t* boxes_ = nullptr;
  // The boxes' memory behind `boxes_`, which HarfBuzz only reads and each glyph's first need
  // fills here.
  char* boxBytes_ = nullptr;
  std::vector<bool> read_;
};

GlyphBoxes* GlyphBoxes::Read(hb_face_t* face, int file) {
  std::string header = TakenBytes(hb_face_reference_table(face, HB_TAG('h', 'e', 'a', 'd')));
  if (header.size() < kLocationFormatAt + 2 || Get16(header.data() + kLocationFormatAt) > 1)
    return nullptr;
  const bool shortLocations = Get16(header.data() + kLocationFormatAt) == 0;
  hb_blob_t* locations = hb_face_reference_table(face, HB_TAG('l', 'o', 'c', 'a'));
  const uint32_t entries = hb_blob_get_length(locations) / (shortLocations ? 2 : 4);
  // Every glyph HarfBuzz finds in the face gets room for a box, left zero, which HarfBuzz takes
  // for a glyph with no outline, until the glyph's own is read.
  hb_blob_t* boxes = entries > 1 ? MappedBlob(-1, size_t(entries - 1) * kBoxSize) : nullptr;
  if (!boxes) {
    hb_blob_destroy(locations);
    return nullptr;
  }
  std::string boxLocations(size_t(entries) * 4, '\0');
  for (uint32_t glyph = 0; glyph < entries; ++glyph)
    Put32(&boxLocations[4 * glyph], glyph * kBoxSize);
  header[kLocationFormatAt] = 0;
  header[kLocationFormatAt + 1] = 1;
  hb_blob_t* outlines = hb_face_reference_table(face, HB_TAG('g', 'l', 'y', 'f'));
  hb_blob_t* whole = hb_face_reference_blob(face);

  auto* read = new GlyphBoxes;
  read->face_ = face;
  read->file_ = file;
  read->locations_ = locations;
  read->shortLocations_ = shortLocations;
  read->outlineLength_ = hb_blob_get_length(outlines);
  read->outlinesInFile_ = hb_blob_get_data(outlines, nullptr) - hb_blob_get_data(whole, nullptr);
  read->header_ = Copied(header);
  read->boxLocations_ = Copied(boxLocations);
  read->boxes_ = boxes;
  read->boxBytes_ = const_cast<char*>(hb_blob_get_data(boxes, nullptr));
  read->read_.assign(entries - 1, false);
  hb_blob_destroy(outlines);
  hb_blob_destroy(whole);
  return read;
}

GlyphBoxes::~GlyphBoxes() {
  hb_blob_destroy(boxes_);
  hb_blob_destroy(boxLocations_);
  hb_blob_destroy(header_);
  hb_blob_destroy(locations_);
  hb_face_destroy(face_);
  close(file_);
}

hb_blob_t* GlyphBoxes::Table(hb_tag_t tag) const {
  if (tag == HB_TAG('h', 'e', 'a', 'd')) return hb_blob_reference(header_);
  if (tag == HB_TAG('l', 'o', 'c', 'a')) return hb_blob_reference(boxLocations_);
  if (tag == HB_TAG('g', 'l', 'y', 'f')) return hb_blob_reference(boxes_);
  return hb_face_reference_table(face_, tag);
}

void GlyphBoxes::Need(hb_codepoint_t glyph) {
  if (glyph >= read_.size() || read_[glyph]) return;
  read_[glyph] = true;
  const char* locations = hb_blob_get_data(locations_, nullptr);
  const uint32_t start = OutlineStart(locations, shortLocations_, glyph);
  const uint32_t end = OutlineStart(locations, shortLocations_, glyph + 1);
  // An outline HarfBuzz would find too short or out of the table keeps its zero box; so does one
  // the file cannot give.
  if (start > end || end > outlineLength_ || end - start < kBoxSize) return;
  char* box = boxBytes_ + size_t(glyph) * kBoxSize;
  if (pread(file_, box, kBoxSize, outlinesInFile_ + start) != ssize_t(kBoxSize))
    std::fill_n(box, kBoxSize, '\0');
}

hb_bool_t VerticalOrigin(hb_font_t* font, void* boxes, hb_codepoint_t glyph, hb_position_t* x,
                         hb_position_t* y, void*) {
  static_cast<GlyphBoxes*>(boxes)->Need(glyph);
  return hb_font_get_glyph_v_origin(hb_font_get_parent(font), glyph, x, y);
}

hb_bool_t Extents(hb_font_t* font, void* boxes, hb_codepoint_t glyph, hb_glyph_extents_t* extents,
                  void*) {
  static_cast<GlyphBoxes*>(boxes)->Need(glyph);
  return hb_font_get_glyph_extents(hb_font_get_parent(font), glyph, extents);
}

// Everything else is the parent font's.
hb_font_funcs_t* BoxReadingFuncs() {
  static hb_font_funcs_t* const funcs = [] {
    hb_font_funcs_t* made = hb_font_funcs_create();
    hb_font_funcs_set_glyph_v_origin_func(made, VerticalOrigin, nullptr, nullptr);
    hb_font_funcs_set_glyph_extents_func(made, Extents, nullptr, nullptr);
    hb_font_funcs_make_immutable(made);
    return made;
  }();
  return funcs;
}

}  // namespace

hb_face_t* WithGlyphBoxes(hb_face_t* face, int file) {
  GlyphBoxes* boxes = GlyphBoxes::Read(face, file);
  if (!boxes) {
    close(file);
    return face;
  }
  hb_face_t* boxed = hb_face_create_for_tables(
      [](hb_face_t*, hb_tag_t tag, void* boxes) {
        return static_cast<const GlyphBoxes*>(boxes)->Table(tag);
      },
      boxes, [](void* boxes) { delete static_cast<GlyphBoxes*>(boxes); });
  hb_face_set_user_data(boxed, &kGlyphBoxesKey, boxes, nullptr, false);
  return boxed;
}

hb_font_t* FontReadingGlyphBoxes(hb_face_t* face) {
  hb_font_t* font = hb_font_create(face);
  void* boxes = hb_face_get_user_data(face, &kGlyphBoxesKey);
  if (!boxes) return font;
  hb_font_t* reading = hb_font_create_sub_font(font);
  hb_font_destroy(font);
  hb_font_set_funcs(reading, BoxReadingFuncs(), boxes, nullptr);
  return reading;
}

}  // namespace pk
