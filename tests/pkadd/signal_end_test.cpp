// The address book ended from outside, as the desktop session ends it at logout, closes as its
// window does: the record being typed is saved.
#include <gtest/gtest.h>

#include <QProcess>
#include <csignal>
#include <filesystem>

#include "core/book/address_book.h"
#include "pkyuuno/virtual_display.h"
#include "support/temp_folder.h"
#include "test_paths.h"

namespace pk {
namespace {

TEST(KasaneProcess, EndedByASignalItSavesTheRecordBeingTyped) {
  if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
    GTEST_SKIP() << "xdotool is not installed";
  VirtualDisplay display;
  ASSERT_FALSE(display.name().isEmpty()) << "Xvfb did not start";
  TempFolder temp;
  const std::filesystem::path runtime = temp.path() / "run";
  std::filesystem::create_directory(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  const auto put = [&](const char* name, const std::filesystem::path& path) {
    environment.insert(QString::fromLatin1(name), QString::fromStdString(path.string()));
  };
  put("HOME", temp.path() / "home");
  put("XDG_DATA_HOME", temp.path() / "data");
  put("XDG_CONFIG_HOME", temp.path() / "config");
  put("XDG_RUNTIME_DIR", runtime);
  environment.insert(QStringLiteral("DISPLAY"), display.name());
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  QProcess book;
  book.setProcessEnvironment(environment);
  book.start(QStringLiteral(PKTOVARI_PKADD), {});
  ASSERT_TRUE(book.waitForStarted());

  // A new book opens on an empty group with its editor's first field, 〒, taking the keys.
  const QString window = display
                             .Xdotool({QStringLiteral("search"), QStringLiteral("--sync"),
                                       QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                       QStringLiteral("Kasane")})
                             .section(u'\n', 0, 0);
  ASSERT_FALSE(window.isEmpty());
  display.Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
  display.Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"),
                   QStringLiteral("100-0001")});
  // The keys reach the book before the signal does.
  CompanionWorld::WaitUntil([] { return false; }, 500);
  ::kill(static_cast<pid_t>(book.processId()), SIGTERM);
  ASSERT_TRUE(book.waitForFinished(10000));
  EXPECT_EQ(book.exitStatus(), QProcess::NormalExit);

  const std::filesystem::path group =
      temp.path() / "data" / std::filesystem::path(PKTOVARI_PKADD).parent_path().filename() /
      "Kasane" / "Add_Data" / "Gro1";
  const std::vector<Text> files = ListGroupFiles(group);
  ASSERT_EQ(files.size(), 1u) << book.readAllStandardError().toStdString();
  const auto saved = ReadAddressRecord(group, files[0]);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Text1[0], U"100-0001");
}

}  // namespace
}  // namespace pk
