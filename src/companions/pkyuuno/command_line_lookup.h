#pragma once

#include <QString>

namespace pk {

// "pkyuuno --lookup TEXT": the search without its window, for scripts and for checking an
// installation. Writes each match as "920-0962 石川県金沢市広坂" (a business with its name after a
// blank) in UTF-8, one a line; the exit code is 0 with matches, 1 without, 2 when no list is
// installed.
int LookUpOnCommandLine(const QString& dataFolder, const QString& packageFolder,
                        const QString& typed);

}  // namespace pk
