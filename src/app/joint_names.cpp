// The joint names after name 2 (a family's third member and on), typed in or brought by an address
// book's record: kept with the window's document beside tovari.ini, and shown and edited by a
// button beside name 2.
#include <QToolButton>
#include <filesystem>

#include "app/form1.h"
#include "app/form_renmei.h"
#include "core/book/address_book.h"
#include "core/text/line_file.h"
#include "model/file_messages.h"
#include "model/qt_text.h"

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
  connect(CommandRenmei, &QToolButton::clicked, this, &Form1::EditJointNames);
  ShowJointNames();
}

void Form1::SetJointNames(const std::vector<JointName>& joints) {
  session_.SetJointNames(joints);
  ShowJointNames();
}

// The button counts the joint names there are and names them in its tip.
void Form1::ShowJointNames() {
  const std::vector<JointName>& JointNames = session_.State().entry.jointNames;
  if (JointNames.empty()) {
    CommandRenmei->setText(QStringLiteral("連名"));
    CommandRenmei->setToolTip(QStringLiteral("名前(2) の後に並べる連名を入力します"));
    return;
  }
  CommandRenmei->setText(QStringLiteral("＋%1").arg(JointNames.size()));
  CommandRenmei->setToolTip(QStringLiteral("ほかの連名：%1").arg(Listed(JointNames)));
}

void Form1::EditJointNames() {
  FormRenmei form(session_.State().entry.jointNames, this);
  if (form.exec() == QDialog::Accepted) SetJointNames(form.JointNames());
}

// The file stands only while there are joint names to keep.
void Form1::SaveJointNames() {
  const QString path = JointNamesPath(session_.DataFolder);
  const std::vector<JointName>& JointNames = session_.State().entry.jointNames;
  if (JointNames.empty()) {
    std::error_code ignored;
    std::filesystem::remove(path.toStdString(), ignored);
    return;
  }
  if (!WriteLines(path.toStdString(), JointNameLines(JointNames)))
    ReportWriteFailure(services_.messages, path);
}

}  // namespace pk
