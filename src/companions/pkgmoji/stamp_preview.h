#pragma once

#include <QWidget>

#include "stamp_mark.h"

namespace pk {

// The mark as it will stand on the paper, at the paper's own size on the screen; a mark larger
// than the view is shown reduced, and says so.
class StampPreview : public QWidget {
 public:
  explicit StampPreview(QWidget* parent = nullptr);
  void Show(const StampMark& mark);
  // Screen pixels per millimetre of the mark as now shown.
  double Scale() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  StampMark mark_;
};

}  // namespace pk
