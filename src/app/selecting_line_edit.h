#pragma once

#include <QLineEdit>

namespace pk {

// A field that selects its whole text when it takes the focus, by the keyboard and by a click
// alike, so that typing replaces the old value.
class SelectingLineEdit : public QLineEdit {
 public:
  explicit SelectingLineEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}
  explicit SelectingLineEdit(QWidget* parent) : QLineEdit(parent) {}

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool selectOnRelease_ = false;
};

}  // namespace pk
