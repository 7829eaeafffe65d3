#include "render/render_options.h"

namespace pk {
namespace {

// A whole number in [low, high], or nothing.
std::optional<int> Number(const QString& text, int low, int high) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok || value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace

std::optional<RenderOptions> ParseRenderOptions(const QStringList& arguments, QString& error) {
  RenderOptions options;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& name = arguments[i];
    if (i + 1 >= arguments.size()) {
      error = QStringLiteral("%1: a value is missing").arg(name);
      return std::nullopt;
    }
    const QString& value = arguments[++i];
    const auto number = [&](int low, int high, std::optional<int>& into) {
      into = Number(value, low, high);
      if (!into)
        error = QStringLiteral("%1: '%2' is not a whole number from %3 to %4")
                    .arg(name, value)
                    .arg(low)
                    .arg(high);
      return into.has_value();
    };
    bool ok = true;
    if (name == QStringLiteral("--format")) {
      ok = value == QStringLiteral("json") || value == QStringLiteral("png");
      options.format =
          value == QStringLiteral("png") ? RenderOptions::Format::Png : RenderOptions::Format::Json;
      if (!ok) error = QStringLiteral("--format: '%1' is not json or png").arg(value);
    } else if (name == QStringLiteral("--out")) {
      options.out = value;
    } else if (name == QStringLiteral("--dpi")) {
      ok = number(24, 2400, options.dpi);
    } else if (name == QStringLiteral("--paper")) {
      ok = number(0, 14, options.paper);
    } else if (name == QStringLiteral("--direction")) {
      ok = number(0, 1, options.direction);
    } else if (name == QStringLiteral("--size-step")) {
      ok = number(0, 2, options.sizeStep);
    } else {
      error = QStringLiteral("%1: unknown option").arg(name);
      ok = false;
    }
    if (!ok) return std::nullopt;
  }
  if (options.format == RenderOptions::Format::Png && options.out.isEmpty()) {
    error = QStringLiteral("--format png needs --out FILE");
    return std::nullopt;
  }
  return options;
}

}  // namespace pk
