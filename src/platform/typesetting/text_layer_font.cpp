#include "platform/typesetting/text_layer_font.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QMutex>
#include <algorithm>
#include <map>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/text/safe_write.h"
#include "platform/folders.h"

namespace pk {
namespace {

// Every table a TrueType or OpenType face may need to be drawn and shaped; Qt lists no face's
// tables, so they are asked for by name.
constexpr const char* kTables[] = {
    "BASE", "CBDT", "CBLC", "CFF ", "CFF2", "COLR", "CPAL", "EBDT", "EBLC", "EBSC", "GDEF", "GPOS",
    "GSUB", "HVAR", "JSTF", "LTSH", "MATH", "MVAR", "OS/2", "STAT", "SVG ", "VDMX", "VORG", "VVAR",
    "avar", "cvar", "cvt ", "fpgm", "fvar", "gasp", "glyf", "gvar", "hdmx", "head", "hhea", "hmtx",
    "kern", "loca", "maxp", "meta", "post", "prep", "sbix", "vhea", "vmtx"};

// The tables that hold a face's outlines or what hints and colours them.
bool HoldsOutlines(std::string_view tag) {
  static constexpr std::string_view kOutlineTables[] = {
      "CBDT", "CBLC", "CFF ", "CFF2", "COLR", "CPAL", "EBDT", "EBLC", "EBSC", "LTSH", "SVG ",
      "VDMX", "cvar", "cvt ", "fpgm", "glyf", "gvar", "hdmx", "loca", "prep", "sbix"};
  return std::find(std::begin(kOutlineTables), std::end(kOutlineTables), tag) !=
         std::end(kOutlineTables);
}

// CJK Radicals Supplement, Kangxi Radicals and CJK Strokes: characters that faces commonly draw
// with an ideograph's glyph.
bool IsRadicalOrStroke(hb_codepoint_t c) {
  return (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x31C0 && c <= 0x31EF);
}

// The name records that name the family or the face in full.
bool NamesTheFamily(int nameId) {
  return nameId == 1 || nameId == 3 || nameId == 4 || nameId == 16 || nameId == 17 ||
         nameId == 21 || nameId == 22;
}

void Put16(QByteArray& out, uint32_t value) {
  out.append(char(value >> 8)).append(char(value));
}

void Put32(QByteArray& out, uint32_t value) {
  Put16(out, value >> 16);
  Put16(out, value & 0xFFFF);
}

uint32_t Get16(const QByteArray& in, qsizetype at) {
  if (at + 2 > in.size()) return 0;
  return uint32_t(uchar(in[at])) << 8 | uchar(in[at + 1]);
}

uint32_t CheckSum(const QByteArray& table) {
  uint32_t sum = 0;
  for (qsizetype i = 0; i < table.size(); i += 4) {
    uint32_t word = 0;
    for (qsizetype j = 0; j < 4; ++j)
      word = word << 8 | (i + j < table.size() ? uchar(table[i + j]) : 0);
    sum += word;
  }
  return sum;
}

// A character map of one Unicode subtable (format 12).
QByteArray CharacterMap(hb_face_t* face, TextLayer layer) {
  hb_font_t* font = hb_font_create(face);
  hb_set_t* characters = hb_set_create();
  hb_face_collect_unicodes(face, characters);
  std::vector<std::pair<hb_codepoint_t, hb_codepoint_t>> mapped;
  std::map<hb_codepoint_t, int> users;
  for (hb_codepoint_t c = HB_SET_VALUE_INVALID; hb_set_next(characters, &c);) {
    hb_codepoint_t glyph = 0;
    if (!hb_font_get_nominal_glyph(font, c, &glyph) || glyph == 0) continue;
    mapped.emplace_back(c, glyph);
    ++users[glyph];
  }
  hb_set_destroy(characters);
  hb_font_destroy(font);
  std::erase_if(mapped, [&](const auto& entry) {
    return layer == TextLayer::Mute || (IsRadicalOrStroke(entry.first) && users[entry.second] > 1);
  });

  // Runs of characters whose glyphs follow one another.
  std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> groups;
  for (const auto& [c, glyph] : mapped) {
    if (!groups.empty()) {
      auto& [start, end, first] = groups.back();
      if (c == end + 1 && glyph == first + (c - start)) {
        end = c;
        continue;
      }
    }
    groups.emplace_back(c, c, glyph);
  }
  QByteArray table;
  Put16(table, 0);   // version
  Put16(table, 1);   // one subtable
  Put16(table, 3);   // Windows
  Put16(table, 10);  // Unicode, full repertoire
  Put32(table, 12);  // its offset
  Put16(table, 12);  // format
  Put16(table, 0);
  Put32(table, 16 + 12 * uint32_t(groups.size()));
  Put32(table, 0);  // language
  Put32(table, uint32_t(groups.size()));
  for (const auto& [start, end, first] : groups) {
    Put32(table, start);
    Put32(table, end);
    Put32(table, first);
  }
  return table;
}

// The face's name records with the family named `family` (in every language the face named it).
QByteArray NameTable(const QByteArray& original, const QString& family) {
  struct Record {
    uint32_t platform, encoding, language, id;
    QByteArray text;
  };
  std::vector<Record> records;
  const uint32_t count = Get16(original, 2);
  const uint32_t storage = Get16(original, 4);
  for (uint32_t i = 0; i < count; ++i) {
    const qsizetype at = 6 + 12 * qsizetype(i);
    Record record{Get16(original, at),
                  Get16(original, at + 2),
                  Get16(original, at + 4),
                  Get16(original, at + 6),
                  {}};
    const qsizetype length = Get16(original, at + 8);
    const qsizetype offset = storage + Get16(original, at + 10);
    if (NamesTheFamily(int(record.id)) || offset + length > original.size()) continue;
    record.text = original.mid(offset, length);
    records.push_back(record);
  }
  QByteArray utf16;
  for (const QChar c : family) Put16(utf16, c.unicode());
  for (const uint32_t id : {1u, 4u}) records.push_back({3, 1, 0x409, id, utf16});
  std::sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
    return std::tie(a.platform, a.encoding, a.language, a.id) <
           std::tie(b.platform, b.encoding, b.language, b.id);
  });
  QByteArray table;
  QByteArray strings;
  Put16(table, 0);
  Put16(table, uint32_t(records.size()));
  Put16(table, 6 + 12 * uint32_t(records.size()));
  for (const Record& record : records) {
    for (const uint32_t value : {record.platform, record.encoding, record.language, record.id,
                                 uint32_t(record.text.size()), uint32_t(strings.size())})
      Put16(table, value);
    strings += record.text;
  }
  return table + strings;
}

