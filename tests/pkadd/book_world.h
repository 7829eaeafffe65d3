#pragma once

#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "companions/pkadd/book_folders.h"
#include "companions/pkadd/kasane_window.h"
#include "support/private_runtime.h"
#include "support/scripted_services.h"

namespace pk {

// The address book in a test world that the window can start in too: both find the same data
// folder, and pkpath.txt at the world's data root names the address book's folder.
struct BookWorld {
  static constexpr int kYear = 2027;

  BookWorld() {
    // The window the address book starts stands in the program folder.
    QFile window(world.folders.programFolder + QStringLiteral("/pktovari"));
    window.open(QIODevice::WriteOnly);
    window.setPermissions(window.permissions() | QFile::ExeOwner);
  }

  KasaneWindow& Open() {
    folders = PrepareBookFolders(world.folders);
    EXPECT_TRUE(folders.has_value());
    window = std::make_unique<KasaneWindow>(
        BookServices{world.messages, world.folders, world.processes}, *folders, kYear);
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    return *window;
  }

  std::filesystem::path Book() const { return folders->addressBookFolder.toStdString(); }
  std::filesystem::path Group(int n) const {
    return Book() / "Add_Data" / ("Gro" + std::to_string(n));
  }

  // Typed into whatever has the focus as a user types it: ASCII as key presses, Japanese as the
  // input method commits it when the user confirms a conversion.
  static void Type(const QString& text) {
    QString japanese;
    const auto commit = [&japanese] {
      if (japanese.isEmpty()) return;
      QInputMethodEvent event;
      event.setCommitString(japanese);
      QApplication::sendEvent(QApplication::focusWidget(), &event);
      japanese.clear();
    };
    for (const QChar c : text) {
      if (c.unicode() >= 0x80) {
        japanese += c;
        continue;
      }
      commit();
      QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    commit();
  }
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    // Item views commit an edit on Enter through a queued call.
    QApplication::processEvents();
  }

  // Ticks exactly the rows given, walking the table with the keys from its top: Space where a
  // row's tick must change.
  static void TickRows(KasaneWindow& window, const std::vector<int>& rows) {
    window.Table->setFocus();
    Press(Qt::Key_Home, Qt::ControlModifier);
    for (int row = 0; row < window.Records->rowCount(); ++row) {
      const bool ticked =
          window.Table->model()->index(row, 0).data(Qt::CheckStateRole).value<Qt::CheckState>() ==
          Qt::Checked;
      if (ticked != (std::find(rows.begin(), rows.end(), row) != rows.end())) Press(Qt::Key_Space);
      Press(Qt::Key_Down);
    }
  }

  // A record made as a user makes one: 新規, the name, Tab to its reading... Enter saves.
  void AddRecord(const QString& name, const QString& reading, const QString& postalCode) {
    QTest::mouseClick(window->RecordNew, Qt::LeftButton);
    Type(name);
    window->Editor->Fields[0]->setFocus();
    Type(reading);
    window->Editor->Text1[0]->setFocus();
    Type(postalCode);
    window->Editor->Text1[1]->setFocus();
    Type(QStringLiteral("東京都千代田区丸の内1-1"));
    Press(Qt::Key_Return);
  }

  TestWorld world;
  // The windows of a test hear only each other's key messages.
  PrivateRuntime runtime{world.temp.path()};
  std::optional<BookFolders> folders;
  std::unique_ptr<KasaneWindow> window;
};

}  // namespace pk
