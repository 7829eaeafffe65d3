#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <fstream>
#include <set>

#include "support/stored_lines.h"
#include "support/temp_folder.h"
#include "test_paths.h"

namespace pk {
namespace {

namespace fs = std::filesystem;

// One run of a program over a world: its arguments, and whether it is a window, which runs until
// it listens for key messages and is then ended by a signal, as a desktop session ends it. The
// postal-code search and the text-image tool write only on the user's word.
struct ProgramRun {
  const char* program;
  std::vector<std::string> arguments;
  bool window = false;
};

// A user's folders under one root, with what the runs read: an older version's settings for the
// window to copy, and an address book handed over for the renderer.
struct World {
  explicit World(const fs::path& root) : root(root) {
    for (const char* folder : {"home", "data", "config", "cache"})
      fs::create_directories(root / folder);
    fs::create_directories(root / "run");
    fs::permissions(root / "run", fs::perms::owner_all);
    const auto write = [&](const fs::path& name, const std::string& bytes) {
      fs::create_directories((root / name).parent_path());
      std::ofstream(root / name, std::ios::binary) << bytes;
    };
    for (const char* file : {"tovari.ini", "tovariS0.ini", "tovariS1.ini"})
      write(fs::path("data/pktovari27") / file, "Ver. 27.00     \r\n");
    write("data/pktovari28/add28L.ini", "");
    write("data/pktovari28/add5.sys", CrLfFile({"1", "1"}));
    write("book/Add_Data/Gro1/■00001", CrLfFile({"100-0005", Cp932("東京都千代田区丸の内1-1-1"), "",
                                                 "", Cp932("山田 太郎"), "", "[TextEnd]", "", ""}));
  }

  QProcessEnvironment Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const auto set = [&](const char* name, const fs::path& path) {
      environment.insert(QString::fromLatin1(name), QString::fromStdString(path.string()));
    };
    set("HOME", root / "home");
    set("XDG_DATA_HOME", root / "data");
    set("XDG_CONFIG_HOME", root / "config");
    set("XDG_CACHE_HOME", root / "cache");
    set("XDG_RUNTIME_DIR", root / "run");
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
  }

  std::vector<ProgramRun> Runs() const {
    const std::string book = (root / "book").string(), home = (root / "home").string();
    return {
        {PKTOVARI_WINDOW, {}, true},
        {PKTOVARI_PKADD, {}, true},
        {PKTOVARI_PKYUUNO, {"--lookup", "1000005"}},
        {PKTOVARI_RENDER,
         {"--hand-over", "--address-book", book, "--format", "pdf", "--batch", "all", "--out",
          home + "/batch.pdf", "--direction", "0"}},
        {PKTOVARI_RENDER,
         {"--hand-over", "--address-book", book, "--format", "pdf", "--page", "card", "--out",
          home + "/card.pdf", "--direction", "1"}},
        {PKTOVARI_RENDER, {"--format", "png", "--out", home + "/card.png"}},
        {PKTOVARI_RENDER, {"--format", "svg", "--out", home + "/card.svg"}},
    };
  }

  // Whether a window program listens for key messages: a socket stands in the runtime folder.
  bool Listening() const {
    std::error_code error;
    for (fs::recursive_directory_iterator entry(root / "run", error), end; !error && entry != end;
         entry.increment(error))
      if (entry->is_socket(error)) return true;
    return false;
  }

  // Runs each program in turn, each under `wrapper` (a tracer) when one is given.
  void RunAll(const QStringList& wrapper = {}) const {
    for (const ProgramRun& run : Runs()) {
      SCOPED_TRACE(run.program);
      QStringList arguments = wrapper;
      arguments << QString::fromLatin1(run.program);
      for (const std::string& argument : run.arguments)
        arguments << QString::fromStdString(argument);
      QProcess process;
      process.setProcessEnvironment(Environment());
      process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
      process.setStandardOutputFile(QProcess::nullDevice());
      const QString program = arguments.takeFirst();
      process.start(program, arguments);
      ASSERT_TRUE(process.waitForStarted(10000));
      if (run.window) {
        // A window's socket goes when it ends; one that never listens is ended all the same.
        for (int waited = 0; waited < 200 && !Listening(); ++waited) QThread::msleep(100);
        QThread::msleep(300);
        // Under a tracer the signal goes to the program: the tracer would let it go on untraced.
        if (wrapper.isEmpty())
          ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        else
          EndTraced(run.program);
      }
      EXPECT_TRUE(process.waitForFinished(30000)) << "still running after 30 s";
      if (process.state() != QProcess::NotRunning) process.kill(), process.waitForFinished();
      fs::remove_all(root / "run" / "pelkora-keys");
    }
  }

  // Ends the program a tracer started for this world, found through /proc by its file and its
  // runtime folder.
  void EndTraced(const char* program) const {
    const std::string mark = "XDG_RUNTIME_DIR=" + (root / "run").string() + '\0';
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
      const std::string pid = entry.path().filename().string();
      if (pid.find_first_not_of("0123456789") != std::string::npos ||
          fs::read_symlink(entry.path() / "exe", error) != fs::path(program))
        continue;
      std::ifstream file(entry.path() / "environ", std::ios::binary);
      const std::string environ(std::istreambuf_iterator<char>(file), {});
      if (environ.find(mark) != std::string::npos) ::kill(std::stoi(pid), SIGTERM);
    }
  }

