/*
 * Builds a PDF one page at a time: a Page gathers a content stream, and when the page ends it is
 * deflated and handed to PdfObjects with its page dictionary. A run of glyphs opens a text object
 * that stays open until a rectangle, a picture or the page's end closes it. Font and render mode
 * are written again only when they change. Images are stored once for each distinct content. Faces
 * are numbered when first drawn and embedded at Write, which puts the fonts dictionary, page tree
 * and catalog after the pages and then takes them back.
 */
#include "pdf/pdf_file.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "pdf/deflate.h"

namespace pk {
namespace {

constexpr double kPointsPerMm = 72 / 25.4;

}  // namespace

// A 2 x 3 picture needs exactly 24 bytes; a zero width or height is refused even when there are no
// bytes.
bool IsWhole(const RgbaPicture& picture) {
  return picture.width > 0 && picture.height > 0 &&
         picture.pixels.size() == 4 * static_cast<size_t>(picture.width) * picture.height;
}

// The page in progress: its content as drawn so far and the text state that content left.
struct PdfFile::Page {
  double widthMm = 0, heightMm = 0;
  std::string content;
  // True while a BT has no matching ET yet, so glyphs can follow at once and any other drawing
  // closes the text object first.
  bool inText = false;
  // The font and render mode last set on this page, so a repeat is not written again.
  std::string font;
  int mode = 0;
  std::set<int> images;

