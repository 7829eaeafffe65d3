#include "caller.h"

namespace pk {

Caller CallerOf(const QStringList& arguments) {
  if (arguments.size() < 2) return {};
  const QString& argument = arguments.at(1);
  const qsizetype mark = argument.indexOf(QStringLiteral(">>>"));
  if (mark < 0) return {argument, {}};
  return {argument.left(mark), argument.mid(mark + 3)};
}

}  // namespace pk