  fs::path root;
};

// The bytes of a string as strace -xx shows them: "\x2f\x74...".
std::string Unescaped(const std::string& shown) {
  std::string bytes;
  for (size_t k = 0; k + 4 <= shown.size(); k += 4)
    bytes += static_cast<char>(std::stoi(shown.substr(k + 2, 2), nullptr, 16));
  return bytes;
}

// The names the traced programs wrote under the world's root: every file opened for writing or
// renamed or linked into place. Files created with O_EXCL are left out, as are the runtime
// folder's sockets and locks: their names are new each time, so no link can wait at them.
std::set<fs::path> NamesWritten(const fs::path& traces, const fs::path& root) {
  static const QRegularExpression call(QStringLiteral(
      R"(^(?:\d+\s+)?(open|openat|creat|rename|renameat|renameat2|link|linkat)\((.*)\)\s+=\s+(-?\d+))"));
  static const QRegularExpression quoted(QStringLiteral(R"re("((?:\\x[0-9a-f]{2})*)")re"));
  std::set<fs::path> names;
  for (const auto& entry : fs::directory_iterator(traces)) {
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) {
      const QRegularExpressionMatch match = call.match(QString::fromStdString(line));
      if (!match.hasMatch() || match.captured(3).toLong() < 0) continue;
      const std::string name = match.captured(1).toStdString();
      const std::string arguments = match.captured(2).toStdString();
      std::vector<std::string> paths;
      for (const QRegularExpressionMatch& path : quoted.globalMatch(match.captured(2)))
        paths.push_back(Unescaped(path.captured(1).toStdString()));
      const bool opens = name.starts_with("open") || name == "creat";
      if (paths.empty() || (!opens && paths.size() < 2)) continue;
      if (opens && (arguments.find("O_EXCL") != std::string::npos ||
                    (name != "creat" && arguments.find("O_WRONLY") == std::string::npos &&
                     arguments.find("O_RDWR") == std::string::npos &&
                     arguments.find("O_CREAT") == std::string::npos)))
        continue;
      const fs::path written = opens ? paths.front() : paths.back();
      const auto relative = written.lexically_relative(root);
      if (!written.is_absolute() || relative.empty() || *relative.begin() == ".." ||
          *relative.begin() == "run")
        continue;
      names.insert(relative);
    }
  }
  return names;
}

// Every name the programs write, found by tracing them through a start and end of each window
// and the renderer's documents, gets a link planted at it in a fresh world: half to a file of
// the user's elsewhere, half to a name where nothing stands. The same runs again leave the
// user's files as they were and make none of the missing ones.
TEST(PlantedLinks, NoProgramWritesThroughALinkAtAnyNameItWrites) {
  const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
  if (strace.isEmpty()) GTEST_SKIP() << "strace is not installed";
  TempFolder temp;
  const World traced(temp.path() / "traced");
  fs::create_directories(temp.path() / "traces");
  traced.RunAll(
      {strace, QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-xx"),
       QStringLiteral("-s"), QStringLiteral("4096"), QStringLiteral("-ff"), QStringLiteral("-e"),
       QStringLiteral("trace=open,openat,creat,rename,renameat,renameat2,link,linkat"),
       QStringLiteral("-o"), QString::fromStdString((temp.path() / "traces" / "t").string())});
  const std::set<fs::path> names = NamesWritten(temp.path() / "traces", traced.root);
  std::string found;
  for (const fs::path& name : names) found += "\n  " + name.string();
  // The window's settings and the older ones it copies, the address book's files, the kept faces
  // and the face list, and the renderer's four documents at the least.
  ASSERT_GE(names.size(), 13u) << found;
  for (const char* expected : {"data/pktovari28/tovari.ini", "data/pktovari28/tovariS0.ini",
                               "data/pktovari28/Kasane/Add_Data/GroupList.sys",
                               "cache/pktovari/vertical-faces", "home/batch.pdf", "home/card.svg"})
    EXPECT_TRUE(names.contains(expected)) << expected << " is not among" << found;

  const World planted(temp.path() / "planted");
  const fs::path outside = temp.path() / "outside";
  fs::create_directories(outside);
  size_t count = 0;
  for (const fs::path& name : names) {
    const fs::path target = outside / std::to_string(count);
    if (count++ % 2 == 0) std::ofstream(target) << "notes " << name.string();
    fs::create_directories((planted.root / name).parent_path());
    fs::remove(planted.root / name);
    fs::create_symlink(target, planted.root / name);
  }
  planted.RunAll();

  count = 0;
  for (const fs::path& name : names) {
    SCOPED_TRACE(name.string());
    const fs::path target = outside / std::to_string(count);
    if (count++ % 2 == 0) {
      std::ifstream file(target);
      // Compared as a flag: a face or a page written into the file would fill the report.
      EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(file), {}) == "notes " + name.string())
          << "written through the link";
    } else {
      EXPECT_FALSE(fs::exists(target)) << "made through the link";
    }
  }
}

}  // namespace
}  // namespace pk
