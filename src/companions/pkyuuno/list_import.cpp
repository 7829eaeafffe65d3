#include "list_import.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include "core/postal_csv.h"

namespace pk {
namespace {

// Written whole to a temporary file and renamed, so a failed import leaves the old list.
bool Save(const std::filesystem::path& file, const PostalEntries& entries) {
  const QString name = QString::fromStdString(file.string());
  QDir().mkpath(QFileInfo(name).absolutePath());
  QSaveFile out(name);
  if (!out.open(QIODevice::WriteOnly)) return false;
  const std::string bytes = ImportedListBytes(entries);
  out.write(bytes.data(), static_cast<qint64>(bytes.size()));
  return out.commit();
}

}  // namespace

ListImport ImportJapanPostFiles(const QStringList& files, const PostalSources& sources) {
  ListImport import;
  QStringList lines;
  for (const QString& file : files) {
    const QString name = QFileInfo(file).fileName();
    const auto bytes = ReadFileBytes(file.toStdString());
    if (!bytes) {
      lines << name + QStringLiteral(": 読めませんでした");
      continue;
    }
    const PostalCsv list = ReadJapanPostCsv(*bytes);
    if (list.kind == PostalCsvKind::Unknown) {
      lines << name + QStringLiteral(": 日本郵便の郵便番号データではありません");
      continue;
    }
    const bool towns = list.kind == PostalCsvKind::Towns;
    if (!Save(towns ? sources.importedTowns : sources.importedOffices, list.entries)) {
      lines << name + QStringLiteral(": 保存できませんでした");
      continue;
    }
    import.changed = true;
    lines << name + QStringLiteral(": ") +
                 (towns ? QStringLiteral("住所の郵便番号 ") : QStringLiteral("事業所の郵便番号 ")) +
                 QLocale(QLocale::Japanese).toString(static_cast<qlonglong>(list.entries.size())) +
                 QStringLiteral(" 件を取り込みました");
  }
  import.report = lines.join(QStringLiteral("\r\n"));
  return import;
}

}  // namespace pk
