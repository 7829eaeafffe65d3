#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "fake_shaper.h"
#include "layout/layout_input.h"
#include "layout/recording_surface.h"

namespace pk {

// Positions are checked to 0.01 mm and sizes to 0.01 pt.
inline constexpr double kTolerance = 0.01;

using Layout = void (*)(DrawingSurface&, const LayoutInput&, Measurers&);

// An official postcard at the medium size, measured with the fake shaper.
class LayoutTest : public ::testing::Test {
 protected:
  LayoutTest() {
    input.face = U"明朝";
    input.FontScale = 1.2f;
  }

  // Runs `layout` once on a fresh recording surface and returns what it drew.
  std::vector<DrawnText> Run(Layout layout) {
    RecordingSurface surface(shaper);
    layout(surface, input, measurers);
    return surface.Drawn();
  }

  FakeShaper shaper;
  LayoutInput input;
  Measurers measurers{&shaper};
};

// The one drawing of `text`; fails the test when it was not drawn exactly once (the record
// returned then lies nowhere, so the checks that follow fail too).
inline DrawnText DrawnOnce(const std::vector<DrawnText>& drawn, TextView text) {
  const DrawnText* found = nullptr;
  int count = 0;
  for (const DrawnText& record : drawn) {
    if (record.text != text) continue;
    found = &record;
    ++count;
  }
  if (count == 1) return *found;
  ADD_FAILURE() << "\"" << ToUtf8(text) << "\" drawn " << count << " times";
  const double nowhere = std::numeric_limits<double>::quiet_NaN();
  return {Text(text), U"", false, nowhere, nowhere, nowhere};
}

inline ::testing::AssertionResult At(const DrawnText& drawn, double x, double y) {
  if (std::abs(drawn.x - x) <= kTolerance && std::abs(drawn.y - y) <= kTolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "\"" << ToUtf8(drawn.text) << "\" drawn at (" << drawn.x << ", " << drawn.y
         << "), expected (" << x << ", " << y << ")";
}

inline std::vector<Text> Texts(const std::vector<DrawnText>& drawn) {
  std::vector<Text> texts;
  for (const DrawnText& record : drawn) texts.push_back(record.text);
  return texts;
}

}  // namespace pk
