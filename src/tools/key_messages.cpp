#include "tools/key_messages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

#include "core/card/key_message.h"
#include "core/text/cp932.h"
#include "model/qt_text.h"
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
  TypedKeys(QWidget& window, KeyMessages& keys) : QObject(&keys), window_(window), keys_(keys) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    if (static_cast<QWidget*>(watched)->window() != &window_) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() < Qt::Key_F1 || key->key() > Qt::Key_F24) return false;
    return keys_.KeyDown(kWindowsF1 + (key->key() - Qt::Key_F1), ShiftState(key->modifiers()));
  }

 private:
  QWidget& window_;
  KeyMessages& keys_;
};

// The window the user brings to the front is the copy that companions' messages reach.
class Activations : public QObject {
 public:
  Activations(QWidget& window, KeyMessageChannel& channel) : QObject(&channel), channel_(channel) {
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

KeyMessages::KeyMessages(QWidget& window, QLabel& LabelSEND, Actions actions)
    : QObject(&window), window_(window), LabelSEND_(LabelSEND), actions_(std::move(actions)) {}

void KeyMessages::StartSubclassing(const QString& caption) {
  LabelSEND_.setText(QStringLiteral("SEND"));
  qApp->installEventFilter(new TypedKeys(window_, *this));
  channel_ = new KeyMessageChannel(
      [this](const QByteArray& message) {
        ReceiveKeyMessage(ToQString(DecodeCp932(message.toStdString())));
      },
      this);
  // Every copy listens; a message goes to the copy the user activated last.
  channel_->Listen(caption);
  new Activations(window_, *channel_);
}

void KeyMessages::StopSubclassing() {
  if (channel_ != nullptr) channel_->Close();
}

void KeyMessages::ReceiveKeyMessage(const QString& text) {
  LabelSEND_.setText(text);
  LabelSENDChange();
  LabelSEND_.setText(QStringLiteral("SEND"));
}

void KeyMessages::LabelSENDChange() {
  const auto message = ParseKeyMessage(LabelSEND_.text().toStdU32String());
  if (message) KeyDown(message->keyCode, message->shift);
}

bool KeyMessages::KeyDown(int keyCode, int shift) {
  if (shift != kShiftState) return false;
  if (keyCode == kKeyF12) {
    actions_.loadStampPicture();
    return true;
  }
  if (keyCode == kKeyF9) {
    actions_.takePostalResult();
    return true;
  }
  if (keyCode == kKeyF11) {
    actions_.takeHandOver();
    return true;
  }
  return false;
}

}  // namespace pk
