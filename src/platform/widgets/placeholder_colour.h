#pragma once

#include <QColor>
#include <QPalette>

namespace pk {

// Contrast of two colours as the accessibility guidelines measure it: 1 for none, 21 for black
// on white.
double Contrast(const QColor& a, const QColor& b);

// The colour an empty field's hint is written in: the palette's own while it stands out from the
// field's ground, else the palette's text colour at half strength. A dark theme that sets its
// colours one by one keeps the light theme's dark grey hint, which vanishes on a dark field.
QColor ReadablePlaceholder(const QPalette& palette);

}  // namespace pk
