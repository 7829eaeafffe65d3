#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/contacts/import_text.h"
#include "core/contacts/imported_contact.h"

namespace pk {

enum class VCardError { NoCard };
// A card that begins before the one it stands in has ended: the outer card's number, from 1, and
// its name as far as it was read.
struct VCardNested {
  size_t card = 0;
  Text name;
};
using VCardResult =
    std::variant<std::vector<ImportedContact>, ImportTextError, VCardError, VCardNested>;

// The cards of a vCard file, versions 2.1 (as phones write it: QUOTED-PRINTABLE, CHARSET=
// SHIFT_JIS, bare HOME parameters, soft line breaks), 3.0 and 4.0: folded lines, escaped "\,"
// "\;", N and FN, the readings (X-PHONETIC-LAST-NAME / X-PHONETIC-FIRST-NAME, SOUND;X-IRMC-N),
// ADR in its seven parts with the region as the prefecture (a home address before others), ORG
// with its department, TITLE, TEL, EMAIL, NOTE, and the joint names this program writes. Lines
// end at LF, or at a lone CR in a file without LF. A card inside a card is refused, since its
// lines cannot be told from the outer card's.
VCardResult ParseVCards(std::string_view bytes);

// Version 3.0 cards of the contacts, UTF-8, CR LF, lines folded at 75 octets.
std::string WriteVCards(const std::vector<ImportedContact>& contacts);

}  // namespace pk
