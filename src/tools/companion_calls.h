#pragma once

#include <QStringList>
#include <functional>

#include "link/companions.h"

namespace pk {

// What a tool asks of the companion programs; the window that knows where they stand answers.
struct CompanionCalls {
  // Where the companion's executable stands, whether it is there or not.
  std::function<QString(Companion)> executable;
  // Whether the companion is installed; when it is not, the user has been told.
  std::function<bool(Companion)> installed;
  // Starts the companion with its arguments; when it is not installed, the user has been told.
  std::function<bool(Companion, const QStringList&)> start;
  std::function<void()> openHomePage;
};

}  // namespace pk
