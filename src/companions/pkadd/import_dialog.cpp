#include "companions/pkadd/import_dialog.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "core/card/file_bounds.h"
#include "platform/typesetting/ui_font.h"
#include "platform/widgets/palette_tone.h"

namespace pk {
namespace {

QString Q(const Text& text) {
  return QString::fromStdU32String(text);
}

using F = ContactField;
constexpr F kFields[] = {F::FamilyName,   F::GivenName,      F::FullName,   F::FamilyReading,
                         F::GivenReading, F::FullReading,    F::Honorific,  F::PostalCode,
                         F::Prefecture,   F::City,           F::Street,     F::Building,
                         F::WholeAddress, F::Company,        F::Department, F::Title,
                         F::JointName,    F::JointHonorific, F::Phone,      F::Email,
                         F::Note,         F::AddressLabel};
const QString kLeftOut = QStringLiteral("（読み込まない）");
constexpr int kShownCharacters = 200;
// A cell to look at again: a pale red under dark text, a deep red under light text.
const QColor kMarkOnLight(255, 205, 205);
const QColor kMarkOnDark(110, 30, 30);

// "U+20BB7": named as well as shown, since a face may have no picture for the character.
QString CodePoints(const Text& text) {
  QStringList points;
  for (char32_t c : text)
    points << QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
  return points.join(u' ');
}

// The entries of a column's list: left out, then each field.
int ChoiceOf(F field) {
  return static_cast<int>(std::find(std::begin(kFields), std::end(kFields), field) -
                          std::begin(kFields)) +
         1;
}
QString ChoiceCaption(int choice);

// The list of a column's target, made only while the user edits that cell: the table costs the
// same for a thousand columns as for ten.
class ColumnChoiceDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex&) const override {
    auto* list = new QComboBox(parent);
    for (int choice = 0; choice <= static_cast<int>(std::size(kFields)); ++choice)
      list->addItem(ChoiceCaption(choice));
    // The entry the user picks is taken at once, as the preview follows it.
    connect(list, &QComboBox::activated, this, &ColumnChoiceDelegate::CommitChoice);
    return list;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* list = static_cast<QComboBox*>(editor);
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(index.data(Qt::UserRole).toInt());
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    const int choice = static_cast<QComboBox*>(editor)->currentIndex();
    if (choice == index.data(Qt::UserRole).toInt()) return;
    // Both at once, so the table announces one change with the new choice.
    model->setItemData(index, {{Qt::DisplayRole, ChoiceCaption(choice)}, {Qt::UserRole, choice}});
  }

 private:
  void CommitChoice() { emit commitData(qobject_cast<QWidget*>(sender())); }
};

}  // namespace

QString FieldCaption(ContactField field) {
  switch (field) {
    case F::FamilyName:
      return QStringLiteral("姓");
    case F::GivenName:
      return QStringLiteral("名");
    case F::FullName:
      return QStringLiteral("氏名");
    case F::FamilyReading:
      return QStringLiteral("姓のよみ");
    case F::GivenReading:
      return QStringLiteral("名のよみ");
    case F::FullReading:
      return QStringLiteral("よみ（氏名）");
    case F::Honorific:
      return QStringLiteral("敬称");
    case F::PostalCode:
      return QStringLiteral("郵便番号");
    case F::Prefecture:
      return QStringLiteral("都道府県");
    case F::City:
      return QStringLiteral("市区町村");
    case F::Street:
      return QStringLiteral("番地");
    case F::Building:
      return QStringLiteral("建物名");
    case F::WholeAddress:
      return QStringLiteral("住所（ひと続き）");
    case F::Company:
      return QStringLiteral("会社名");
    case F::Department:
      return QStringLiteral("部署名");
    case F::Title:
      return QStringLiteral("役職");
    case F::JointName:
      return QStringLiteral("連名");
    case F::JointHonorific:
      return QStringLiteral("連名の敬称");
    case F::Phone:
      return QStringLiteral("電話番号");
    case F::Email:
      return QStringLiteral("メールアドレス");
    case F::Note:
      return QStringLiteral("メモ");
    case F::AddressLabel:
      return QStringLiteral("住所の種類");
  }
  return {};
}

