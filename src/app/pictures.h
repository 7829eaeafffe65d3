#pragma once

#include <QPixmap>
#include <QString>
#include <QToolButton>

namespace pk {

// The window's own pictures: toolbar buttons, the printed stamp frame and the New Year face.
QToolButton* MakePictureButton(QWidget* parent, int index, const QString& tooltip);
QToolButton* MakeSmallPictureButton(QWidget* parent, int index);
QPixmap StampFramePicture();
QPixmap NewYearPicture();

}  // namespace pk
