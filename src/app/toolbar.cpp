#include <QMouseEvent>
#include <QUrl>

#include "app/form1.h"
#include "link/companions.h"
#include "platform/message_box.h"
#include "platform/processes.h"
#include "tools/companion_calls.h"
#include "tools/key_messages.h"
#include "tools/postal_code.h"
#include "tools/stamp_picture.h"

namespace pk {
namespace {

// Watches a picture button: the command runs when a mouse button, any of them, is released.
class MouseUpWatcher : public QObject {
 public:
  MouseUpWatcher(Form1& form, int index) : QObject(&form), form_(form), index_(index) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint()))
        form_.CommandOptionMouseUp(index_, mouse->button(), mouse->modifiers());
    }
    return false;
  }

 private:
  Form1& form_;
  int index_;
};

}  // namespace

void Form1::WireToolbar() {
  keyMessages_ = new KeyMessages(
      *this, *LabelSEND,
      KeyMessages::Actions{[this] { LoadStampPicture(); }, [this] { TakePostalResult(); },
                           [this] { TakeLaterHandOver(); }});
  postalCode_ = std::make_unique<PostalCode>(services_.messages, session_, *Text1[0], *Text1[1],
                                             Companions(), [this] { ShowSession(); });
  for (auto& [index, button] : CommandOption)
    button->installEventFilter(new MouseUpWatcher(*this, index));
  stampPicture_ = std::make_unique<StampPictureTool>(*this, services_.messages, session_,
                                                     StampWidgets{Picture2, Image1, LabelStmCo},
                                                     Companions(), [this] { LabelStmCoClick(); });
  BuildSenderPanel();
}

void Form1::CommandOptionMouseUp(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift) {
  HideHoverMask();
  switch (index) {
    case 0:
      PictureOption->setVisible(PictureOption->isHidden());
      if (!PictureOption->isHidden()) PictureOption->raise();
      break;
    case 1:
      companions_->OpenDocument(
          QUrl::fromLocalFile(ProgramFolder + QStringLiteral("/pktovari.htm")).toString());
      break;
    case 2:
      OpenHomePage();
      break;
    case 3:
      SendToAddressBook();
      break;
    case 4:
      PrintCommand();
      break;
    case 5:
      PostalCodeCommand(button, shift);
      break;
    case 6:
      PictureOption->hide();
      break;
    case 7:
    case 8:
      MakeStampPicture();
      break;
    case 9:
      PictureAdjust->hide();
      break;
    case 10:
      PictureS->hide();
      break;
    case 30:
      // The page-feed rule applies on the printer the batch's dialog chooses.
      PrintBatch();
      break;
    case 31:
      PreviousRecord();
      break;
    case 32:
      NextRecord();
      break;
    default:
      break;
  }
}

}  // namespace pk
