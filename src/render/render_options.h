#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace pk {

// What the command-line renderer is asked to do.
struct RenderOptions {
  enum class Format { Json, Png };
  Format format = Format::Json;
  QString out;
  std::optional<int> dpi;
  std::optional<int> paper;
  std::optional<int> direction;
  std::optional<int> sizeStep;
};

// Parses the arguments after the program's name; on a bad one, `error` says which in one line.
std::optional<RenderOptions> ParseRenderOptions(const QStringList& arguments, QString& error);

}  // namespace pk
