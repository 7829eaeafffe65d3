#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QLabel;
class QWidget;

namespace pk {

class KeyMessageChannel;

// The keys a window takes from its fields and from the companions' key messages: Shift+F12 when
// the text-image tool has a stamp picture ready, Shift+F9 when the postal-code search has a
// result, Shift+F11 when the address book hands over a batch or a record.
class KeyMessages : public QObject {
 public:
  struct Actions {
    std::function<void()> loadStampPicture;
    std::function<void()> takePostalResult;
    std::function<void()> takeHandOver;
  };

  // `LabelSEND` is the relay a received text passes through on its way to the key handler; the
  // window owns the object.
  KeyMessages(QWidget& window, QLabel& LabelSEND, Actions actions);

  // Listens for the companions' messages under the window's caption and takes the window's
  // function keys before its fields do.
  void StartSubclassing(const QString& caption);
  void StopSubclassing();
  // The relay's caption returns to "SEND" after each message, so the same text twice acts twice.
  void ReceiveKeyMessage(const QString& text);
  void LabelSENDChange();
  // The key handler for key codes and shift states as the companions send them; returns whether
  // the key did something.
  bool KeyDown(int keyCode, int shift);

 private:
  QWidget& window_;
  QLabel& LabelSEND_;
  Actions actions_;
  KeyMessageChannel* channel_ = nullptr;
};

}  // namespace pk
