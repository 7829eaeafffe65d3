/*
 * Builds one JSON object as text, appending each "key":value pair to body_ with a comma between
 * pairs; strings are escaped by Quoted.
 */
#include "render/json_line.h"

#include <cmath>

namespace pk {
namespace {

QString Quoted(const QString& text) {
  QString out = QStringLiteral("\"");
  for (const QChar c : text) {
    if (c == u'"' || c == u'\\') {
      out += u'\\';
      out += c;
    } else if (c.unicode() < 0x20) {
      out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    } else {
      out += c;
    }
  }
  return out + u'"';
}

}  // namespace

JsonLine& JsonLine::Put(const char* key, const QString& json) {
  if (!body_.isEmpty()) body_ += u',';
  body_ += Quoted(QString::fromUtf8(key)) + u':' + json;
  return *this;
}

JsonLine& JsonLine::Add(const char* key, const QString& value) {
  return Put(key, Quoted(value));
}

JsonLine& JsonLine::Add(const char* key, double value) {
  // Four decimals keep a hundredth of a millimetre or a point exact.
  const double rounded = std::round(value * 10000) / 10000;
  // JSON has no NaN or infinity, so those are written as null. For instance 1.23456 rounds to
  // 1.2346.
  return Put(key,
             std::isfinite(rounded) ? QString::number(rounded, 'g', 12) : QStringLiteral("null"));
}

JsonLine& JsonLine::Add(const char* key, bool value) {
  return Put(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

JsonLine& JsonLine::AddRaw(const char* key, const QString& json) {
  return Put(key, json);
}

}  // namespace pk
