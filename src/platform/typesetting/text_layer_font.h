#pragma once

#include <hb.h>

#include <QByteArray>
#include <QRawFont>
#include <QString>

namespace pk {

// A PDF names each glyph by the lowest character the face maps to it, so a face that sends the
// Kangxi radicals to the ideographs' own glyphs makes 山 read back as ⼭. These rebuild a face,
// with the same glyphs, for drawing into documents.

enum class TextLayer {
  // Every character but the radicals and strokes whose glyph an ideograph also has.
  ReadsBack,
  // No character at all: glyphs drawn with it add nothing to the text layer.
  Mute,
  // The characters of `ReadsBack` over glyphs with no outlines: text that reads back and is never
  // seen, set under glyphs drawn with `Mute`. It keeps no outline, so a document that embeds it
  // beside the mute face does not carry the glyphs twice.
  Unseen,
};

// The face's tables as one font file, with the character map `layer` asks for and with `family`
// as its name.
QByteArray TextLayerFontData(const QRawFont& outlines, hb_face_t* face, const QString& family,
                             TextLayer layer);

// The face of `outlines` rebuilt so, installed once for this run, from the user's cache folder
// when an earlier run kept it there. A null font when it cannot be installed.
QRawFont TextLayerOutlines(const QRawFont& outlines, hb_face_t* face, TextLayer layer);

}  // namespace pk
