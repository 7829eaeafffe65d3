#pragma once

#include <QStringList>
#include <optional>

#include "platform/typesetting/face_catalogue.h"

namespace pk {

// The faces `SystemFaceCatalogue` offers, under the same names, found by reading fontconfig's
// list as Qt's font database reads it, so that a program without a QGuiApplication offers the
// faces the window does. It keeps its list where the Qt catalogue keeps its own, and either
// reads what the other kept.
class FontconfigFaceCatalogue : public FaceCatalogue {
 public:
  explicit FontconfigFaceCatalogue(QString keptList = SystemFaceCatalogue::DefaultKeptList());
  QStringList VerticalFaces() override;

 private:
  QString keptList_;
  std::optional<QStringList> faces_;
};

}  // namespace pk
