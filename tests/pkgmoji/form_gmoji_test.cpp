#include "form_gmoji.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QThread>
#include <atomic>

#include "core/text/cp932.h"
#include "core/text/line_file.h"
#include "hand_over.h"
#include "platform/key_message_channel.h"
#include "platform/stamp_image.h"
#include "platform/typesetting/face_catalogue.h"
#include "support/scripted_services.h"
#include "support/temp_folder.h"

namespace pk {
namespace {

// The address printer's window as far as the tool sees it: a listener under its caption, in a
// thread of its own, because the tool waits for the answer.
class PrinterWindow : public QThread {
 public:
  ~PrinterWindow() override {
    quit();
    wait();
  }
  void Start() {
    start();
    while (!listening_) QThread::msleep(5);
  }
  QByteArray Received() {
    QMutexLocker lock(&mutex_);
    return received_;
  }

 protected:
  void run() override {
    KeyMessageChannel channel([this](const QByteArray& message) {
      QMutexLocker lock(&mutex_);
      received_ += message;
    });
    channel.Listen(kPrinterCaption);
    listening_ = true;
    exec();
  }

 private:
  std::atomic<bool> listening_ = false;
  QMutex mutex_;
  QByteArray received_;
};

// A data folder and a runtime folder of the test's own, so that no other window hears it.
struct ToolWorld {
  ToolWorld()
      : data(QString::fromStdString((temp.path() / "data").string())),
        runtime(QString::fromStdString((temp.path() / "run").string())) {
    QDir().mkpath(data);
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
  }
  ~ToolWorld() { qputenv("XDG_RUNTIME_DIR", oldRuntime); }

  std::unique_ptr<FormGmoji> Open(const QStringList& arguments) {
    auto form = std::make_unique<FormGmoji>(messages, data, ParseToolCall(arguments),
                                            SystemFaceCatalogue().VerticalFaces());
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return form;
  }
  std::vector<Text> Settings() const {
    return ReadLines((temp.path() / "data" / "tovaristmp")).value_or(std::vector<Text>{});
  }
  std::optional<StampImage> Picture() const { return StampImage::Load(data + "/pkapp5m.sys"); }