namespace {

QString ChoiceCaption(int choice) {
  return choice <= 0 ? kLeftOut : FieldCaption(kFields[static_cast<size_t>(choice - 1)]);
}

}  // namespace

// The rows of the plan the preview shows: the first ones, then every one the user must decide on.
class ImportPreview : public QAbstractTableModel {
 public:
  enum Column {
    Number,
    State,
    Name,
    Honorific,
    Reading,
    Postal,
    Line1,
    Line2,
    Line3,
    Joint,
    Address,
    Count
  };

  using QAbstractTableModel::QAbstractTableModel;

  void Set(const std::vector<ImportCandidate>* plan, ImportChoice choice) {
    beginResetModel();
    plan_ = plan;
    choice_ = choice;
    shown_.clear();
    for (size_t i = 0; i < plan->size(); ++i)
      if (i < ImportDialog::kFirstRows || (*plan)[i].duplicate || !(*plan)[i].unholdable.empty() ||
          (*plan)[i].fit.Changed())
        shown_.push_back(i);
    endResetModel();
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : Count;
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const QStringList captions = {
        QStringLiteral("No."),   QStringLiteral("状態"),      QStringLiteral("名前"),
        QStringLiteral("敬称"),  QStringLiteral("よみ"),      QStringLiteral("〒"),
        QStringLiteral("住所1"), QStringLiteral("住所2"),     QStringLiteral("住所3"),
        QStringLiteral("連名"),  QStringLiteral("住所の種類")};
    return captions.value(section);
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || !plan_) return {};
    const size_t i = shown_[static_cast<size_t>(index.row())];
    const ImportCandidate& candidate = (*plan_)[i];
    // A cell shows the start of a long value; the whole of it would only slow the table.
    const QString text = Cell(i, candidate, index.column()).left(kShownCharacters);
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) return text;
    if (role == Qt::ForegroundRole && !Imports(candidate, choice_)) return QBrush(Qt::gray);
    // A cell holding a character the code page cannot hold is marked.
    if (role == Qt::BackgroundRole && !candidate.unholdable.empty() &&
        (index.column() == State || std::any_of(text.begin(), text.end(), [&candidate](QChar c) {
           return c.isSurrogate() || candidate.unholdable.find(c.unicode()) != Text::npos;
         })))
      return QBrush(IsLightPalette(QGuiApplication::palette()) ? kMarkOnLight : kMarkOnDark);
    return {};
  }

 private:
  QString Cell(size_t i, const ImportCandidate& candidate, int column) const {
    const AddressRecord& record = candidate.record;
    switch (column) {
      case Number:
        return QString::number(i + 1);
      case State:
        return StateOf(candidate);
      case Name:
        return Q(record.Text1[4]);
      case Honorific:
        return Q(record.ComboKeisyou[0]);
      case Reading:
        return Q(pk::Reading(candidate.contact));
      case Postal:
        return Q(record.Text1[0]);
      case Line1:
        return Q(record.Text1[1]);
      case Line2:
        return Q(record.Text1[2]);
      case Line3:
        return Q(record.Text1[3]);
      case Joint:
        return record.Text1[5].empty() ? QString()
                                       : Q(record.Text1[5]) + u' ' + Q(record.ComboKeisyou[1]);
      case Address:
        return AddressKindText(candidate.contact);
    }
    return {};
  }

  // "自宅" or "勤務先", and the other one at hand: Space or a double-click takes it instead.
  static QString AddressKindText(const ImportedContact& contact) {
    const auto name = [](AddressKind kind) {
      return kind == AddressKind::Home   ? QStringLiteral("自宅")
             : kind == AddressKind::Work ? QStringLiteral("勤務先")
                                         : QString();
    };
    QString text = name(contact.addressKind);
    if (contact.otherAddress)
      text += QStringLiteral("（⇄%1）").arg(name(contact.otherAddress->kind));
    return text;
  }

 public:
  size_t PlanIndex(int row) const { return shown_[static_cast<size_t>(row)]; }

 private:
  QString StateOf(const ImportCandidate& candidate) const {
    QStringList states;
    if (!candidate.unholdable.empty())
      states << QStringLiteral("使えない文字「%1」(%2)→%3")
                    .arg(Q(candidate.unholdable), CodePoints(candidate.unholdable),
                         choice_.unholdableAsQuestionMarks ? QStringLiteral("「?」")
                                                           : QStringLiteral("読み込まない"));
    if (candidate.duplicate)
      states << (choice_.duplicatesToo ? QStringLiteral("重複")
                                       : QStringLiteral("重複→読み込まない"));
    const RecordFit& fit = candidate.fit;
    if (fit.controls) states << QStringLiteral("制御文字→取り除く");
    if (fit.marker) states << QStringLiteral("「[TextEnd]」→「［TextEnd］」");
    if (fit.shortened)
      states << QStringLiteral("長い項目→%1 文字に切り詰める").arg(kFieldCharacters);
    if (fit.tooLarge)
      states
          << QStringLiteral("記録が %1 KB を超える→読み込まない").arg(kAddressBookFileCap / 1024);
    return states.join(QStringLiteral("、"));
  }

  const std::vector<ImportCandidate>* plan_ = nullptr;
  ImportChoice choice_;
  std::vector<size_t> shown_;
};

