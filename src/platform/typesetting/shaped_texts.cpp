/*
 * Caches shaped texts by face name and line, shaping only when a key is missing and clearing the
 * whole cache once it holds its limit.
 */
#include "platform/typesetting/shaped_texts.h"

namespace pk {
namespace {

constexpr size_t kMaxShapedTexts = 512;

}  // namespace

const ShapedText& ShapedTexts::Of(const ShapingFace& typeface, TextView face, TextView line,
                                  bool column) {
  // The newline keeps a face name that has none from running into the line.
  Text key(face);
  key += U'\n';
  key += line;
  if (auto found = texts_.find(key); found != texts_.end()) return found->second;
  // Clearing drops every kept text, so a reference from an earlier call must not be used after a
  // call that clears.
  if (texts_.size() >= kMaxShapedTexts) texts_.clear();
  ShapedText shaped = column ? ShapeColumn(typeface, line) : ShapeLine(typeface, line);
  return texts_.emplace(std::move(key), std::move(shaped)).first->second;
}

}  // namespace pk
