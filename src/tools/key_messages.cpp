#include <QApplication>
#include <QKeyEvent>

#include "app/control_values.h"
#include "app/form1.h"
#include "core/cp932.h"
#include "core/key_message.h"
#include "platform/key_message_channel.h"

namespace pk {
namespace {

constexpr int kWindowsF1 = 112;

// The shift state of a key as the companions write it: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftState(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? 4 : 0);
}

// The window sees the function keys before its fields do: a key typed in any of its fields
// reaches the key handler first.
class TypedKeys : public QObject {
 public:
  explicit TypedKeys(Form1& form) : QObject(&form), form_(form) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    if (static_cast<QWidget*>(watched)->window() != &form_) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() < Qt::Key_F1 || key->key() > Qt::Key_F24) return false;
    return form_.KeyDown(kWindowsF1 + (key->key() - Qt::Key_F1), ShiftState(key->modifiers()));
  }

 private:
  Form1& form_;
};

// The window the user brings to the front is the copy that companions' messages reach.
class Activations : public QObject {
 public:
  Activations(QWidget& window, KeyMessageChannel& channel) : QObject(&window), channel_(channel) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate) channel_.NoteActivation();
    return false;
  }

 private:
  KeyMessageChannel& channel_;
};

}  // namespace

void Form1::StartSubclassing() {
  LabelSEND->setText(QStringLiteral("SEND"));
  qApp->installEventFilter(new TypedKeys(*this));
  keyMessages_ = new KeyMessageChannel(
      [this](const QByteArray& message) {
        ReceiveKeyMessage(ToQString(DecodeCp932(message.toStdString())));
      },
      this);
  // Every copy listens; a message goes to the copy the user activated last.
  keyMessages_->Listen(kCaption);
  new Activations(*this, *keyMessages_);
}

void Form1::StopSubclassing() {
  if (keyMessages_ != nullptr) keyMessages_->Close();
}

// The relay's caption returns to "SEND" after each message, so the same text twice acts twice.
void Form1::ReceiveKeyMessage(const QString& text) {
  LabelSEND->setText(text);
  LabelSENDChange();
  LabelSEND->setText(QStringLiteral("SEND"));
}

void Form1::LabelSENDChange() {
  const auto message = ParseKeyMessage(LabelSEND->text().toStdU32String());
  if (message) KeyDown(message->keyCode, message->shift);
}

bool Form1::KeyDown(int keyCode, int shift) {
  if (shift != kShiftState) return false;
  if (keyCode == kKeyF12) {
    LoadStampPicture();
    return true;
  }
  if (keyCode == kKeyF9) {
    TakePostalResult();
    return true;
  }
  return false;
}

}  // namespace pk
