#include "list_import.h"

#include <QFileInfo>
#include <QLocale>

#include "core/postal/postal_csv.h"
#include "core/text/safe_write.h"

namespace pk {
namespace {

// Written whole to a temporary file and renamed, so a failed import leaves the old list.
bool Save(const std::filesystem::path& file, const PostalEntries& entries) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  return !error && WriteFileSafely(file, ImportedListBytes(entries));
}

}  // namespace

ListImport ImportJapanPostFiles(const QStringList& files, const PostalSources& sources) {
  ListImport import;
  QStringList lines;
  for (const QString& file : files) {
    const QString name = QFileInfo(file).fileName();
    const BoundedFile bytes = ReadPostalList(file.toStdString());
    if (bytes.state != BoundedFileState::Read) {
      lines << name + (bytes.state == BoundedFileState::OverBound
                           ? QStringLiteral(": %1 MB を超えているため読みませんでした")
                                 .arg(kPostalListBytes >> 20)
                           : QStringLiteral(": 読めませんでした"));
      continue;
    }
    const PostalCsv list = ReadJapanPostCsv(bytes.bytes);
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
