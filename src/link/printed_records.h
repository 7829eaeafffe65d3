#pragma once

#include <QString>
#include <QStringList>

namespace pk {

// Tells the address book which records of the group it handed over a batch has printed: their
// files in add5p.sys, then Shift+F10 to its window, which offers to mark them sent. Nothing for a
// folder that is not one of its groups ("Gro" and the group's number).
void TellAddressBookPrinted(const QString& dataFolder, const QString& groupFolder,
                            const QStringList& printed);

}  // namespace pk