ImportDialog::ImportDialog(const QString& fileName, ContactFile file, const ColumnMapping& mapping,
                           const std::vector<AddressGroup>& groups, int currentGroup,
                           GroupRecords records, QWidget* parent)
    : QDialog(parent), file_(std::move(file)), mapping_(mapping), records_(std::move(records)) {
  setWindowTitle(QStringLiteral("宛先の読み込み - %1").arg(fileName));
  auto* column = new QVBoxLayout(this);
  auto* about = new QFormLayout;
  Kind = new QLabel(this);
  Encoding = new QLabel(Q(EncodingName(file_.encoding)), this);
  about->addRow(QStringLiteral("形式"), Kind);
  about->addRow(QStringLiteral("文字コード"), Encoding);
  column->addLayout(about);

  Columns = new QTableWidget(this);
  Columns->setColumnCount(3);
  Columns->setHorizontalHeaderLabels(
      {QStringLiteral("列の見出し"), QStringLiteral("1件目の値"), QStringLiteral("読み込み先")});
  Columns->verticalHeader()->hide();
  Columns->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  Columns->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                           QAbstractItemView::EditKeyPressed);
  Columns->setItemDelegateForColumn(2, new ColumnChoiceDelegate(Columns));
  Columns->setVisible(!file_.vcard);
  column->addWidget(Columns, 2);

  preview_ = new ImportPreview(this);
  Preview = new QTableView(this);
  Preview->setModel(preview_);
  Preview->verticalHeader()->hide();
  Preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Preview->setSelectionBehavior(QAbstractItemView::SelectRows);
  Preview->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  column->addWidget(Preview, 3);
  // The list's names, and the warning that names what the code page cannot hold, in faces that
  // draw that character rather than a box.
  for (QTableView* table : {static_cast<QTableView*>(Columns), Preview})
    table->setFont(WithRareKanjiFaces(table->font()));

  auto* choices = new QFormLayout;
  Target = new QComboBox(this);
  for (const AddressGroup& group : groups) Target->addItem(Q(group.name), group.number);
  Target->addItem(QStringLiteral("新しいグループ"), kNewGroup);
  Target->setCurrentIndex(std::max(0, Target->findData(currentGroup)));
  NewGroup = new QLineEdit(this);
  NewGroup->setPlaceholderText(QStringLiteral("新しいグループの名前"));
  NewGroup->setText(QFileInfo(fileName).completeBaseName());
  auto* target = new QHBoxLayout;
  target->addWidget(Target, 1);
  target->addWidget(NewGroup, 1);
  choices->addRow(QStringLiteral("読み込み先のグループ"), target);
  Unholdable = new QComboBox(this);
  Unholdable->addItems(
      {QStringLiteral("その文字を「?」にして読み込む"), QStringLiteral("その宛先を読み込まない")});
  choices->addRow(QStringLiteral("Shift_JIS で使えない文字"), Unholdable);
  AddressTaken = new QComboBox(this);
  AddressTaken->addItems(
      {QStringLiteral("自宅の住所"), QStringLiteral("勤務先の住所（会社名を入れる）")});
  AddressTaken->setToolTip(
      QStringLiteral("一件ずつ変えるには、その行でスペースキーを押すか、ダブルクリックします"));
  choices->addRow(QStringLiteral("自宅と勤務先がある宛先"), AddressTaken);
  Duplicates =
      new QCheckBox(QStringLiteral("同じ名前と郵便番号の宛先がグループにあっても読み込む"), this);
  choices->addRow(QStringLiteral("重複"), Duplicates);
  column->addLayout(choices);

  Summary = new QLabel(this);
  Summary->setWordWrap(true);
  column->addWidget(Summary);
  auto* buttons = new QDialogButtonBox(this);
  ImportButton = buttons->addButton(QStringLiteral("読み込む"), QDialogButtonBox::AcceptRole);
  CancelButton = buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
  column->addWidget(buttons);
  resize(960, 680);

  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(Target, &QComboBox::currentIndexChanged, this, [this] { Replan(); });
  connect(NewGroup, &QLineEdit::textChanged, this, [this] { Refresh(); });
  connect(Unholdable, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
  connect(AddressTaken, &QComboBox::currentIndexChanged, this, [this] {
    turned_.clear();
    Replan();
  });
  // Enter stays the dialog's 読み込む: a row's address turns with Space or a double-click.
  connect(Preview, &QAbstractItemView::doubleClicked, this, &ImportDialog::TurnAddress);
  auto* turn =
      new QShortcut(QKeySequence(Qt::Key_Space), Preview, nullptr, nullptr, Qt::WidgetShortcut);
  connect(turn, &QShortcut::activated, this, [this] { TurnAddress(Preview->currentIndex()); });
  connect(Duplicates, &QCheckBox::toggled, this, [this] { Refresh(); });
  connect(Columns, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (item->column() == 2) SetColumn(item->row(), item->data(Qt::UserRole).toInt());
  });

  if (!file_.vcard) FillColumns();
  Replan();
}

