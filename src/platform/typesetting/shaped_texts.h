#pragma once

#include <unordered_map>

#include "core/text/text.h"
#include "platform/typesetting/text_shaping.h"

namespace pk {

// Texts shaped once and kept by face name and line: the layouts measure every field on every
// redraw, mostly the same texts at one size after another. A card shapes fewer than ten texts,
// a vertical one each line twice, and a batch's cards share few, so a few dozen cards' worth is
// kept and no more, which holds a long batch's memory level.
class ShapedTexts {
 public:
  // `line` shaped with `typeface` as a column or a line, kept under the face name `face`.
  const ShapedText& Of(const ShapingFace& typeface, TextView face, TextView line, bool column);

 private:
  std::unordered_map<Text, ShapedText> texts_;
};

}  // namespace pk
