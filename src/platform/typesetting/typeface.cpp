#include "platform/typesetting/typeface.h"

#include <QFont>
#include <cmath>

#include "platform/typesetting/glyph_boxes.h"
#include "platform/typesetting/mapped_face.h"
#include "platform/typesetting/vertical_forms.h"

namespace pk {
namespace {

// Hands HarfBuzz one table of the face; the blob keeps Qt's copy alive.
hb_blob_t* ReferenceTable(hb_face_t*, hb_tag_t tag, void* outlines) {
  const char name[] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag), 0};
  auto* bytes = new QByteArray(static_cast<const QRawFont*>(outlines)->fontTable(name));
  if (bytes->isEmpty()) {
    delete bytes;
    return nullptr;
  }
  return hb_blob_create(bytes->constData(), static_cast<unsigned>(bytes->size()),
                        HB_MEMORY_MODE_READONLY, bytes,
                        [](void* data) { delete static_cast<QByteArray*>(data); });
}

// Cached sizes are told apart to 1/64 pixel, the precision of the rasteriser.
constexpr double kSizeSteps = 64;
constexpr size_t kMaxSizes = 64;

}  // namespace

std::unique_ptr<Typeface> Typeface::Open(const QString& family) {
  QFont font(family);
  // Unhinted outlines keep the drawn glyphs on the design positions the shaping gives.
  font.setHintingPreference(QFont::PreferNoHinting);
  const QRawFont outlines = QRawFont::fromFont(font);
  if (!outlines.isValid() || outlines.familyName().compare(family, Qt::CaseInsensitive) != 0) {
    return nullptr;
  }
  std::unique_ptr<Typeface> typeface(new Typeface(outlines, MappedFace(family, outlines)));
  if (hb_face_get_glyph_count(typeface->Face()) == 0) return nullptr;
  return typeface;
}

Typeface::Typeface(const QRawFont& outlines, hb_face_t* mapped) : outlines_(outlines) {
  hb_face_t* face =
      mapped ? mapped : hb_face_create_for_tables(ReferenceTable, &outlines_, nullptr);
  Adopt(face, FontReadingGlyphBoxes(face));
}

bool Typeface::HasVerticalForms() const {
  return pk::HasVerticalForms(Face());
}

namespace {

const QRawFont& Sized(const QRawFont& outlines, double pixelSize, std::map<int, QRawFont>& sizes) {
  const int key = static_cast<int>(std::lround(pixelSize * kSizeSteps));
  if (auto found = sizes.find(key); found != sizes.end()) return found->second;
  if (sizes.size() >= kMaxSizes) sizes.clear();
  QRawFont sized = outlines;
  sized.setPixelSize(key / kSizeSteps);
  return sizes.emplace(key, sized).first->second;
}

}  // namespace

const QRawFont& Typeface::AtPixelSize(double pixelSize) {
  return Sized(outlines_, pixelSize, sizes_);
}

const QRawFont& Typeface::ForDocumentAtPixelSize(double pixelSize, TextLayer layer) {
  Rebuilt& rebuilt = documentFaces_[layer];
  if (!rebuilt.opened) {
    rebuilt.outlines = TextLayerOutlines(outlines_, Face(), layer);
    rebuilt.opened = true;
  }
  // Without the rebuilt face the document still gets the right picture.
  if (!rebuilt.outlines.isValid()) return AtPixelSize(pixelSize);
  return Sized(rebuilt.outlines, pixelSize, rebuilt.sizes);
}

}  // namespace pk
