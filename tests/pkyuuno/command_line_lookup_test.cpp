#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "support/temp_folder.h"
#include "test_paths.h"

namespace pk {
namespace {

struct Lookup {
  int exitCode = -1;
  QString out;
  QString errors;
};

// The real program started as a script starts it, over the fixture lists, with its data folder
// under `dataHome` (a fresh one when none is given).
Lookup RunLookup(const QString& typed, const QString& listFolder,
                 const std::filesystem::path& dataHome = {}) {
  TempFolder home;
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HOME", QString::fromStdString(home.path().string()));
  environment.insert(
      "XDG_DATA_HOME",
      QString::fromStdString((dataHome.empty() ? home.path() / "data" : dataHome).string()));
  environment.insert("PKTOVARI_SKK_FOLDER", listFolder);
  process.setProcessEnvironment(environment);
  process.start(PKTOVARI_PKYUUNO, {"--lookup", typed});
  if (!process.waitForFinished(30000)) return {};
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

// A file of 3 GB that takes no room on the disk.
void WriteSparseFile(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream{file};
  std::filesystem::resize_file(file, std::uintmax_t{3} << 30);
}

TEST(CommandLineLookup, PrintsEachMatchAndTellsNoneAndNoListApart) {
  const QString lists = PKTOVARI_FIXTURES "/pkyuuno";
  const struct {
    QString typed;
    int exitCode;
    QString out;
  } cases[] = {
      {"9200962", 0, "920-0962 石川県金沢市広坂\n"},
      {"618-0000", 0, "618-0000 京都府乙訓郡大山崎町\n618-0000 大阪府三島郡島本町\n"},
      {"広坂", 0, "920-0962 石川県金沢市広坂\n"},
      {"9999999", 1, ""},
  };
  for (const auto& c : cases) {
    const Lookup run = RunLookup(c.typed, lists);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.typed.toStdString();
    EXPECT_EQ(run.out, c.out) << c.typed.toStdString();
  }
  EXPECT_EQ(RunLookup("9200962", "/nonexistent").exitCode, 2);
}

// A list far larger than any is passed over unread and named, and the search goes on with the
// lists there are: the package's towns stand in for an imported list that large.
TEST(CommandLineLookup, AListTooLargeToBeOneIsNamedAndPassedOver) {
  TempFolder lists;
  std::filesystem::copy_file(PKTOVARI_FIXTURES "/pkyuuno/SKK-JISYO.zipcode",
                             lists.path() / "SKK-JISYO.zipcode");
  const auto offices = lists.path() / "SKK-JISYO.office.zipcode";
  WriteSparseFile(offices);
  TempFolder home;
  // The program's data folder takes the name of the folder the program stands in.
  const auto towns = home.path() / QFileInfo(PKTOVARI_PKYUUNO).dir().dirName().toStdString() /
                     "pkyuuno" / "towns.txt";
  WriteSparseFile(towns);

  const Lookup run =
      RunLookup("9200962", QString::fromStdString(lists.path().string()), home.path());
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_EQ(run.out, "920-0962 石川県金沢市広坂\n");
  for (const auto& file : {towns, offices})
    EXPECT_TRUE(run.errors.contains(
        QStringLiteral("郵便番号データが 64 MB を超えているため読みませんでした: ") +
        QString::fromStdString(file.string())))
        << run.errors.toStdString();

  // With the package's town list that large too, no list is left: it is named for its size, not
  // as missing.
  WriteSparseFile(lists.path() / "SKK-JISYO.zipcode");
  const Lookup none =
      RunLookup("9200962", QString::fromStdString(lists.path().string()), home.path());
  EXPECT_EQ(none.exitCode, 2);
  EXPECT_TRUE(none.out.isEmpty());
  EXPECT_TRUE(
      none.errors.contains(QStringLiteral("64 MB を超えているため読みませんでした: ") +
                           QString::fromStdString((lists.path() / "SKK-JISYO.zipcode").string())))
      << none.errors.toStdString();
  EXPECT_FALSE(none.errors.contains(QStringLiteral("no postal-code list")))
      << none.errors.toStdString();
}

}  // namespace
}  // namespace pk