// Every glyph of the face left empty: a glyph table of nothing to draw, locations in the head's
// own format all pointing at its start, and a TrueType profile for a face whose outlines were CFF.
void EmptyOutlines(std::map<QByteArray, QByteArray>& tables) {
  const uint32_t glyphs = Get16(tables["maxp"], 4);
  const bool longOffsets = Get16(tables["head"], 50) == 1;
  tables["loca"] = QByteArray(qsizetype(glyphs + 1) * (longOffsets ? 4 : 2), '\0');
  // Some readers refuse a table of no bytes.
  tables["glyf"] = QByteArray(4, '\0');
  if (Get16(tables["maxp"], 0) >= 1) return;
  QByteArray profile;
  Put32(profile, 0x00010000);
  Put16(profile, glyphs);
  // Points, contours, composite points and contours, then the zones: one, no twilight zone.
  for (int field = 0; field < 13; ++field) Put16(profile, field == 4 ? 1 : 0);
  tables["maxp"] = profile;
}

qsizetype Padded(qsizetype size) {
  return (size + 3) & ~qsizetype(3);
}

// The tables as one font file: the directory, then each table on a four-byte boundary. The file
// is written in place and each table let go of once copied, so a face of several megabytes is
// held twice at most, not four times.
QByteArray FontFile(std::map<QByteArray, QByteArray> tables) {
  const uint32_t count = uint32_t(tables.size());
  uint32_t power = 1;
  uint32_t log2 = 0;
  while (power * 2 <= count) {
    power *= 2;
    ++log2;
  }
  qsizetype offset = 12 + 16 * qsizetype(count);
  qsizetype total = offset;
  for (const auto& entry : tables) total += Padded(entry.second.size());
  QByteArray file;
  file.reserve(total);
  Put32(file, tables.contains("CFF ") ? 0x4F54544F : 0x00010000);
  Put16(file, count);
  Put16(file, power * 16);
  Put16(file, log2);
  Put16(file, count * 16 - power * 16);
  for (const auto& [tag, table] : tables) {
    file += tag;
    Put32(file, CheckSum(table));
    Put32(file, uint32_t(offset));
    Put32(file, uint32_t(table.size()));
    offset += Padded(table.size());
  }
  for (auto& entry : tables) {
    QByteArray table = std::move(entry.second);
    file += table;
    file.append(Padded(table.size()) - table.size(), '\0');
  }
  return file;
}

}  // namespace

