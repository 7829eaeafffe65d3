#pragma once

#include <map>
#include <memory>
#include <optional>

#include "layout/text_shaper.h"
#include "pdf/affine.h"
#include "pdf/system_faces.h"
#include "platform/typesetting/shaped_texts.h"
#include "platform/typesetting/shaping_face.h"

namespace pk {

class PdfFile;

// Shapes and places text as the renderer's shaper does, with no Qt: the faces are the files
// fontconfig names for the families, mapped into memory, and the glyphs go straight onto a PDF
// page. Columns are shaped with the same code, so measured and placed lengths are the renderer's.
class HarfBuzzShaper : public TextShaper {
 public:
  double LineLength(TextView face, double points, TextView line) override;
  double LineHeight(TextView face, double points) override;

  // Places one line on `page`, whose axes `at` gives in millimetres: a column whose top-right
  // corner is at the origin for a vertical face, else a line whose top-left corner is there. A
  // column carries its text as an unseen line down it, a line its glyphs' own characters.
  void Place(PdfFile& page, const Affine& at, TextView face, double points, TextView line);

 private:
  // The face of a face name, the default face when no such face is installed; null when there
  // is neither.
  const ShapingFace* FaceFor(TextView face);

  // A face opened once for all the names that lead to its file, so that a document embeds it once.
  const ShapingFace* Opened(const FaceLocation& location);

  std::map<Text, const ShapingFace*> byName_;
  std::map<FaceLocation, std::unique_ptr<ShapingFace>> byFile_;
  std::optional<FaceLocation> defaultFace_;
  bool defaultLooked_ = false;
  ShapedTexts texts_;
};

}  // namespace pk
