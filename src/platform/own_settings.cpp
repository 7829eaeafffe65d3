#include "platform/own_settings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <filesystem>

#include "core/text/bounded_file.h"
#include "core/text/safe_write.h"
#include "platform/folders.h"

namespace pk {
namespace {

// A handful of keys; a larger file is none of ours, and is left as it is.
constexpr size_t kOwnSettingsBytes = 1 << 20;

}  // namespace

bool StoreOwnSetting(const QString& key, const QVariant& value) {
  // Qt writes the settings into a copy in a folder of this run's own, which no one else can
  // enter; the copy's bytes then take the file's place.
  const QTemporaryDir scratch;
  if (!scratch.isValid()) return false;
  const std::filesystem::path file = OwnSettingsFile().toStdString();
  const QString copy = scratch.filePath(QStringLiteral("pktovari.conf"));
  const BoundedFile old = ReadBoundedFile(file, kOwnSettingsBytes);
  if (old.state == BoundedFileState::OverBound) return false;
  if (old.state == BoundedFileState::Read && !WriteFileSafely(copy.toStdString(), old.bytes))
    return false;
  {
    QSettings settings(copy, QSettings::IniFormat);
    settings.setValue(key, value);
    // A file Qt cannot read as settings (a format error) is written anew with what it could.
    settings.sync();
    if (settings.status() == QSettings::AccessError) return false;
  }
  const BoundedFile stored = ReadBoundedFile(copy.toStdString(), kOwnSettingsBytes);
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  return stored.state == BoundedFileState::Read && !error && WriteFileSafely(file, stored.bytes);
}

}  // namespace pk
