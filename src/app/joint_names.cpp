// The joint names after name 2 (a family's third member and on) that an address book's record
// brings: kept with the window's document beside tovari.ini, and shown by a button beside name 2
// that offers to leave them off the card.
#include <QToolButton>
#include <filesystem>

#include "app/form1.h"
#include "core/book/address_book.h"
#include "core/card/file_bounds.h"
#include "core/text/line_file.h"
#include "model/bounded_read.h"
#include "model/file_messages.h"
#include "model/qt_text.h"
#include "platform/message_box.h"

namespace pk {
namespace {

QString JointNamesPath(const QString& dataFolder) {
  return dataFolder + QStringLiteral("/tovariR.ini");
}

// "大翔 くん、結衣 様", as the card sets them.
QString Listed(const std::vector<JointName>& joints) {
  QStringList names;
  for (const JointName& joint : joints)
    names << (ToQString(joint.name) +
              (joint.honorific.empty() ? QString() : u' ' + ToQString(joint.honorific)));
  return names.join(QStringLiteral("、"));
}

}  // namespace

void Form1::BuildJointNamesButton() {
  CommandRenmei = new QToolButton(Text1[5]->parentWidget());
  CommandRenmei->setGeometry(Mm(160.9), Text1[5]->y(), Mm(11.5), Text1[5]->height());
  CommandRenmei->hide();
  connect(CommandRenmei, &QToolButton::clicked, this, &Form1::AskToLeaveOffJointNames);
}

void Form1::SetJointNames(const std::vector<JointName>& joints) {
  if (joints == JointNames) return;
  JointNames = joints;
  ShowJointNames();
  RefreshPreview();
}

void Form1::ShowJointNames() {
  CommandRenmei->setVisible(!JointNames.empty());
  CommandRenmei->setText(QStringLiteral("＋%1").arg(JointNames.size()));
  CommandRenmei->setToolTip(QStringLiteral("ほかの連名：%1").arg(Listed(JointNames)));
}

void Form1::AskToLeaveOffJointNames() {
  const MessageAnswer answer = services_.messages.Show(
      {QStringLiteral("連名 %1 をはがき・封筒に印刷しないようにしますか？").arg(Listed(JointNames)),
       kCaption, MessageIcon::Question, MessageButtons::YesNo});
  if (answer == MessageAnswer::Yes) SetJointNames({});
}

void Form1::LoadJointNames() {
  const LineFile file =
      ReadWithinBounds(services_.messages, JointNamesPath(DataFolder), kSettingsBounds);
  if (file.state == LineFileState::Read) JointNames = JointNamesFromLines(file.lines);
  ShowJointNames();
}

// The file stands only while there are joint names to keep.
void Form1::SaveJointNames() {
  const QString path = JointNamesPath(DataFolder);
  if (JointNames.empty()) {
    std::error_code ignored;
    std::filesystem::remove(path.toStdString(), ignored);
    return;
  }
  if (!WriteLines(path.toStdString(), JointNameLines(JointNames)))
    ReportWriteFailure(services_.messages, path);
}

}  // namespace pk