  TempFolder temp;
  QString data;
  QString runtime;
  QByteArray oldRuntime;
  ScriptedMessageBox messages;
};

QWidget* Focus(FormGmoji& form) {
  QWidget* focus = QApplication::focusWidget();
  return focus != nullptr ? focus : &form;
}

// Words as an input method commits them to the focus widget.
void Commit(FormGmoji& form, const QString& words) {
  QInputMethodEvent event;
  event.setCommitString(words);
  QApplication::sendEvent(Focus(form), &event);
}

// The user types a text of their own, makes it bold with the mouse and presses Enter: the
// picture of that text reaches the address printer with Shift+F12, and the settings keep it.
TEST(FormGmoji, TypedTextAndEnterHandTheMarkToThePrinter) {
  ToolWorld world;
  PrinterWindow printer;
  printer.Start();
  auto form =
      world.Open({QStringLiteral("pkgmoji"), QStringLiteral("tovari"), QStringLiteral("18")});
  EXPECT_TRUE(form->Vertical());
  EXPECT_EQ(form->ComboText->currentText(), QStringLiteral("重要書類在中"));
  const QSizeF first = form->Mark().size;

  form->ComboText->setFocus(Qt::OtherFocusReason);
  ASSERT_EQ(Focus(*form), form->ComboText);
  QTest::keyClick(Focus(*form), Qt::Key_A, Qt::ControlModifier);
  Commit(*form, QStringLiteral("見本在中"));
  EXPECT_EQ(form->ComboText->currentText(), QStringLiteral("見本在中"));
  EXPECT_LT(form->Mark().size.height(), first.height());
  // On the box itself, at the start of the check box.
  QTest::mouseClick(form->CheckBold, Qt::LeftButton, {}, QPoint(6, form->CheckBold->height() / 2));
  EXPECT_TRUE(form->CheckBold->isChecked());
  const QSizeF made = form->Mark().size;
  form->ComboText->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(Focus(*form), Qt::Key_Return);

  EXPECT_TRUE(form->isHidden());
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(printer.Received(), QByteArray("123_1", 6));
  const auto picture = world.Picture();
  ASSERT_TRUE(picture.has_value());
  EXPECT_NEAR(picture->NaturalSizeMm(4).width(), made.width(), 0.01);
  EXPECT_NEAR(picture->NaturalSizeMm(4).height(), made.height(), 0.01);
  const auto settings = world.Settings();
  ASSERT_EQ(settings.size(), kStampToolSettingsLines);
  EXPECT_EQ(settings[0], U"見本在中");
  EXPECT_EQ(settings[8], U" 1 ");
  EXPECT_EQ(settings[20], U"&%$# 見本在中 &%$#");
  EXPECT_TRUE(world.messages.shown.empty());
}

// The keys and the mouse choose a preset, a frame and horizontal writing; the picture comes as
// it was chosen even when no address printer listens, and the user is told how to fetch it.
TEST(FormGmoji, ChoicesByKeyAndMouseAreKeptWhenNoPrinterListens) {
  ToolWorld world;
  auto form =
      world.Open({QStringLiteral("pkgmoji"), QStringLiteral("tovari"), QStringLiteral("18-")});
  EXPECT_FALSE(form->Vertical());
  // Up from 重要書類在中 six times reaches the first preset.
  form->ComboText->setFocus(Qt::OtherFocusReason);
  for (int k = 0; k < 6; ++k) QTest::keyClick(Focus(*form), Qt::Key_Up);
  EXPECT_EQ(form->ComboText->currentText(), QStringLiteral("請求書在中"));
  form->ComboFrame->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(Focus(*form), Qt::Key_Down);
  QTest::keyClick(Focus(*form), Qt::Key_Down);
  EXPECT_EQ(form->ComboFrame->currentText(), QStringLiteral("丸"));
  form->ComboColour->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(Focus(*form), Qt::Key_End);
  EXPECT_EQ(form->ComboColour->currentText(), QStringLiteral("青"));
  EXPECT_GT(form->Mark().size.width(), form->Mark().size.height());
  // The size stops at the most the paper's figure allows across the writing.
  form->SpinSize->setFocus(Qt::OtherFocusReason);
  for (int k = 0; k < 40; ++k) QTest::keyClick(Focus(*form), Qt::Key_Up);
  EXPECT_LT(form->Mark().size.height(), 18);

  world.messages.Expect(MessageAnswer::Ok);
  QTest::mouseClick(form->CommandOK, Qt::LeftButton);
  ASSERT_EQ(world.messages.shown.size(), 1u);
  EXPECT_EQ(world.messages.shown.front().icon, MessageIcon::Information);
  EXPECT_TRUE(world.messages.shown.front().text.contains(QStringLiteral("Shift+F12")));
  EXPECT_EQ(form->result(), QDialog::Accepted);
  const auto picture = world.Picture();
  ASSERT_TRUE(picture.has_value());
  EXPECT_NEAR(picture->NaturalSizeMm(4).width(), form->Mark().size.width(), 0.01);
  const auto settings = world.Settings();
  ASSERT_EQ(settings.size(), kStampToolSettingsLines);
  EXPECT_EQ(settings[0], U"");  // a preset is not one of the user's own texts
  EXPECT_EQ(settings[7], U" 2 ");
  EXPECT_EQ(settings[15], U" 16711680 ");
  EXPECT_EQ(settings[19], U" 16711680 ");
  EXPECT_EQ(settings[20], U"&%$# 請求書在中 &%$#");
}

// Nothing is claimed that did not happen: an empty text or a data folder that cannot be
// written keeps the window open with a message.
TEST(FormGmoji, AnEmptyTextOrAnUnwritableFolderKeepsTheWindowOpen) {
  ToolWorld world;
  auto form =
      world.Open({QStringLiteral("pkgmoji"), QStringLiteral("tovari"), QStringLiteral("18")});
  form->ComboText->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(Focus(*form), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Focus(*form), Qt::Key_Delete);
  world.messages.Expect(MessageAnswer::Ok);
  QTest::keyClick(Focus(*form), Qt::Key_Return);
  ASSERT_EQ(world.messages.shown.size(), 1u);
  EXPECT_FALSE(form->isHidden());
  EXPECT_FALSE(QFile::exists(world.data + "/pkapp5m.sys"));

  Commit(*form, QStringLiteral("親展"));
  // A file where the data folder should be: nothing can be written below it.
  ASSERT_TRUE(QDir(world.data).removeRecursively());
  world.temp.Write("data", "not a folder");
  world.messages.Expect(MessageAnswer::Ok);
  QTest::mouseClick(form->CommandOK, Qt::LeftButton);
  ASSERT_EQ(world.messages.shown.size(), 2u);
  EXPECT_EQ(world.messages.shown.back().icon, MessageIcon::Critical);
  EXPECT_TRUE(world.messages.shown.back().text.contains(QStringLiteral("pkapp5m.sys")));
  EXPECT_FALSE(form->isHidden());
  EXPECT_EQ(world.temp.Read("data"), "not a folder");
}

}  // namespace
}  // namespace pk
