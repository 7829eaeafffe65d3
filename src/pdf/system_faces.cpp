#include "pdf/system_faces.h"

#include <fontconfig/fontconfig.h>
#include <hb-ot.h>

#include <filesystem>
#include <map>
#include <memory>

namespace pk {
namespace {

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetDeleter {
  void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

const FcChar8* Utf8(const std::string& text) {
  return reinterpret_cast<const FcChar8*>(text.c_str());
}

std::optional<FaceLocation> LocationOf(FcPattern* font) {
  FcChar8* file = nullptr;
  int index = 0;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  // The result is not checked: a font with no index keeps 0, the first face of its file.
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  // The same file is often installed under a second name too, a link to it.
  std::error_code error;
  const std::filesystem::path path = reinterpret_cast<const char*>(file);
  // canonical follows the links, so a face reached under two names resolves to one location; when
  // it fails the path fontconfig gave is kept.
  const std::filesystem::path real = std::filesystem::canonical(path, error);
  return FaceLocation{(error ? path : real).string(), index};
}

// A `vert` substitution, which is what a vertical face name stands for.
bool HasVerticalForms(const FaceLocation& location) {
  hb_face_t* face = OpenFace(location);
  if (!face) return false;
  const hb_tag_t vertical[] = {HB_TAG('v', 'e', 'r', 't'), HB_TAG_NONE};
  hb_set_t* lookups = hb_set_create();
  // Null script and language lists gather vert lookups from every script and language, and any one
  // of them counts.
  hb_ot_layout_collect_lookups(face, HB_OT_TAG_GSUB, nullptr, nullptr, vertical, lookups);
  const bool has = !hb_set_is_empty(lookups);
  hb_set_destroy(lookups);
  hb_face_destroy(face);
  return has;
}

// The installed faces that can set Japanese, as the window's face list reads them.
std::unique_ptr<FcFontSet, FontSetDeleter> JapaneseFonts() {
  Pattern pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_LANG, Utf8("ja"));
  FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
  // Only family, file and index are asked for, which is all that LocationOf and HasFamily read.
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, nullptr);
  std::unique_ptr<FcFontSet, FontSetDeleter> fonts(FcFontList(nullptr, pattern.get(), objects));
  FcObjectSetDestroy(objects);
  return fonts;
}

bool HasFamily(FcPattern* font, const std::string& family) {
  FcChar8* name = nullptr;
  // A font can carry several family names, one per index k; any of them matching, ignoring case,
  // is enough.
  for (int k = 0; FcPatternGetString(font, FC_FAMILY, k, &name) == FcResultMatch; ++k)
    if (FcStrCmpIgnoreCase(name, Utf8(family)) == 0) return true;
  return false;
}

}  // namespace

std::optional<FaceLocation> FamilyFace(const std::string& family) {
  Pattern pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, Utf8(family));
  // These substitutions fill in the defaults fontconfig expects before FcFontMatch scores its
  // candidates.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
  // FcFontMatch returns its closest font even from another family, so the match must carry the
  // asked name.
  if (!match || !HasFamily(match.get(), family)) return std::nullopt;
  return LocationOf(match.get());
}

std::optional<FaceLocation> DefaultFace() {
  const auto fonts = JapaneseFonts();
  if (!fonts) return std::nullopt;
  // fontconfig lists each family under all its names, so the English ones find these faces.
  for (const char* preferred : {"IPAexMincho", "IPAexGothic"})
    for (int k = 0; k < fonts->nfont; ++k)
      if (HasFamily(fonts->fonts[k], preferred))
        if (auto location = LocationOf(fonts->fonts[k]); location && HasVerticalForms(*location))
          return location;
  // Each face with vertical forms by the first name fontconfig gives its family.
  std::map<std::string, FaceLocation> vertical;
  for (int k = 0; k < fonts->nfont; ++k) {
    FcChar8* name = nullptr;
    // A face with no family name is left out.
    if (FcPatternGetString(fonts->fonts[k], FC_FAMILY, 0, &name) != FcResultMatch) continue;
    // emplace keeps the first face listed under a name and ignores later ones.
    if (auto location = LocationOf(fonts->fonts[k]); location && HasVerticalForms(*location))
      vertical.emplace(reinterpret_cast<const char*>(name), *location);
  }
  if (vertical.empty()) return std::nullopt;
  // std::map orders names byte by byte, so begin() is the first name in that order.
  return vertical.begin()->second;
}

hb_face_t* OpenFace(const FaceLocation& location) {
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(location.file.c_str());
  if (!blob) return nullptr;
  hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(location.index));
  // The face holds its own reference to the blob, so releasing this one leaves the face usable.
  hb_blob_destroy(blob);
  return face;
}

}  // namespace pk
