/*
 * Takes the postal-code search's last result from ynoC.sys in the data folder into the addressee's
 * postal code and address, or starts the search companion with the window's caption. Each field
 * change goes through the session and is shown on the card at once, and after a result is taken
 * the focus ends on the address field.
 */
#include "tools/postal_code.h"

#include <QLineEdit>
#include <optional>

#include "core/card/file_bounds.h"
#include "core/postal/postal_result.h"
#include "model/bounded_read.h"
#include "model/card_session.h"
#include "model/qt_text.h"
#include "platform/message_box.h"
#include "platform/window_captions.h"

namespace pk {
namespace {

std::optional<PostalResult> PostalResultIn(MessageBox& messages, const QString& dataFolder) {
  const LineFile file =
      ReadWithinBounds(messages, dataFolder + QStringLiteral("/ynoC.sys"), kPostalResultBounds);
  // Any state other than Read, including a file over its bounds, gives no result.
  if (file.state != LineFileState::Read) return std::nullopt;
  return PostalResultFromLines(file.lines);
}

}  // namespace

PostalCode::PostalCode(MessageBox& messages, CardSession& session, QLineEdit& code,
                       QLineEdit& address, CompanionCalls companions,
                       std::function<void()> showCard)
    : messages_(messages),
      session_(session),
      code_(code),
      address_(address),
      companions_(std::move(companions)),
      showCard_(std::move(showCard)) {}

// Field k of the addressee, shown at once, before any question about the next one.
void PostalCode::SetAddressee(size_t k, const QString& text) {
  session_.SetAddressee(k, text);
  showCard_();
}

// The address field takes the focus with the caret after its last character.
void PostalCode::FocusAddress() {
  address_.setFocus(Qt::OtherFocusReason);
  address_.deselect();
  address_.end(false);
}

void PostalCode::TakePostalResult() {
  const auto result = PostalResultIn(messages_, session_.DataFolder);
  // Without a code, nothing changes and the focus stays where it was.
  if (!result || result->code.empty()) return;
  SetAddressee(0, ToQString(result->code));
  if (!result->address.empty()) {
    const QString found = ToQString(result->address);
    const QString current = ToQString(session_.State().entry.Text1[1]);
    bool replace = true;
    // The question is asked only when AsksToReplaceAddress says so; otherwise the found address
    // replaces the current one, and the question's default answer is No.
    if (AsksToReplaceAddress(current.toStdU32String(), result->address)) {
      replace = messages_.Show({QStringLiteral("すでに住所が入力されています\r\n\r\n") + current +
                                    QStringLiteral("\r\n を\r\n") + found +
                                    QStringLiteral("\r\n に置き換えますか？"),
                                QStringLiteral("♪Kazeyomi-住所自動入力機能"), MessageIcon::None,
                                MessageButtons::YesNo, MessageAnswer::No}) == MessageAnswer::Yes;
    }
    if (replace) SetAddressee(1, found);
  }
  // The focus moves to the address even when the current address was kept.
  FocusAddress();
}

void PostalCode::PostalCodeCommand(Qt::MouseButton button, Qt::KeyboardModifiers shift) {
  // Any of the three modifiers takes the result in and overwrites the address with no question.
  if (shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) {
    const auto result = PostalResultIn(messages_, session_.DataFolder);
    if (!result || result->code.empty()) return;
    SetAddressee(0, ToQString(result->code));
    if (!result->address.empty()) SetAddressee(1, ToQString(result->address));
    FocusAddress();
    return;
  }
  code_.setFocus(Qt::OtherFocusReason);
  QString argument = WindowCaption();
  // The left button passes the current postal code after ">>>"; any other button sends the caption
  // alone.
  if (button == Qt::LeftButton)
    argument += QStringLiteral(">>>") + ToQString(session_.State().entry.Text1[0]);
  companions_.start(Companion::Kazeyomi, {argument});
}

}  // namespace pk