  void EndText() {
    if (inText) content += "ET\n";
    inText = false;
  }
};

// objects_ is declared before these members, so it already exists when they are set. The first
// three numbers go to the catalog, the page tree and the fonts dictionary, whose bodies only Write
// puts.
PdfFile::PdfFile()
    : catalog_(objects_.Reserve()), pageTree_(objects_.Reserve()), fonts_(objects_.Reserve()) {}

PdfFile::~PdfFile() = default;

void PdfFile::BeginPage(double widthMm, double heightMm) {
  EndPage();
  page_ = std::make_unique<Page>();
  page_->widthMm = widthMm;
  // The matrix below takes (x, y) in millimetres to (2.835 x, 841.89 - 2.835 y) points on a 297 mm
  // high page, so (0, 0) is the top-left corner.
  page_->heightMm = heightMm;
  // The page draws in millimetres down from its top-left corner, as the layouts draw.
  page_->content = "q " + PdfNumber(kPointsPerMm, 8) + " 0 0 " + PdfNumber(-kPointsPerMm, 8) +
                   " 0 " + PdfNumber(heightMm * kPointsPerMm) + " cm\n";
}

void PdfFile::EndPage() {
  if (!page_) return;
  // An open text object is closed before the Q that matches BeginPage's q.
  page_->EndText();
  page_->content += "Q\n";
  const std::string deflated = Deflated(page_->content.data(), page_->content.size());
  const int page = objects_.Reserve(), content = objects_.Reserve();
  // When compression fails, the content is stored as it is, with no filter.
  if (deflated.empty())
    objects_.PutStream(content, "", page_->content);
  else
    objects_.PutStream(content, "/Filter /FlateDecode", deflated);
  std::string images;
  for (int image : page_->images) images += "/Im" + std::to_string(image) + " " + Ref(image) + " ";
  // Every page refers to the one fonts dictionary, whose body Write puts under the number reserved
  // at construction.
  objects_.Put(page, "<< /Type /Page /Parent " + Ref(pageTree_) + " /MediaBox [0 0 " +
                         PdfNumber(page_->widthMm * kPointsPerMm) + " " +
                         PdfNumber(page_->heightMm * kPointsPerMm) + "] /Resources << /Font " +
                         Ref(fonts_) + (images.empty() ? "" : " /XObject << " + images + ">>") +
                         " >> /Contents " + Ref(content) + " >>");
  pages_.push_back(page);
  page_.reset();
  // Once enough bytes have gathered, they move to the scratch file, so a long batch does not keep
  // its finished pages in memory.
  objects_.Spill();
}

int PdfFile::PageCount() const {
  return static_cast<int>(pages_.size()) + (page_ ? 1 : 0);
}

UsedFace& PdfFile::FaceOf(const ShapingFace& face) {
  auto found = faces_.find(&face);
  if (found == faces_.end()) {
    const int index = static_cast<int>(faces_.size());
    // Each face gets two font objects, one whose codes read back as characters and one for mute
    // glyphs. Their numbers are reserved now, so pages can refer to them before the fonts exist.
    const int readsBack = objects_.Reserve(), mute = objects_.Reserve();
    found = faces_
                .emplace(std::piecewise_construct, std::forward_as_tuple(&face),
                         std::forward_as_tuple(face, index, readsBack, mute))
                .first;
  }
  return found->second;
}

void PdfFile::PlaceGlyph(const ShapingFace& face, uint32_t glyph, const Affine& at,
                         GlyphLayer layer) {
  UsedFace& used = FaceOf(face);
  const uint16_t code = used.Code(glyph, layer != GlyphLayer::Mute);
  Page& page = *page_;
  if (!page.inText) {
    page.content += "BT\n";
    page.inText = true;
    // Each new text object sets its font again, so the remembered one is forgotten.
    page.font.clear();
  }
  const std::string font =
      "/F" + std::to_string(used.Index()) + (layer == GlyphLayer::Mute ? "M" : "R");
  // Size 1, because the text matrix below carries the em's whole scale.
  if (font != page.font) page.content += (page.font = font) + " 1 Tf\n";
  // Render mode 3 sets text that is never painted.
  if (const int mode = layer == GlyphLayer::Unseen ? 3 : 0; mode != page.mode)
    page.content += std::to_string(page.mode = mode) + " Tr\n";
  // Each glyph sets the whole text matrix and shows a single two-byte code, so no position depends
  // on the glyph before it.
  page.content += PdfNumber(at.a) + " " + PdfNumber(at.b) + " " + PdfNumber(at.c) + " " +
                  PdfNumber(at.d) + " " + PdfNumber(at.e) + " " + PdfNumber(at.f) + " Tm <" +
                  Hex4(code) + "> Tj\n";
}

void PdfFile::FillRectangle(double x, double y, double width, double height) {
  // Path painting may not happen inside a text object, so an open one is closed first.
  page_->EndText();
  page_->content += PdfNumber(x) + " " + PdfNumber(y) + " " + PdfNumber(width) + " " +
                    PdfNumber(height) + " re f\n";
}

int PdfFile::ImageOf(const RgbaPicture& picture) {
  // Split into an RGB stream and a separate alpha stream, because a PDF image keeps colour and
  // transparency apart.
  const size_t pixels = picture.pixels.size() / 4;
  std::string colour(3 * pixels, '\0'), alpha(pixels, '\0');
  for (size_t k = 0; k < pixels; ++k) {
    for (size_t c = 0; c < 3; ++c) colour[3 * k + c] = static_cast<char>(picture.pixels[4 * k + c]);
    alpha[k] = static_cast<char>(picture.pixels[4 * k + 3]);
  }
  const bool opaque = std::all_of(alpha.begin(), alpha.end(), [](char a) { return a == '\xFF'; });
  const std::string deflatedColour = Deflated(colour.data(), colour.size());
  const std::string deflatedAlpha = opaque ? std::string() : Deflated(alpha.data(), alpha.size());
  // The key holds the size and the length of the colour stream, so two pictures whose colour and
  // alpha bytes join into the same string still get different keys. The key of a 2 x 2 picture
  // begins with 2x2.
  std::string key = std::to_string(picture.width) + "x" + std::to_string(picture.height) + " " +
                    std::to_string(deflatedColour.size()) + " " + deflatedColour + deflatedAlpha;
  if (auto found = images_.find(key); found != images_.end()) return found->second;

  const std::string size = " /Width " + std::to_string(picture.width) + " /Height " +
                           std::to_string(picture.height) + " /BitsPerComponent 8";
  const int image = objects_.Reserve();
  std::string mask;
  if (!opaque) {
    // The alpha goes as a soft mask; the colours stay as they are, not multiplied by it.
    const int softMask = objects_.Reserve();
    objects_.PutStream(
        softMask,
        "/Type /XObject /Subtype /Image /ColorSpace /DeviceGray" + size + " /Filter /FlateDecode",
        deflatedAlpha);
    mask = " /SMask " + Ref(softMask);
  }
  objects_.PutStream(image,
                     "/Type /XObject /Subtype /Image /ColorSpace /DeviceRGB" + size +
                         " /Filter /FlateDecode" + mask,
                     deflatedColour);
  images_.emplace(std::move(key), image);
  return image;
}

bool PdfFile::PlacePicture(const RgbaPicture& picture, double x, double y, double width,
                           double height) {
  if (!IsWhole(picture)) return false;
  const int image = ImageOf(picture);
  Page& page = *page_;
  // For x 10, y 20, width 30 and height 40, the matrix below takes the unit square's top (0, 1) to
  // (10, 20) and its bottom (0, 0) to (10, 60).
  page.EndText();
  page.images.insert(image);
  // An image fills the unit square, its top row at the top: flipped back onto the page's y axis.
  page.content += "q " + PdfNumber(width) + " 0 0 " + PdfNumber(-height) + " " + PdfNumber(x) +
                  " " + PdfNumber(y + height) + " cm /Im" + std::to_string(image) + " Do Q\n";
  return true;
}

bool PdfFile::Write(const std::string& path) {
  if (pages_.empty() && !page_) BeginPage(210, 297);
  EndPage();
  // The faces, the page tree and the trailer go after the pages for this copy only, so that
  // the document can still be drawn on and written again.
  const PdfObjects::Mark pagesDone = objects_.Here();
  std::string fonts;
  for (const auto& [face, used] : faces_) {
    // A face that cannot be embedded takes back everything put since the pages, so no half-made
    // font stays in the document.
    if (!used.Embed(objects_)) {
      objects_.GoBack(pagesDone);
      return false;
    }
    // Each face appears twice in the fonts dictionary, as /F<n>R and /F<n>M, the names PlaceGlyph
    // selects by layer.
    const std::string name = "/F" + std::to_string(used.Index());
    fonts.append(name).append("R ").append(Ref(used.ReadsBackFont())).append(" ");
    fonts.append(name).append("M ").append(Ref(used.MuteFont())).append(" ");
  }
  objects_.Put(fonts_, "<< " + fonts + ">>");
  std::string kids;
  for (int page : pages_) kids.append(Ref(page)).append(" ");
  objects_.Put(pageTree_, "<< /Type /Pages /Kids [" + kids + "] /Count " +
                              std::to_string(pages_.size()) + " >>");
  objects_.Put(catalog_, "<< /Type /Catalog /Pages " + Ref(pageTree_) + " >>");
  objects_.Finish(catalog_);
  const bool written = objects_.Save(path);
  // The tail is taken back even after a failed save, so a later Write starts again from the pages.
  objects_.GoBack(pagesDone);
  return written;
}

}  // namespace pk
