#include "core/contacts/vcard.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "core/contacts/contact_address.h"
#include "core/text/charset.h"
#include "core/text/cp932.h"

namespace pk {
namespace {

// The joint names (連名) and their honorifics, which no standard property holds.
constexpr std::string_view kJointName = "X-PKTOVARI-JOINT-NAME";

std::string Upper(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

// A content line after unfolding: its name, its parameters in upper case, its raw value.
struct ContentLine {
  std::string name;
  std::vector<std::string> parameters;
  std::string value;

  // A parameter given bare (2.1: "HOME") or as one of the values of any parameter
  // ("TYPE=HOME,PREF", "ENCODING=QUOTED-PRINTABLE").
  bool Has(std::string_view parameter) const {
    return std::any_of(parameters.begin(), parameters.end(), [&](const std::string& p) {
      std::string_view values = p;
      if (const size_t equals = values.find('='); equals != std::string_view::npos)
        values.remove_prefix(equals + 1);
      while (!values.empty()) {
        const size_t comma = values.find(',');
        if (values.substr(0, comma) == parameter) return true;
        if (comma == std::string_view::npos) break;
        values.remove_prefix(comma + 1);
      }
      return false;
    });
  }
  std::string Charset() const {
    for (const std::string& p : parameters)
      if (p.starts_with("CHARSET=")) return p.substr(8);
    return {};
  }
};

// Hands `take` the physical lines, unfolded: a line that begins with a blank continues the one
// before (3.0, 4.0), and a quoted-printable line that ends in "=" continues on the next (2.1).
// Each line goes once the next shows where it ends, so the file is never held twice over; false
// when `take` stopped the reading.
bool ForEachUnfoldedLine(std::string_view bytes,
                         const std::function<bool(const std::string&)>& take) {
  std::string pending;
  // Where the line's name and parameters end, looked for only in what each piece added.
  size_t colon = std::string::npos;
  bool started = false, softBreak = false;
  const char lineEnd = bytes.find('\n') == std::string_view::npos ? '\r' : '\n';
  for (size_t start = 0; start < bytes.size();) {
    size_t end = bytes.find(lineEnd, start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;
    size_t added = 0;
    if (softBreak && started) {
      pending.pop_back();  // the "=" of the soft break
      added = pending.size();
      pending += line;
    } else if (!line.empty() && (line[0] == ' ' || line[0] == '\t') && started) {
      added = pending.size();
      pending += line.substr(1);
    } else {
      if (started && !take(pending)) return false;
      pending.assign(line);
      colon = std::string::npos;
      started = true;
    }
    if (colon == std::string::npos) colon = pending.find(':', added);
    softBreak = colon != std::string::npos && !pending.empty() && pending.back() == '=' &&
                Upper(pending.substr(0, colon)).find("QUOTED-PRINTABLE") != std::string::npos;
  }
  return !started || take(pending);
}

std::optional<ContentLine> ParseContentLine(const std::string& line) {
  const size_t colon = line.find(':');
  if (colon == std::string::npos) return std::nullopt;
  ContentLine content;
  std::string head = line.substr(0, colon);
  content.value = line.substr(colon + 1);
  size_t semicolon = head.find(';');
  std::string name = head.substr(0, semicolon);
  if (const size_t dot = name.find('.'); dot != std::string::npos) name = name.substr(dot + 1);
  content.name = Upper(name);
  while (semicolon != std::string::npos) {
    const size_t next = head.find(';', semicolon + 1);
    content.parameters.push_back(Upper(head.substr(semicolon + 1, next - semicolon - 1)));
    semicolon = next;
  }
  return content;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string FromQuotedPrintable(std::string_view value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '=' && i + 2 < value.size() && HexValue(value[i + 1]) >= 0 &&
        HexValue(value[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(value[i + 1]) * 16 + HexValue(value[i + 2]));
      i += 2;
    } else {
      out += value[i];
    }
  }
  return out;
}

// The value's text: quoted-printable undone, then read in its character set (code page 932 for
// SHIFT_JIS, and for bytes that are not UTF-8 when no set is named).
Text ValueText(const ContentLine& line) {
  const std::string bytes =
      line.Has("QUOTED-PRINTABLE") ? FromQuotedPrintable(line.value) : line.value;
  const std::string charset = line.Charset();
  const bool cp932 = charset == "SHIFT_JIS" || charset == "SHIFT-JIS" || charset == "SJIS" ||
                     charset == "CP932" || charset == "WINDOWS-31J" ||
                     (charset.empty() && !IsUtf8(bytes));
  return cp932 ? DecodeCp932(bytes) : FromUtf8(bytes);
}

// The value split at unescaped ";" with "\," "\;" "\\" and "\n" undone.
std::vector<Text> Components(TextView value) {
  std::vector<Text> parts(1);
  for (size_t i = 0; i < value.size(); ++i) {
    const char32_t c = value[i];
    if (c == U'\\' && i + 1 < value.size()) {
      const char32_t next = value[++i];
      parts.back() += next == U'n' || next == U'N' ? U'\n' : next;
    } else if (c == U';') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

Text Field(const std::vector<Text>& parts, size_t i) {
  return i < parts.size() ? Trimmed(parts[i]) : Text();
}

// pobox; extended; street; locality; region; code; country — in Japan the region is the
// prefecture and the extended part the building.
Text PostalCodeOf(const std::vector<Text>& adr) {
  return NormalizePostalCode(Field(adr, 5));
}
std::array<Text, 3> AddressOf(const std::vector<Text>& adr) {
  return AddressFromParts(Field(adr, 4), Field(adr, 3), adr.size() > 2 ? adr[2] : Text(),
                          Field(adr, 1));
}

struct CardBuilder {
  ImportedContact contact;
  std::optional<std::vector<Text>> homeAddress, workAddress, otherAddress;

  void Take(const ContentLine& line) {
    const std::vector<Text> parts = Components(ValueText(line));
    const std::string& name = line.name;
    if (name == "N") {
      contact.familyName = Field(parts, 0);
      contact.givenName = Field(parts, 1);
    } else if (name == "FN") {
      contact.fullName = Field(parts, 0);
    } else if (name == "X-PHONETIC-LAST-NAME") {
      contact.familyReading = Field(parts, 0);
    } else if (name == "X-PHONETIC-FIRST-NAME") {
      contact.givenReading = Field(parts, 0);
    } else if (name == "SOUND" && line.Has("X-IRMC-N")) {
      contact.familyReading = Field(parts, 0);
      contact.givenReading = Field(parts, 1);
    } else if (name == "ADR") {
      auto& slot = line.Has("HOME") ? homeAddress : line.Has("WORK") ? workAddress : otherAddress;
      if (!slot) slot = parts;
    } else if (name == "ORG") {
      contact.company = Field(parts, 0);
      contact.department = Field(parts, 1);
    } else if (name == "TITLE") {
      contact.title = Field(parts, 0);
    } else if (name == "TEL") {
      if (contact.phone.empty()) contact.phone = Field(parts, 0);
    } else if (name == "EMAIL") {
      if (contact.email.empty()) contact.email = Field(parts, 0);
    } else if (name == "NOTE") {
      contact.note = Field(parts, 0);
    } else if (name == kJointName) {
      contact.jointNames.emplace_back(Field(parts, 0), Field(parts, 1));
    }
  }

  // The name as far as the card has given it.
  Text Name() const {
    const Text name = PersonName(contact);
    return name.empty() ? contact.company : name;
  }

  ImportedContact Finish() {
    // The card goes home when the card gives a home; the work address stays at hand for it.
    const auto& first = homeAddress ? homeAddress : workAddress ? workAddress : otherAddress;
    if (first) {
      contact.postalCode = PostalCodeOf(*first);
      contact.address = AddressOf(*first);
      contact.addressKind = homeAddress   ? AddressKind::Home
                            : workAddress ? AddressKind::Work
                                          : AddressKind::Unnamed;
    }
    if (homeAddress && workAddress)
      contact.otherAddress =
          OtherAddress{PostalCodeOf(*workAddress), AddressOf(*workAddress), AddressKind::Work};
    // A name given only whole stays whole; given in parts, the parts are the name. A card whose
    // only name is its organisation's is the company's own.
    if (!contact.familyName.empty() || !contact.givenName.empty() ||
        contact.fullName == contact.company)
      contact.fullName.clear();
    return contact;
  }
};

void AppendFolded(std::string& out, const std::string& line) {
  // Fold at 75 octets without splitting a UTF-8 character.
  size_t start = 0, width = 75;
  while (line.size() - start > width) {
    size_t cut = start + width;
    while (cut > start && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    out.append(line, start, cut - start);
    out += "\r\n ";
    start = cut;
    width = 74;
  }
  out.append(line, start);
  out += "\r\n";
}

std::string Escaped(TextView text) {
  std::string out;
  for (char c : ToUtf8(text)) {
    if (c == '\\' || c == ',' || c == ';') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    if (c != '\r') out += c;
  }
  return out;
}

std::string Structured(std::initializer_list<TextView> parts) {
  std::string out;
  bool first = true;
  for (TextView part : parts) {
    if (!first) out += ';';
    out += Escaped(part);
    first = false;
  }
  return out;
}

}  // namespace

VCardResult ParseVCards(std::string_view bytes) {
  if (bytes.size() > kImportFileCap) return ImportTextError::TooLarge;
  if (bytes.find('\0') != std::string_view::npos) return ImportTextError::NotText;
  std::vector<ImportedContact> contacts;
  std::optional<CardBuilder> card;
  std::optional<VCardNested> nested;
  ForEachUnfoldedLine(bytes, [&](const std::string& raw) {
    const auto line = ParseContentLine(raw);
    if (!line) return true;
    const std::string value = Upper(line->value);
    if (line->name == "BEGIN" && value.starts_with("VCARD")) {
      if (card) nested = VCardNested{contacts.size() + 1, card->Name()};
      card.emplace();
    } else if (line->name == "END" && value.starts_with("VCARD")) {
      if (card) contacts.push_back(card->Finish());
      card.reset();
    } else if (card) {
      card->Take(*line);
    }
    return !nested;
  });
  if (nested) return *nested;
  if (contacts.empty()) return VCardError::NoCard;
  return contacts;
}

std::string WriteVCards(const std::vector<ImportedContact>& contacts) {
  std::string out;
  for (const ImportedContact& c : contacts) {
    AppendFolded(out, "BEGIN:VCARD");
    AppendFolded(out, "VERSION:3.0");
    AppendFolded(out, "FN:" + Escaped(PersonName(c).empty() ? c.company : PersonName(c)));
    AppendFolded(out, "N:" + Structured({c.familyName.empty() && c.givenName.empty() ? c.fullName
                                                                                     : c.familyName,
                                         c.givenName, U"", U"", U""}));
    if (const Text reading = FamilyReadingOrWhole(c); !reading.empty())
      AppendFolded(out, "X-PHONETIC-LAST-NAME:" + Escaped(reading));
    if (!c.givenReading.empty())
      AppendFolded(out, "X-PHONETIC-FIRST-NAME:" + Escaped(c.givenReading));
    const char* const adr = c.addressKind == AddressKind::Work   ? "ADR;TYPE=WORK:"
                            : c.addressKind == AddressKind::Home ? "ADR;TYPE=HOME:"
                                                                 : "ADR:";
    AppendFolded(out, adr + Structured({U"", c.address[2], c.address[1], c.address[0], U"",
                                        c.postalCode, U""}));
    if (!c.company.empty() || !c.department.empty())
      AppendFolded(out, "ORG:" + Structured({c.company, c.department}));
    if (!c.title.empty()) AppendFolded(out, "TITLE:" + Escaped(c.title));
    if (!c.phone.empty()) AppendFolded(out, "TEL:" + Escaped(c.phone));
    if (!c.email.empty()) AppendFolded(out, "EMAIL:" + Escaped(c.email));
    if (!c.note.empty()) AppendFolded(out, "NOTE:" + Escaped(c.note));
    for (const auto& [name, honorific] : c.jointNames)
      AppendFolded(out, std::string(kJointName) + ":" + Structured({name, honorific}));
    AppendFolded(out, "END:VCARD");
  }
  return out;
}

}  // namespace pk
