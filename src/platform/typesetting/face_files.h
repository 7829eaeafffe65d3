#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace pk {

// The files the system sets its faces from, as fontconfig lists them (Qt's font database reads
// the same list).
struct FaceFile {
  QByteArray path;
  int index = 0;  // the face's place in a collection file
};

// The files that hold `family`, in any style, as fontconfig lists them: a list, without the
// substitutions a match applies first, which cost ten times as much.
std::vector<FaceFile> FaceFilesOf(const QString& family);

// A digest of the files that hold `families` (each file's path, size and time), which changes
// when such a face is added, removed or replaced.
QByteArray FaceFilesDigest(const QStringList& families);

}  // namespace pk
