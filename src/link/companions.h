#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace pk {

class MessageBox;
class Processes;

// The three companion programs of the same maker, which stand in the program's folder.
enum class Companion { Kasane, Kazeyomi, Sumiko };

// The executable's bare name as it stands in the program's folder.
QString CompanionExecutable(Companion companion);

// The three lines that say a companion is missing and offer the maker's home page.
QString CompanionMissingMessage(Companion companion);

// The maker's home page, from the setting "HomePage" of ~/.config/Pelkora/pktovari.conf; without
// it, the section on the companion programs of the manual in the program's folder.
QString HomePageAddress(const QString& programFolder);

// The companion programs, the maker's home page and the documents the window opens.
class CompanionPrograms : public QObject {
 public:
  // `programFolder` is read at each use, so it may be set after the object is made.
  CompanionPrograms(MessageBox& messages, Processes& processes, const QString& programFolder);

  // Where the companion's executable stands, whether it is there or not.
  QString ExecutablePath(Companion companion) const;

  // Makes the program's folder the current one, where the companions stand.
  void ChangeToProgramFolder() const;

  // Whether the companion stands in the program's folder, which it makes the current one; when
  // it does not, says so and offers the home page.
  bool CompanionInstalled(Companion companion);

  // Starts the companion with its arguments (never through a shell) without waiting; when it is
  // not installed, says so and offers the home page. Returns whether it was started.
  bool StartCompanion(Companion companion, const QStringList& arguments);

  void OpenHomePage();

  // Opens a document or web address in the desktop's program for it; a message tells the user
  // when it cannot be opened, as long as this object lives.
  void OpenDocument(const QString& address);

 private:
  MessageBox& messages_;
  Processes& processes_;
  const QString& programFolder_;
};

}  // namespace pk
