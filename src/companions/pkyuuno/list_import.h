#pragma once

#include <QString>
#include <QStringList>

#include "core/postal/postal_store.h"

namespace pk {

struct ListImport {
  bool changed = false;  // a list was replaced: the search must read its lists again
  QString report;        // what was taken in and what was not, for the user
};

// Takes Japan Post's files as the user downloaded them (utf_all.csv or KEN_ALL.CSV for the towns,
// JIGYOSYO.CSV for the businesses) into the search's own folder, where they replace the
// installed package's lists from then on. A file that is neither list changes nothing.
ListImport ImportJapanPostFiles(const QStringList& files, const PostalSources& sources);

}  // namespace pk
