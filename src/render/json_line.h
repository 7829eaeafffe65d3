#pragma once

#include <QString>

namespace pk {

// One JSON object on one line, with its keys in the order they are added.
class JsonLine {
 public:
  JsonLine& Add(const char* key, const QString& value);
  JsonLine& Add(const char* key, double value);
  JsonLine& Add(const char* key, int value) { return Add(key, static_cast<double>(value)); }
  JsonLine& Add(const char* key, bool value);
  // A value that is already JSON (an array or an object).
  JsonLine& AddRaw(const char* key, const QString& json);
  QString Text() const { return QStringLiteral("{") + body_ + QStringLiteral("}"); }

 private:
  JsonLine& Put(const char* key, const QString& json);
  QString body_;
};

}  // namespace pk
