#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <optional>

#include "tools/companion_calls.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;
class QWidget;

namespace pk {

class MessageBox;

// The widgets the saved senders read and drive: the window's sender fields and direction, the
// two sender buttons, and the panel with its folder caption, file list, name field and buttons.
struct SenderPanel {
  QComboBox* Combo1 = nullptr;
  QCheckBox* senderSwitch = nullptr;  // its caption names the sender in the panel's title
  std::array<QLineEdit*, 6> Text2{};
  QLabel* title = nullptr;
  std::array<QToolButton*, 2> CommandS{};
  QWidget* PictureS = nullptr;
  QLabel* LabelS = nullptr;
  QListWidget* FileS = nullptr;
  QLineEdit* TextS = nullptr;
  std::array<QToolButton*, 2> CommandSC{};
};

// The senders saved as files in the address book's sender folder of each writing direction:
// the panel that saves the sender fields to one, opens one into them or deletes one.
class SavedSenders : public QObject {
 public:
  // The address book's folder is read at each use, so it may be set after the panel is wired.
  SavedSenders(MessageBox& messages, const QString& addressBookFolder, const SenderPanel& panel,
               CompanionCalls companions);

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
  const QString& addressBookFolder_;
  SenderPanel panel_;
  CompanionCalls companions_;
};

}  // namespace pk
