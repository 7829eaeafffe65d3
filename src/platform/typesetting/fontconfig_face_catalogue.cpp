#include "platform/typesetting/fontconfig_face_catalogue.h"

#include <fontconfig/fontconfig.h>
#include <hb.h>

#include <QHash>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "platform/typesetting/face_files.h"
#include "platform/typesetting/kept_face_list.h"
#include "platform/typesetting/vertical_forms.h"

namespace pk {
namespace {

// A family as Qt's font database holds it: faces named alike whatever their case.
struct Family {
  QString name;  // as the first of its faces spells it
  bool japanese = false;
  QStringList foundries;
  // The face a QFont of the family opens: upright and nearest the regular weight.
  FaceFile plain;
  int plainDistance = INT_MAX;
};

QString StringOf(FcPattern* face, const char* object, int n) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(face, object, n, &value) != FcResultMatch) return {};
  return QString::fromUtf8(reinterpret_cast<const char*>(value));
}

class Families {
 public:
  // Adds a face to `name`'s family as Qt registers it. A face without a foundry joins the
  // family's foundry when it has only one.
  void Add(const QString& name, const QString& foundry, bool japanese, const FaceFile& file,
           int distance) {
    const QString key = name.toCaseFolded();
    auto found = index_.find(key);
    if (found == index_.end()) {
      found = index_.insert(key, families_.size());
      families_.emplace_back().name = name;
    }
    Family& family = families_[*found];
    family.japanese = family.japanese || japanese;
    const bool joins = foundry.isNull() && family.foundries.size() == 1;
    if (!joins && !family.foundries.contains(foundry, Qt::CaseInsensitive))
      family.foundries.append(foundry);
    if (distance < family.plainDistance) {
      family.plain = file;
      family.plainDistance = distance;
    }
  }

  std::vector<Family> Take() { return std::move(families_); }

 private:
  std::vector<Family> families_;
  QHash<QString, size_t> index_;
};

// How far a QFont of the family is from this face: its slant first, then its weight.
int Distance(FcPattern* face) {
  int slant = FC_SLANT_ROMAN;
  int weight = FC_WEIGHT_REGULAR;
  FcPatternGetInteger(face, FC_SLANT, 0, &slant);
  FcPatternGetInteger(face, FC_WEIGHT, 0, &weight);
  return (slant == FC_SLANT_ROMAN ? 0 : 0x1000) + std::abs(FcWeightToOpenType(weight) - 400);
}

// Qt's font database registers each face under its first family name, which fontconfig's list
// gives in the user's language where the face has one, and under each further name in the same
// language that comes with a style of its own (a subfamily such as "DejaVu Sans Condensed");
// further names in other languages are only aliases. The face counts as Japanese when its
// languages take in Japanese.
void AddFace(FcPattern* face, Families& families) {
  const QString name = StringOf(face, FC_FAMILY, 0);
  if (name.isNull()) return;
  FaceFile file;
  FcChar8* path = nullptr;
  if (FcPatternGetString(face, FC_FILE, 0, &path) == FcResultMatch)
    file.path = QByteArray(reinterpret_cast<const char*>(path));
  FcPatternGetInteger(face, FC_INDEX, 0, &file.index);
  FcLangSet* languages = nullptr;
  const bool japanese =
      FcPatternGetLangSet(face, FC_LANG, 0, &languages) == FcResultMatch &&
      FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("ja")) != FcLangDifferentLang;
  FcChar8* foundryValue = nullptr;
  const QString foundry = FcPatternGetString(face, FC_FOUNDRY, 0, &foundryValue) == FcResultMatch
                              ? QString::fromLatin1(reinterpret_cast<const char*>(foundryValue))
                              : QString();
  const int distance = Distance(face);
  families.Add(name, foundry, japanese, file, distance);

  const QString language = StringOf(face, FC_FAMILYLANG, 0);
  const QString style = StringOf(face, FC_STYLE, 0);
  for (int n = 1;; ++n) {
    const QString other = StringOf(face, FC_FAMILY, n);
    if (other.isNull()) break;
    const QString otherLanguage = StringOf(face, FC_FAMILYLANG, n);
    const QString otherStyle = StringOf(face, FC_STYLE, n);
    if ((otherLanguage.isNull() ? language : otherLanguage) == language &&
        (otherStyle.isNull() ? style : otherStyle) != style)
      families.Add(other, foundry, japanese, file, distance);
  }
}

Families ListedFamilies() {
  // The objects Qt's font database lists: fontconfig gives the faces in an order that depends on
  // them, and the order decides a family's spelling.
  FcObjectSet* objects = FcObjectSetBuild(
      FC_FAMILY, FC_STYLE, FC_WEIGHT, FC_SLANT, FC_SPACING, FC_FILE, FC_INDEX, FC_LANG, FC_CHARSET,
      FC_FOUNDRY, FC_SCALABLE, FC_PIXEL_SIZE, FC_WIDTH, FC_FAMILYLANG, FC_CAPABILITY, nullptr);
  FcPattern* all = FcPatternCreate();
  FcFontSet* faces = FcFontList(nullptr, all, objects);
  FcPatternDestroy(all);
  FcObjectSetDestroy(objects);
  Families families;
  for (int i = 0; faces && i < faces->nfont; ++i) AddFace(faces->fonts[i], families);
  if (faces) FcFontSetDestroy(faces);
  return families;
}

bool FileHasVerticalForms(const FaceFile& file) {
  // Mapped, not read: only the substitution table's header is looked at.
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.path.constData());
  if (!blob) return false;
  hb_face_t* face = hb_face_create(blob, unsigned(file.index));
  hb_blob_destroy(blob);
  const bool vertical = HasVerticalForms(face);
  hb_face_destroy(face);
  return vertical;
}

}  // namespace

FontconfigFaceCatalogue::FontconfigFaceCatalogue(QString keptList)
    : keptList_(std::move(keptList)) {}

QStringList FontconfigFaceCatalogue::VerticalFaces() {
  if (faces_) return *faces_;
  std::vector<Family> families = ListedFamilies().Take();
  // Qt lists its families sorted regardless of case, and a family of several foundries once a
  // foundry, as "family [foundry]": a name that opens no face.
  std::sort(families.begin(), families.end(), [](const Family& a, const Family& b) {
    return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
  });
  QStringList japanese;
  QHash<QString, FaceFile> opened;
  for (const Family& family : families) {
    if (!family.japanese) continue;
    for (const QString& foundry : family.foundries) {
      const bool named = family.foundries.size() > 1 && !foundry.isEmpty();
      japanese.append(named ? family.name + QStringLiteral(" [") + foundry + u']' : family.name);
      if (!named) opened.insert(family.name, family.plain);
    }
  }
  faces_ = KeptOrMadeFaceList(keptList_, japanese, [&](const QString& family) {
    const auto face = opened.constFind(family);
    return face != opened.constEnd() && FileHasVerticalForms(*face);
  });
  return *faces_;
}

}  // namespace pk
