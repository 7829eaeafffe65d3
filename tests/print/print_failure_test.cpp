#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "support/render_process.h"
#include "support/temp_folder.h"

namespace pk {
namespace {

// What a folder holds besides `kept`: a print that failed leaves no scratch file behind.
std::vector<std::string> Leftovers(const std::filesystem::path& folder, const std::string& kept) {
  std::vector<std::string> names;
  if (!std::filesystem::is_directory(folder)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename() != kept) names.push_back(entry.path().filename().string());
  return names;
}

// A disk that fills up: files may not grow past 512 bytes, and the limit fails the write instead of
// ending the process.
void SmallDisk() {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{512, 512};
  setrlimit(RLIMIT_FSIZE, &limit);
}

// A PDF that cannot be written, or a printer that does not exist: the renderer says what failed
// and exits 1, and leaves no partial PDF; a PDF that was there before stays as it was.
TEST(PrintFailure, TheRendererSaysWhatFailedAndLeavesNoPartialPdf) {
  TempFolder temp;
  temp.Write("out/old.pdf", "the user's earlier card");
  temp.Write("plain", "a file, not a folder");
  std::filesystem::create_directories(temp.path() / "out/folder.pdf");
  const auto path = [&](const char* name) {
    return QString::fromStdString((temp.path() / name).string());
  };
  const struct {
    QStringList arguments;
    QString says;
    std::function<void()> inChild;
  } cases[] = {
      {{"--format", "pdf", "--out", path("out/folder.pdf")}, path("out/folder.pdf"), {}},
      {{"--format", "pdf", "--out", path("missing/card.pdf")}, path("missing/card.pdf"), {}},
      {{"--format", "pdf", "--out", path("plain/card.pdf")}, path("plain/card.pdf"), {}},
      {{"--format", "pdf", "--out", path("out/old.pdf")}, path("out/old.pdf"), SmallDisk},
      {{"--surface", "printer", "--printer", "pktovari-no-such-queue"},
       "pktovari-no-such-queue",
       {}},
  };
  for (const auto& c : cases) {
    const RenderRun run = RunRender(temp.path() / "data", c.arguments, c.inChild);
    EXPECT_EQ(run.exitCode, 1) << c.says.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("pktovari-render: ")) &&
                run.errors.contains(c.says))
        << run.errors.toStdString();
  }
  EXPECT_EQ(temp.Read("out/old.pdf"), "the user's earlier card");
  EXPECT_TRUE(std::filesystem::is_directory(temp.path() / "out/folder.pdf"));
  EXPECT_TRUE(std::filesystem::is_empty(temp.path() / "out/folder.pdf"));
  EXPECT_EQ(Leftovers(temp.path() / "out", "old.pdf"), std::vector<std::string>{"folder.pdf"});
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "missing"));
}

}  // namespace
}  // namespace pk
