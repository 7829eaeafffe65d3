#include "pdf/system_faces.h"

#include <fontconfig/fontconfig.h>
#include <hb-ot.h>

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

// The face of a font fontconfig found, mapped from its file.
hb_face_t* OpenFont(FcPattern* font) {
  FcChar8* file = nullptr;
  int index = 0;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return nullptr;
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(reinterpret_cast<const char*>(file));
  if (!blob) return nullptr;
  hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(index));
  hb_blob_destroy(blob);
  return face;
}

// A `vert` substitution, which is what a vertical face name stands for.
bool HasVerticalForms(hb_face_t* face) {
  const hb_tag_t vertical[] = {HB_TAG('v', 'e', 'r', 't'), HB_TAG_NONE};
  hb_set_t* lookups = hb_set_create();
  hb_ot_layout_collect_lookups(face, HB_OT_TAG_GSUB, nullptr, nullptr, vertical, lookups);
  const bool has = !hb_set_is_empty(lookups);
  hb_set_destroy(lookups);
  return has;
}

// The installed faces that can set Japanese, as the window's face list reads them.
std::unique_ptr<FcFontSet, FontSetDeleter> JapaneseFonts() {
  Pattern pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_LANG, Utf8("ja"));
  FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, nullptr);
  std::unique_ptr<FcFontSet, FontSetDeleter> fonts(FcFontList(nullptr, pattern.get(), objects));
  FcObjectSetDestroy(objects);
  return fonts;
}

bool HasFamily(FcPattern* font, const std::string& family) {
  FcChar8* name = nullptr;
  for (int k = 0; FcPatternGetString(font, FC_FAMILY, k, &name) == FcResultMatch; ++k)
    if (FcStrCmpIgnoreCase(name, Utf8(family)) == 0) return true;
  return false;
}

}  // namespace

hb_face_t* OpenFamily(const std::string& family) {
  Pattern pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, Utf8(family));
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
  if (!match || !HasFamily(match.get(), family)) return nullptr;
  return OpenFont(match.get());
}

hb_face_t* OpenDefaultFace() {
  const auto fonts = JapaneseFonts();
  if (!fonts) return nullptr;
  // fontconfig lists each family under all its names, so the English ones find these faces.
  for (const char* preferred : {"IPAexMincho", "IPAexGothic"}) {
    for (int k = 0; k < fonts->nfont; ++k) {
      if (!HasFamily(fonts->fonts[k], preferred)) continue;
      hb_face_t* face = OpenFont(fonts->fonts[k]);
      if (face && HasVerticalForms(face)) return face;
      hb_face_destroy(face);
    }
  }
  // Each face with vertical forms by the first name fontconfig gives its family.
  std::map<std::string, FcPattern*> vertical;
  for (int k = 0; k < fonts->nfont; ++k) {
    FcChar8* name = nullptr;
    if (FcPatternGetString(fonts->fonts[k], FC_FAMILY, 0, &name) != FcResultMatch) continue;
    hb_face_t* face = OpenFont(fonts->fonts[k]);
    if (face && HasVerticalForms(face))
      vertical.emplace(reinterpret_cast<const char*>(name), fonts->fonts[k]);
    hb_face_destroy(face);
  }
  return vertical.empty() ? nullptr : OpenFont(vertical.begin()->second);
}

}  // namespace pk
