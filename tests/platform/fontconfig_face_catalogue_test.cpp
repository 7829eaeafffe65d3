#include "platform/typesetting/fontconfig_face_catalogue.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <fstream>
#include <iostream>

#include "support/temp_folder.h"

namespace pk {
namespace {

// Both catalogues in this process, under its language and its faces; fontconfig's first, before
// Qt's font database is made. The runs below start it again under others, as Qt makes its
// database once a process.
TEST(FontconfigFaceCatalogue, GivesTheFacesAndTheDefaultQtGivesAndReadsTheListQtKept) {
  TempFolder temp;
  const auto kept = [&](const char* name) {
    return QString::fromStdString((temp.path() / name).string());
  };
  FontconfigFaceCatalogue fontconfig(kept("fontconfig"));
  const QStringList faces = fontconfig.VerticalFaces();
  SystemFaceCatalogue qt(kept("qt"));
  ASSERT_FALSE(qt.VerticalFaces().isEmpty());
  EXPECT_EQ(faces, qt.VerticalFaces());
  EXPECT_EQ(fontconfig.DefaultFace(), qt.DefaultFace());
  std::cout << "faces: " << qt.VerticalFaces().join(u',').toStdString()
            << "\ndefault: " << qt.DefaultFace().toStdString() << std::endl;

  // The same digest of the same families' files, so a list either kept is read by the other.
  const std::string made = temp.Read("qt");
  EXPECT_EQ(temp.Read("fontconfig"), made);
  temp.Write("qt", made.substr(0, made.find('\n') + 1) + faces.last().toStdString() + "\n");
  EXPECT_EQ(FontconfigFaceCatalogue(kept("qt")).VerticalFaces(), QStringList{faces.last()});
}

std::string FaceBytes(const char* path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// `face` with its substitution features tagged `tag` tagged `renamed` instead.
std::string WithFeatureRenamed(std::string face, const char* tag, const char* renamed) {
  const auto u16 = [&](size_t at) {
    return size_t(uint8_t(face[at])) << 8 | uint8_t(face[at + 1]);
  };
  const auto u32 = [&](size_t at) { return u16(at) << 16 | u16(at + 2); };
  for (size_t table = 0; table < u16(4); ++table) {
    const size_t record = 12 + 16 * table;
    if (face.compare(record, 4, "GSUB") != 0) continue;
    const size_t features = u32(record + 8) + u16(u32(record + 8) + 6);
    for (size_t n = 0; n < u16(features); ++n) {
      const size_t at = features + 2 + 6 * n;
      if (face.compare(at, 4, tag) == 0) face.replace(at, 4, renamed);
    }
  }
  return face;
}

struct CatalogueRun {
  QStringList faces;
  QString defaultFace;
};

// The test above in a process of its own under `language`, with the faces `fontconfigFile`
// lists when one is given.
CatalogueRun RunCatalogues(const char* language, const std::string& fontconfigFile) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LANGUAGE", "FC_LANG"})
    environment.remove(QString::fromLatin1(name));
  environment.insert(QStringLiteral("LANG"), QString::fromLatin1(language));
  if (!fontconfigFile.empty())
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), QString::fromStdString(fontconfigFile));
  QProcess run;
  run.setProcessEnvironment(environment);
  run.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=FontconfigFaceCatalogue."
                            "GivesTheFacesAndTheDefaultQtGivesAndReadsTheListQtKept")});
  run.waitForFinished(60000);
  const QString out = QString::fromUtf8(run.readAllStandardOutput());
  EXPECT_EQ(run.exitCode(), 0) << out.toStdString();
  const auto line = [&](const char* name) {
    return QRegularExpression(u'^' + QString::fromLatin1(name) + QStringLiteral(": (.*)$"),
                              QRegularExpression::MultilineOption)
        .match(out)
        .captured(1);
  };
  return {line("faces").split(u',', Qt::SkipEmptyParts), line("default")};
}

// The installed faces, and a folder of three: IPAex Gothic as it is, IPAex Mincho without its
// vertical forms and DejaVu Sans, which has no Japanese, with a feature tagged as vertical forms.
// Both name each face in the language in force, and the default falls to IPAex Gothic where
// IPAex Mincho has no vertical forms.
TEST(FontconfigFaceCatalogue, AgreesWithQtInEitherLanguageAndOnAFolderOfItsOwn) {
  TempFolder temp;
  const std::string mincho = FaceBytes("/usr/share/fonts/opentype/ipaexfont-mincho/ipaexm.ttf");
  const std::string sans = FaceBytes("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  temp.Write("faces/gothic.ttf",
             FaceBytes("/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf"));
  temp.Write("faces/mincho.ttf", WithFeatureRenamed(mincho, "vert", "salt"));
  temp.Write("faces/sans.ttf", WithFeatureRenamed(sans, "aalt", "vert"));
  ASSERT_NE(temp.Read("faces/mincho.ttf"), mincho);
  ASSERT_NE(temp.Read("faces/sans.ttf"), sans);
  temp.Write("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig><dir>" +
                               (temp.path() / "faces").string() + "</dir><cachedir>" +
                               (temp.path() / "cache").string() + "</cachedir></fontconfig>\n");
  const std::string ownFaces = (temp.path() / "fonts.conf").string();
  const struct {
    const char* language;
    std::string fontconfigFile;
    const char* defaultFace;
    std::vector<const char*> faces;  // the whole list, for the test's own folder
  } kCases[] = {
      {"C.UTF-8", "", "IPAexMincho", {}},
      {"ja_JP.UTF-8", "", "IPAex明朝", {}},
      {"C.UTF-8", ownFaces, "IPAexGothic", {"IPAexGothic"}},
      {"ja_JP.UTF-8", ownFaces, "IPAexゴシック", {"IPAexゴシック"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.fontconfigFile);
    const CatalogueRun run = RunCatalogues(c.language, c.fontconfigFile);
    EXPECT_EQ(run.defaultFace.toStdString(), c.defaultFace);
    if (c.fontconfigFile.empty()) continue;
    QStringList faces;
    for (const char* face : c.faces) faces.append(QString::fromUtf8(face));
    EXPECT_EQ(run.faces, faces);
  }
}

}  // namespace
}  // namespace pk
