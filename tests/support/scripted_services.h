#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <vector>

#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/printers.h"
#include "platform/processes.h"
#include "platform/services.h"
#include "platform/typesetting/face_catalogue.h"
#include "platform/typesetting/qt_text_shaper.h"
#include "support/temp_folder.h"

namespace pk {

class Form1;

// Answers message boxes from a script; a box nobody expected fails the test.
class ScriptedMessageBox : public MessageBox {
 public:
  MessageAnswer Show(const Message& message) override;
  void Expect(MessageAnswer answer) { answers_.push_back(answer); }
  bool AllAnswered() const { return answers_.empty(); }
  std::vector<Message> shown;

 private:
  std::deque<MessageAnswer> answers_;
};

// A program folder, a data location and a drive root, all inside one temporary folder.
class TestFolders : public Folders {
 public:
  explicit TestFolders(const std::filesystem::path& root);
  QString ApplicationData() override { return applicationData; }
  QString ProgramFolder() override { return programFolder; }
  QString DriveRoot() override { return driveRoot; }
  QString applicationData;
  QString programFolder;
  QString driveRoot;
};

class RecordingProcesses : public Processes {
 public:
  struct Launch {
    QString program;
    QStringList arguments;
  };
  bool Start(const QString& program, const QStringList& arguments, const QString&) override {
    started.push_back({program, arguments});
    return true;
  }
  void Open(const QString& address, std::function<void()>) override { opened.push_back(address); }
  std::vector<Launch> started;
  QStringList opened;
};

// Printers as a test lists them.
class ListedPrinters : public Printers {
 public:
  QStringList Names() override { return names; }
  QString DefaultName() override { return defaultName; }
  QList<PrinterPaper> Papers(const QString& printer) override { return papers.value(printer); }
  QList<PrinterOption> Options(const QString& printer) override { return options.value(printer); }

  QStringList names;
  QString defaultName;
  QMap<QString, QList<PrinterPaper>> papers;
  QMap<QString, QList<PrinterOption>> options;
};

// Everything a window under test needs, with the real faces and shaping.
struct TestWorld {
  TestWorld();
  ~TestWorld();
  // The window as the program starts it, with these arguments after the program's name.
  std::unique_ptr<Form1> Start(const QStringList& arguments = {});
  // The data folder the window will use.
  std::filesystem::path DataFolder() const;
  // These services with another typeface catalogue, for a test that needs particular faces.
  Services WithFaces(FaceCatalogue& catalogue);

  TempFolder temp;
  ScriptedMessageBox messages;
  TestFolders folders;
  RecordingProcesses processes;
  SystemFaceCatalogue faces;
  QtTextShaper shaper;
  ListedPrinters printers;
  Services services;
};

}  // namespace pk
