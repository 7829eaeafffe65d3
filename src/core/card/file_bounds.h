#pragma once

#include <cstddef>

#include "core/card/sender_file.h"
#include "core/text/line_file.h"

namespace pk {

// The bounds of the files that other programs or the user's hand may have written. Each is far
// above anything this program or its companions write, and far below what would slow a start.

// A field of the window holds at most 32767 characters (its line editor's limit). Stored with
// its marker, each character takes at most four bytes (a comma becomes "#$%&").
inline constexpr size_t kFieldCharacters = 32767;
inline constexpr size_t kStoredFieldBytes = 6 + 4 * kFieldCharacters;

// A line naming a printer, a paper feed entry or a folder.
inline constexpr size_t kNameLineBytes = 4096;

// tovari.ini: 77 lines, a dozen of them fields.
inline constexpr LineBounds kSettingsBounds{2 << 20, kStoredFieldBytes, 77};
// tovariS0.ini and tovariS1.ini: six sender fields and five empty lines.
inline constexpr LineBounds kSenderProfileBounds{1 << 20, kStoredFieldBytes, 6};
// A saved sender file: 13 lines, the six sender fields as they stand.
inline constexpr LineBounds kSavedSenderBounds{1 << 20, kStoredFieldBytes, kSenderFileLines};
// pkprt: the printer and the feed entry, then three empty lines.
inline constexpr LineBounds kPrintSettingsBounds{64 << 10, kNameLineBytes, 2};
// ynoC.sys: a postal code and the one address line it names.
inline constexpr LineBounds kPostalResultBounds{64 << 10, kNameLineBytes, 2};
// pkpath.txt: the address book's folder on its first line.
inline constexpr LineBounds kAddressBookPathBounds{64 << 10, kNameLineBytes, 1};

}  // namespace pk
