#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>

#include "core/book/address_book.h"

namespace pk {

// The editor of one record: the six address fields in the window's order, the two honorifics,
// the joint names after name 2 (連名2 to 連名5) with theirs, the address book's own fields and
// this year's status. It edits a copy; the window saves it.
class RecordEditor : public QWidget {
 public:
  RecordEditor(int year, QWidget* parent = nullptr);

  // Shows the record; `title` says which one ("新しい宛先" for one not yet saved).
  void Show(const BookRecord& record, const QString& title);
  // The record with the editor's values put over the one last shown.
  BookRecord Edited() const;
  bool IsModified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }

  std::array<QLineEdit*, 6> Text1{};
  std::array<QComboBox*, 2> ComboKeisyou{};
  std::array<QLineEdit*, kMostJointNames> JointNames{};
  std::array<QComboBox*, kMostJointNames> JointHonorifics{};
  std::array<QLineEdit*, kBookFieldCount> Fields{};
  QComboBox* Status = nullptr;
  QLabel* Title = nullptr;

 private:
  QLineEdit* Line(const QString& name);
  QComboBox* HonorificBox();

  int year_;
  BookRecord shown_;
  bool modified_ = false;
};

// The honorifics offered; any typed text is taken too, and "（なし）" stands for none.
QStringList Honorifics();

}  // namespace pk
