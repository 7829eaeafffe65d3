#pragma once

#include <cstdint>
#include <set>
#include <unordered_map>
#include <vector>

#include "pdf/pdf_objects.h"

namespace pk {

class ShapingFace;

// One face as a document draws with it. Its glyphs are written under codes of the document's own,
// given in the order they are first drawn, so that a page's content is final once the page is
// done although the face is cut to its glyphs only when the whole document is.
class UsedFace {
 public:
  // The document's face number `index`; `readsBack` and `mute` are the object numbers of its two
  // fonts: one whose glyphs read back as their characters and one that adds nothing to the text.
  UsedFace(const ShapingFace& face, int index, int readsBack, int mute)
      : face_(face), index_(index), readsBack_(readsBack), mute_(mute) {}

  // The code `glyph` is drawn with, given when it is first drawn.
  uint16_t Code(uint32_t glyph, bool readsBack);

  int Index() const { return index_; }
  int ReadsBackFont() const { return readsBack_; }
  int MuteFont() const { return mute_; }

  // Puts the face cut to its glyphs and its two fonts; false when it cannot be cut.
  bool Embed(PdfObjects& objects) const;

 private:
  const ShapingFace& face_;
  int index_, readsBack_, mute_;
  // The glyph of each code, from code 1: code 0 stays the missing glyph's.
  std::vector<uint32_t> glyphs_;
  std::unordered_map<uint32_t, uint16_t> codes_;
  std::set<uint32_t> read_;
};

}  // namespace pk
