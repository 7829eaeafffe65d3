#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "pdf/affine.h"
#include "pdf/pdf_objects.h"
#include "pdf/used_face.h"

namespace pk {

class ShapingFace;

// What a placed glyph adds to the page: a picture alone (a glyph of a column, whose text a PDF
// reader could not put in order), a picture that reads back as its character, or its character
// alone, never seen (the text of a column, set as a line down it).
enum class GlyphLayer { Mute, ReadsBack, Unseen };

// A picture as rows of 8-bit red, green, blue and alpha, the alpha not multiplied in, top row
// first and `width` pixels a row with nothing between rows.
struct RgbaPicture {
  int width = 0, height = 0;
  std::span<const uint8_t> pixels;
};

// Whether the picture has pixels and `width` x `height` of them.
bool IsWhole(const RgbaPicture& picture);

// A PDF document of our own, drawn page by page in millimetres from each page's top-left corner
// with y running down, as the layouts draw. A finished page goes into the file's bytes at once,
// compressed (and onto the disk once they are many), so that a batch of thousands of cards holds
// no drawing; each face used is embedded once, cut to its glyphs, when the document is written.
class PdfFile {
 public:
  PdfFile();
  ~PdfFile();
  PdfFile(const PdfFile&) = delete;
  PdfFile& operator=(const PdfFile&) = delete;

  // Ends the page in progress, if any, and begins one `widthMm` x `heightMm`.
  void BeginPage(double widthMm, double heightMm);
  // Ends the page in progress; nothing when there is none.
  void EndPage();
  bool PageBegun() const { return page_ != nullptr; }
  // The pages ended and the one in progress.
  int PageCount() const;

  // The drawing calls need a page begun. `face` must outlive the document.
  // Places `glyph` of `face` with its em square mapped by `at` (an upright em of size s at (x,
  // y) is {s, 0, 0, -s, x, y}: the glyph's y axis runs up).
  void PlaceGlyph(const ShapingFace& face, uint32_t glyph, const Affine& at, GlyphLayer layer);
  void FillRectangle(double x, double y, double width, double height);
  // Places `picture` stretched over the rectangle; false, with nothing drawn, when its pixels
  // are not `width` x `height` of them or the picture is empty.
  bool PlacePicture(const RgbaPicture& picture, double x, double y, double width, double height);

  // Ends the page in progress and writes every page, whole or not at all; false when it could
  // not. A document with no page gets one empty A4 page. Drawing on goes onto a new page.
  bool Write(const std::string& path);

 private:
  struct Page;
  UsedFace& FaceOf(const ShapingFace& face);
  // The number of the picture's image, put into the file the first time it is drawn.
  int ImageOf(const RgbaPicture& picture);

  PdfObjects objects_;
  int catalog_, pageTree_, fonts_;
  std::vector<int> pages_;
  std::unique_ptr<Page> page_;
  std::map<const ShapingFace*, UsedFace> faces_;
  // A picture drawn again, as the stamp on every card of a batch, is stored once: by its
  // compressed bytes, the number of its image.
  std::unordered_map<std::string, int> images_;
};

}  // namespace pk
