#include <QScopedValueRollback>
#include <optional>

#include "app/form1.h"
#include "core/card/file_bounds.h"
#include "core/card/sender_profile.h"
#include "core/text/line_file.h"
#include "model/bounded_read.h"
#include "model/file_messages.h"
#include "model/qt_text.h"

namespace pk {

void Form1::ReadSenderProfile(const QString& name) {
  const LineFile file =
      ReadWithinBounds(services_.messages, session_.DataFolder + u'/' + name, kSenderProfileBounds);
  if (file.state != LineFileState::Read) return;
  const SenderProfile profile = SenderProfileFromLines(file.lines);
  for (size_t k = 0; k < Text2.size(); ++k) Text2[k]->setText(ToQString(profile[k]));
}

void Form1::WriteSenderProfile(const QString& name) {
  SenderProfile profile;
  for (size_t k = 0; k < Text2.size(); ++k) profile[k] = Text2[k]->text().toStdU32String();
  const QString path = session_.DataFolder + u'/' + name;
  if (!WriteLines(path.toStdString(), SenderProfileLines(profile)))
    ReportWriteFailure(services_.messages, path);
}

void Form1::SwitchWritingDirection() {
  Image1->hide();
  const int d = Combo1->currentIndex();
  // The card turns and takes the new direction's sender at once: it is redrawn once, at the end.
  std::optional<QScopedValueRollback<bool>> hold(std::in_place, previewHeld_, true);
  session_.SetDirection(d);
  const bool horizontal = d == Combo1Horizontal;
  CheckS[1]->setText(horizontal ? QStringLiteral("■差出人 [ 横書き用 ]")
                                : QStringLiteral("■差出人                 [ 縦書き用 ]"));
  // The switch widens to its caption, which in some interface faces outruns its place.
  CheckS[1]->resize(CheckS[1]->size().expandedTo(CheckS[1]->sizeHint()));
  for (QWidget* stamp : {static_cast<QWidget*>(CheckS[2]), static_cast<QWidget*>(ComboStm),
                         static_cast<QWidget*>(LabelStmCo)})
    stamp->setEnabled(horizontal);
  // The profile of the direction being left is written only once the window is ready, so the
  // start-up's own direction changes never overwrite a profile.
  if (PreviewReady && session_.State().ProfileDirection != d)
    WriteSenderProfile(horizontal ? QStringLiteral("tovariS0.ini")
                                  : QStringLiteral("tovariS1.ini"));
  ReadSenderProfile(horizontal ? QStringLiteral("tovariS1.ini") : QStringLiteral("tovariS0.ini"));
  session_.SetProfileDirection(static_cast<std::uint8_t>(d));
  hold.reset();
  RefreshPreview();
}

}  // namespace pk
