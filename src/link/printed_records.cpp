#include "link/printed_records.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "core/book/address_book.h"
#include "core/card/key_message.h"
#include "core/text/line_file.h"
#include "platform/key_message_channel.h"
#include "platform/window_captions.h"

namespace pk {

void TellAddressBookPrinted(const QString& dataFolder, const QString& groupFolder,
                            const QStringList& printed) {
  static const QRegularExpression group_name(QStringLiteral("^Gro(\\d+)$"));
  const QRegularExpressionMatch group = group_name.match(QFileInfo(groupFolder).fileName());
  if (!group.hasMatch() || printed.isEmpty()) return;
  PrintedRecords records;
  records.group = group.captured(1).toInt();
  for (const QString& file : printed) records.files.push_back(file.toStdU32String());
  const QString path = dataFolder + u'/' + QString::fromLatin1(kPrintedFileName);
  // The address book only offers to mark what it is told of: without the file, nothing is said.
  if (!WriteLines(path.toStdString(), PrintedRecordsLines(records))) return;
  SendKeyMessage(AddressBookCaption(), QStringLiteral("%1_%2").arg(kKeyF10).arg(kShiftState));
}

}  // namespace pk
