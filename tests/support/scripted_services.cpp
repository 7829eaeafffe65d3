#include "support/scripted_services.h"

#include <gtest/gtest.h>

#include <QDir>

namespace pk {

MessageAnswer ScriptedMessageBox::Show(const Message& message) {
  shown.push_back(message);
  if (answers_.empty()) {
    ADD_FAILURE() << "unexpected message box: " << message.text.toStdString();
    return message.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
  }
  const MessageAnswer answer = answers_.front();
  answers_.pop_front();
  return answer;
}

TestFolders::TestFolders(const std::filesystem::path& root)
    : applicationData(QString::fromStdString((root / "appdata").string())),
      programFolder(QString::fromStdString((root / "program" / "pktovari28").string())),
      driveRoot(QString::fromStdString((root / "drive").string()) + u'/') {
  QDir().mkpath(applicationData);
  QDir().mkpath(programFolder);
  QDir().mkpath(driveRoot);
}

TestWorld::TestWorld()
    : folders(temp.path()), services{messages, folders, processes, faces, shaper, printers} {}

TestWorld::~TestWorld() = default;

Services TestWorld::WithFaces(FaceCatalogue& catalogue) {
  return {messages, folders, processes, catalogue, shaper, printers};
}

std::filesystem::path TestWorld::DataFolder() const {
  return temp.path() / "appdata" / "pktovari28";
}

}  // namespace pk
