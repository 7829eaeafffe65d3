#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "tools/companion_calls.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;
class QWidget;

namespace pk {

class CardSession;
class MessageBox;

// The widgets the saved senders drive: the two sender buttons and the panel with its folder
// caption, file list, name field and buttons, placed by the last sender field.
struct SenderPanel {
  QCheckBox* senderSwitch = nullptr;   // its caption names the sender in the panel's title
  QWidget* lastSenderField = nullptr;  // the panel's bottom edge lines up with its own
  QLabel* title = nullptr;
  std::array<QToolButton*, 2> CommandS{};
  QWidget* PictureS = nullptr;
  QLabel* LabelS = nullptr;
  QListWidget* FileS = nullptr;
  QLineEdit* TextS = nullptr;
  std::array<QToolButton*, 2> CommandSC{};
};

// The senders saved as files in the address book's sender folder of each writing direction:
// the panel that saves the session's sender to one, opens one into it or deletes one.
class SavedSenders : public QObject {
 public:
  // The session's address book's folder is read at each use, so it may be found after the panel
  // is wired; `showCard` sets the window's fields to the card the session holds.
  SavedSenders(MessageBox& messages, CardSession& session, const SenderPanel& panel,
               CompanionCalls companions, std::function<void()> showCard);

  QString SenderFolder() const;
  // Index 0 opens the panel to save the sender fields, 1 to open a saved sender.
  void OpenSenderPanel(int index);
  void SenderPanelAction();
  void SaveSenderFile();
  void OpenSenderFile();
  void DeleteSenderFile();

 private:
  QString SenderFolderOf(int direction) const;
  QString SavePath(const QString& typed) const;
  std::optional<QString> ExistingPath(const QString& name) const;
  void ListSenderFiles();
  bool OpeningMode() const;

  MessageBox& messages_;
  CardSession& session_;
  SenderPanel panel_;
  CompanionCalls companions_;
  std::function<void()> showCard_;
};

}  // namespace pk
