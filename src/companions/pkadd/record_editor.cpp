#include "companions/pkadd/record_editor.h"

#include <QFormLayout>
#include <QHBoxLayout>

namespace pk {
namespace {

const QString kNone = QStringLiteral("（なし）");

Text Plain(const QString& text) {
  // A line break would split the record's line; the window removes them the same way.
  QString line = text;
  line.remove(u'\r').remove(u'\n');
  return line.toStdU32String();
}

QString Shown(const Text& honorific) {
  return honorific.empty() ? kNone : QString::fromStdU32String(honorific);
}

Text Taken(const QComboBox* box) {
  const QString honorific = box->currentText().trimmed();
  return honorific == kNone ? Text() : Plain(honorific);
}

// A name with its honorific beside it, the name taking the room.
QHBoxLayout* NameRow(QLineEdit* name, QComboBox* honorific) {
  auto* row = new QHBoxLayout;
  row->addWidget(name, 3);
  row->addWidget(honorific, 1);
  return row;
}

}  // namespace

QStringList Honorifics() {
  return {QStringLiteral("様"),   QStringLiteral("御中"), QStringLiteral("殿"),
          QStringLiteral("先生"), QStringLiteral("宛"),   kNone};
}

QLineEdit* RecordEditor::Line(const QString& name) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(name);
  connect(edit, &QLineEdit::textEdited, this, [this] { modified_ = true; });
  return edit;
}

QComboBox* RecordEditor::HonorificBox() {
  auto* honorific = new QComboBox(this);
  honorific->setEditable(true);
  honorific->setInsertPolicy(QComboBox::NoInsert);
  honorific->setMinimumContentsLength(4);
  honorific->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  honorific->addItems(Honorifics());
  connect(honorific, &QComboBox::currentTextChanged, this, [this] { modified_ = true; });
  return honorific;
}

RecordEditor::RecordEditor(int year, QWidget* parent) : QWidget(parent), year_(year) {
  auto* form = new QFormLayout(this);
  Title = new QLabel(this);
  form->addRow(Title);
  const QStringList addressCaptions = {QStringLiteral("〒"),    QStringLiteral("住所1"),
                                       QStringLiteral("住所2"), QStringLiteral("住所3"),
                                       QStringLiteral("名前1"), QStringLiteral("名前2")};
  const QStringList fieldCaptions = {
      QStringLiteral("よみ1"),    QStringLiteral("よみ2"),  QStringLiteral("会社"),
      QStringLiteral("会社よみ"), QStringLiteral("部署"),   QStringLiteral("部署よみ"),
      QStringLiteral("電話"),     QStringLiteral("メール"), QStringLiteral("メモ")};
  for (size_t k = 0; k < Text1.size(); ++k) {
    Text1[k] = Line(QStringLiteral("Text1_%1").arg(k));
    if (k < 4) {
      form->addRow(addressCaptions[static_cast<int>(k)], Text1[k]);
      continue;
    }
    ComboKeisyou[k - 4] = HonorificBox();
    form->addRow(addressCaptions[static_cast<int>(k)], NameRow(Text1[k], ComboKeisyou[k - 4]));
  }
  // The family after name 2, each set on the card under name 2 with its own honorific.
  for (size_t k = 0; k < JointNames.size(); ++k) {
    JointNames[k] = Line(QStringLiteral("JointName_%1").arg(k + 2));
    JointHonorifics[k] = HonorificBox();
    form->addRow(QStringLiteral("連名%1").arg(k + 2), NameRow(JointNames[k], JointHonorifics[k]));
  }
  for (size_t k = 0; k < Fields.size(); ++k) {
    Fields[k] = Line(QStringLiteral("Field_%1").arg(k));
    form->addRow(fieldCaptions[static_cast<int>(k)], Fields[k]);
  }
  Status = new QComboBox(this);
  Status->setEditable(false);
  Status->addItems({QString(), QStringLiteral("送付済"), QStringLiteral("受取済"),
                    QStringLiteral("送受済"), QStringLiteral("喪中"),
                    QStringLiteral("送付しない")});
  connect(Status, &QComboBox::currentTextChanged, this, [this] { modified_ = true; });
  form->addRow(QStringLiteral("%1年の状況").arg(year_), Status);
}

void RecordEditor::Show(const BookRecord& record, const QString& title) {
  shown_ = record;
  Title->setText(title);
  for (size_t k = 0; k < Text1.size(); ++k)
    Text1[k]->setText(QString::fromStdU32String(record.address.Text1[k]));
  for (size_t k = 0; k < ComboKeisyou.size(); ++k)
    ComboKeisyou[k]->setCurrentText(Shown(record.address.ComboKeisyou[k]));
  const std::vector<JointName> joints = JointNamesFromLines(record.other);
  for (size_t k = 0; k < JointNames.size(); ++k) {
    const JointName joint = k < joints.size() ? joints[k] : JointName{Text(), Text(U"様")};
    JointNames[k]->setText(QString::fromStdU32String(joint.name));
    JointHonorifics[k]->setCurrentText(Shown(joint.honorific));
  }
  for (size_t k = 0; k < Fields.size(); ++k)
    Fields[k]->setText(QString::fromStdU32String(record.fields[k]));
  const auto status = record.status.find(year_);
  const QString current =
      status == record.status.end() ? QString() : QString::fromStdU32String(status->second);
  if (Status->findText(current) < 0) Status->addItem(current);
  Status->setCurrentText(current);
  modified_ = false;
}

BookRecord RecordEditor::Edited() const {
  BookRecord record = shown_;
  for (size_t k = 0; k < Text1.size(); ++k) record.address.Text1[k] = Plain(Text1[k]->text());
  for (size_t k = 0; k < ComboKeisyou.size(); ++k)
    record.address.ComboKeisyou[k] = Taken(ComboKeisyou[k]);
  // The joint names go back as the record's own lines, in the order typed, gaps closed.
  std::vector<JointName> joints;
  for (size_t k = 0; k < JointNames.size(); ++k)
    if (const Text name = Plain(JointNames[k]->text().trimmed()); !name.empty())
      joints.push_back({name, Taken(JointHonorifics[k])});
  std::erase_if(record.other, [](const Text& line) { return line.starts_with(kJointNameKey); });
  const std::vector<Text> jointLines = JointNameLines(joints);
  record.other.insert(record.other.end(), jointLines.begin(), jointLines.end());
  for (size_t k = 0; k < Fields.size(); ++k) record.fields[k] = Plain(Fields[k]->text());
  record.status[year_] = Plain(Status->currentText());
  return record;
}

}  // namespace pk