ImportDialog::~ImportDialog() = default;

int ImportDialog::TargetGroup() const {
  return Target->currentData().toInt();
}

Text ImportDialog::NewGroupName() const {
  return NewGroup->text().trimmed().toStdU32String();
}

ImportChoice ImportDialog::Choice() const {
  return {Unholdable->currentIndex() == 0, Duplicates->isChecked()};
}

void ImportDialog::FillColumns() {
  const QSignalBlocker blocker(Columns);
  Columns->setRowCount(static_cast<int>(file_.header.size()));
  for (size_t i = 0; i < file_.header.size(); ++i) {
    const int row = static_cast<int>(i);
    auto* header = new QTableWidgetItem(Q(file_.header[i]));
    header->setFlags(header->flags() & ~Qt::ItemIsEditable);
    Columns->setItem(row, 0, header);
    const Text first = i < file_.rows.front().size() ? file_.rows.front()[i] : Text();
    auto* value = new QTableWidgetItem(Q(first).left(kShownCharacters));
    value->setFlags(value->flags() & ~Qt::ItemIsEditable);
    Columns->setItem(row, 1, value);
    const auto& target = i < mapping_.columns.size() ? mapping_.columns[i] : std::nullopt;
    const int choice = target ? ChoiceOf(target->field) : 0;
    auto* item = new QTableWidgetItem(ChoiceCaption(choice));
    item->setData(Qt::UserRole, choice);
    Columns->setItem(row, 2, item);
  }
  mapping_.columns.resize(file_.header.size());
  Columns->resizeColumnToContents(0);
  Columns->setColumnWidth(2, 170);
}

