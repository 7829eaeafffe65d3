#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "tools/companion_calls.h"

class QComboBox;
class QLabel;
class QWidget;

namespace pk {

class CardSession;
class MessageBox;
class StampImage;

// The widgets the stamp picture drives: the preview frame, the picture on it and the colour
// swatch.
struct StampWidgets {
  QLabel* Picture2 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* LabelStmCo = nullptr;
};

// The stamp picture: made by the text-image tool, loaded from its file, placed on the preview
// and dragged there with the mouse.
class StampPictureTool : public QObject {
 public:
  // The session keeps the picture at full resolution and its place in preview millimetres,
  // which printing reads; `swatchClicked` runs when the colour swatch is clicked.
  StampPictureTool(QWidget& window, MessageBox& messages, CardSession& session,
                   const StampWidgets& widgets, CompanionCalls companions,
                   std::function<void()> swatchClicked);

  // The toolbar's stamp button: takes a shown picture off the paper, or has the text-image tool
  // make a new one, which it announces with Shift+F12.
  void MakeStampPicture();
  void LoadStampPicture();
  // The picture at its natural size on paper, scaled as the paper is, with its corner where the
  // writing direction and the paper put it; a picture already shown is replaced.
  void PlaceStampPicture(const StampImage& picture);
  void Image1MouseDown(QPointF position);
  void Image1MouseMove(QPointF position);
  void Image1MouseUp();

  QString Image1Tag;
  std::int16_t StampDragX = 0;
  std::int16_t StampDragY = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowImage1();
  int Mm(double millimetres) const;

  QWidget& window_;
  MessageBox& messages_;
  CardSession& session_;
  StampWidgets widgets_;
  CompanionCalls companions_;
  std::function<void()> swatchClicked_;
};

}  // namespace pk
