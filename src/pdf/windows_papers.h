#pragma once

#include <optional>

namespace pk {

// A paper's width and height in millimetres, upright.
struct PaperSize {
  double width = 0, height = 0;
};

// The paper a Windows paper number stands for, the sizes those papers have everywhere (a PDF
// file has no driver to ask); nothing for a number no paper has.
std::optional<PaperSize> WindowsPaper(int number);

}  // namespace pk