// The user's choice for a column: a joint name takes the next number, its honorific the number
// of the joint name before it.
void ImportDialog::SetColumn(int column, int choice) {
  auto& columns = mapping_.columns;
  const size_t at = static_cast<size_t>(column);
  if (choice <= 0) {
    columns[at].reset();
  } else {
    const F field = kFields[static_cast<size_t>(choice - 1)];
    int joint = 0;
    for (size_t i = 0; i < at; ++i)
      if (columns[i] && columns[i]->field == F::JointName) joint = columns[i]->joint;
    if (field == F::JointName) ++joint;
    columns[at] = ColumnTarget{
        field, 0, field == F::JointName || field == F::JointHonorific ? std::max(joint, 1) : 0};
  }
  mappingChanged_ = true;
  Replan();
}

void ImportDialog::Replan() {
  std::vector<ImportedContact> contacts;
  if (file_.vcard) {
    contacts = file_.cards;
  } else {
    contacts.reserve(file_.rows.size());
    for (const CsvRow& row : file_.rows) contacts.push_back(ContactFromRow(mapping_, row));
  }
  // Home unless the list's choice or the contact's own turn says work.
  bool anyOther = false;
  for (size_t i = 0; i < contacts.size(); ++i) {
    if (!contacts[i].otherAddress) continue;
    anyOther = true;
    const bool work = (AddressTaken->currentIndex() == 1) != turned_.contains(i);
    contacts[i] =
        ToAddressOfKind(std::move(contacts[i]), work ? AddressKind::Work : AddressKind::Home);
  }
  AddressTaken->setEnabled(anyOther);
  const int group = TargetGroup();
  plan_ = PlanImport(std::move(contacts),
                     group == kNewGroup ? std::vector<AddressRecord>{} : records_(group));
  Refresh();
}

void ImportDialog::TurnAddress(const QModelIndex& row) {
  if (!row.isValid()) return;
  const size_t i = preview_->PlanIndex(row.row());
  if (!plan_[i].contact.otherAddress) return;
  if (!turned_.erase(i)) turned_.insert(i);
  Replan();
  Preview->setCurrentIndex(row);
}

void ImportDialog::Refresh() {
  const ImportChoice choice = Choice();
  preview_->Set(&plan_, choice);
  NewGroup->setEnabled(TargetGroup() == kNewGroup);
  if (file_.vcard)
    Kind->setText(QStringLiteral("vCard（%1 件）").arg(plan_.size()));
  else
    Kind->setText(QStringLiteral("CSV（%1 行）%2")
                      .arg(plan_.size())
                      .arg(mapping_.preset.empty()
                               ? QStringLiteral("　見出しは既知の形式ではありません")
                               : QStringLiteral("　%1 の形式").arg(Q(mapping_.preset))));
  size_t taken = 0, duplicates = 0, unholdable = 0;
  for (const ImportCandidate& candidate : plan_) {
    taken += Imports(candidate, choice);
    duplicates += candidate.duplicate;
    unholdable += !candidate.unholdable.empty();
  }
  QString summary = QStringLiteral(
                        "読み込む宛先：%1 件（全 %2 件、重複 %3 件、Shift_JIS "
                        "で使えない文字を含む宛先 %4 件）")
                        .arg(taken)
                        .arg(plan_.size())
                        .arg(duplicates)
                        .arg(unholdable);
  const bool usable = file_.vcard || MappingIsUsable(mapping_);
  if (!usable)
    summary = QStringLiteral("名前の列と住所の列を「読み込み先」で選んで下さい。") + summary;
  const bool named = TargetGroup() != kNewGroup || !NewGroupName().empty();
  Summary->setText(summary);
  ImportButton->setEnabled(usable && taken > 0 && named);
}

}  // namespace pk
