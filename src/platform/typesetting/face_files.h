#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace pk {

// The files the system sets its faces from, as fontconfig lists them (Qt's font database reads
// the same list).
struct FaceFile {
  QByteArray path;
  int index = 0;  // the face's place in a collection file
};

// The file `family` is set from in its regular style, as the window's fonts are matched.
std::optional<FaceFile> FaceFileOf(const QString& family);

// A digest of the files that hold `families` (each file's path, size and time), which changes
// when such a face is added, removed or replaced.
QByteArray FaceFilesDigest(const QStringList& families);

}  // namespace pk
