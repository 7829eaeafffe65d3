#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace pk {

// The Japanese families with vertical forms, sorted. Looking into every face is the slow part of
// a start, so the list is kept in `keptList` beside a digest of the families and their files
// (face_files.h), and a start whose families have the same files reads it back. Both face
// catalogues give the same families, so either reads the list the other kept.
QStringList KeptOrMadeFaceList(const QString& keptList, const QStringList& japaneseFamilies,
                               const std::function<bool(const QString&)>& hasVerticalForms);

}  // namespace pk