QByteArray TextLayerFontData(const QRawFont& outlines, hb_face_t* face, const QString& family,
                             TextLayer layer) {
  std::map<QByteArray, QByteArray> tables;
  for (const char* tag : kTables) {
    if (layer == TextLayer::Unseen && HoldsOutlines(tag)) continue;
    QByteArray table = outlines.fontTable(tag);
    if (!table.isEmpty()) tables.emplace(QByteArray(tag), std::move(table));
  }
  if (!tables.contains("head") || !tables.contains("maxp")) return {};
  if (layer == TextLayer::Unseen) EmptyOutlines(tables);
  tables["cmap"] = CharacterMap(face, layer);
  tables["name"] = NameTable(outlines.fontTable("name"), family);
  return FontFile(std::move(tables));
}

namespace {

// Raise when TextLayerFontData builds other bytes, so that no run takes an older build's file.
constexpr int kCachedFontFormat = 1;

// The name a rebuilt face is kept under: what it is built from, the face's own header (whose
// checksum and dates change with its file) and its glyph count, hashed.
QString CachedFontName(const QRawFont& outlines, TextLayer layer) {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  hash.addData(QByteArray::number(kCachedFontFormat) + ' ' + QByteArray::number(int(layer)));
  hash.addData((outlines.familyName() + u'\n' + outlines.styleName()).toUtf8());
  hash.addData(outlines.fontTable("head"));
  hash.addData(outlines.fontTable("maxp"));
  return QString::fromLatin1(hash.result().toHex().left(16));
}

bool Installed(int id, const QString& family) {
  if (id < 0) return false;
  if (QFontDatabase::applicationFontFamilies(id).contains(family)) return true;
  QFontDatabase::removeApplicationFont(id);
  return false;
}

// Rebuilding a face copies all its tables, most of a short run's work; the rebuilt face is kept
// in the user's cache folder, and a later run installs it from there. A kept file that does not
// install as the face it should be is built again.
int InstallFont(const QRawFont& outlines, hb_face_t* face, const QString& family, TextLayer layer,
                const QString& name) {
  const QString folder = CacheFolder() + QStringLiteral("/text-layer");
  const QString file = folder + u'/' + name + QStringLiteral(".ttf");
  if (QFileInfo::exists(file)) {
    const int id = QFontDatabase::addApplicationFont(file);
    if (Installed(id, family)) return id;
  }
  const QByteArray data = TextLayerFontData(outlines, face, family, layer);
  if (data.isEmpty()) return -1;
  // A face that cannot be kept is still installed for this run.
  if (QDir().mkpath(folder))
    WriteFileSafely(file.toStdString(), std::string_view(data.constData(), data.size()));
  const int id = QFontDatabase::addApplicationFontFromData(data);
  return Installed(id, family) ? id : -1;
}

}  // namespace

QRawFont TextLayerOutlines(const QRawFont& outlines, hb_face_t* face, TextLayer layer) {
  // One installed copy a face for the whole run, whoever draws with it.
  static QMutex lock;
  static std::map<std::pair<QString, TextLayer>, QRawFont> installed;
  const QMutexLocker locked(&lock);
  const auto key = std::pair(outlines.familyName() + u'\n' + outlines.styleName(), layer);
  if (auto found = installed.find(key); found != installed.end()) return found->second;
  const QString name = CachedFontName(outlines, layer);
  const QString family = QStringLiteral("pktovari text layer ") + name;
  QRawFont rebuilt;
  const int id = InstallFont(outlines, face, family, layer, name);
  if (id >= 0) {
    QFont font(family);
    font.setHintingPreference(QFont::PreferNoHinting);
    rebuilt = QRawFont::fromFont(font);
    if (!rebuilt.isValid() || rebuilt.familyName() != family) rebuilt = QRawFont();
  }
  installed.emplace(key, rebuilt);
  return rebuilt;
}

}  // namespace pk
