#include "model/bounded_read.h"
#include "app/control_values.h"
#include "app/form1.h"
#include "core/file_bounds.h"
#include "core/postal_result.h"
#include "link/companions.h"
#include "platform/message_box.h"

namespace pk {
namespace {

std::optional<PostalResult> PostalResultOf(Form1& form) {
  const LineFile file = ReadWithinBounds(
      form.services().messages, form.DataFolder + QStringLiteral("/ynoC.sys"), kPostalResultBounds);
  if (file.state != LineFileState::Read) return std::nullopt;
  return PostalResultFromLines(file.lines);
}

// The address field takes the focus with the caret after its last character.
void FocusAddress(Form1& form) {
  form.Text1[1]->setFocus(Qt::OtherFocusReason);
  form.Text1[1]->deselect();
  form.Text1[1]->end(false);
}

}  // namespace

void Form1::TakePostalResult() {
  const auto result = PostalResultOf(*this);
  if (!result || result->code.empty()) return;
  Text1[0]->setText(ToQString(result->code));
  if (!result->address.empty()) {
    const QString found = ToQString(result->address);
    const QString current = Text1[1]->text();
    bool replace = true;
    if (AsksToReplaceAddress(current.toStdU32String(), result->address)) {
      replace =
          services_.messages.Show({QStringLiteral("すでに住所が入力されています\r\n\r\n") +
                                       current + QStringLiteral("\r\n を\r\n") + found +
                                       QStringLiteral("\r\n に置き換えますか？"),
                                   QStringLiteral("♪Kazeyomi-住所自動入力機能"), MessageIcon::None,
                                   MessageButtons::YesNo, MessageAnswer::No}) == MessageAnswer::Yes;
    }
    if (replace) Text1[1]->setText(found);
  }
  FocusAddress(*this);
}

// The button beside the postal-code field: with Shift, Ctrl or Alt held it takes the last
// result in without a question; otherwise it starts the search, with the typed code for the
// left button.
void Form1::PostalCodeCommand(Qt::MouseButton button, Qt::KeyboardModifiers shift) {
  if (shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) {
    const auto result = PostalResultOf(*this);
    if (!result || result->code.empty()) return;
    Text1[0]->setText(ToQString(result->code));
    if (!result->address.empty()) Text1[1]->setText(ToQString(result->address));
    FocusAddress(*this);
    return;
  }
  Text1[0]->setFocus(Qt::OtherFocusReason);
  QString argument = kCaption;
  if (button == Qt::LeftButton) argument += QStringLiteral(">>>") + Text1[0]->text();
  StartCompanion(*this, Companion::Kazeyomi, {argument});
}

}  // namespace pk
