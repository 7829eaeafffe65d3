/*
 * Checks that TerminationSignals turns the listed signals into Received emissions that arrive
 * later, on the event loop's thread and in the order raised. It also checks that destroying it
 * puts back the handlers installed before, including an ignored one.
 */
#include "platform/termination_signals.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <vector>

namespace pk {
namespace {

// Runs the event loop until `done` or five seconds have passed.
template <class Done>
void RunEventsUntil(Done done) {
  QElapsedTimer clock;
  clock.start();
  // Waiting at most 50 ms per pass lets the clock be rechecked, so a signal that never arrives
  // fails the expectations after five seconds instead of hanging.
  while (!done() && clock.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

TEST(TerminationSignals, ASignalArrivesOnTheEventLoop) {
  TerminationSignals termination({SIGTERM, SIGHUP});
  std::vector<int> received;
  bool onTheLoopsThread = true;
  QObject::connect(&termination, &TerminationSignals::Received, [&](int number) {
    received.push_back(number);
    onTheLoopsThread = onTheLoopsThread && QThread::currentThread() == qApp->thread();
  });
  ASSERT_EQ(std::raise(SIGTERM), 0);
  ASSERT_EQ(std::raise(SIGHUP), 0);
  // Nothing runs inside the handler itself.
  EXPECT_TRUE(received.empty());
  RunEventsUntil([&] { return received.size() >= 2; });
  EXPECT_EQ(received, (std::vector<int>{SIGTERM, SIGHUP}));
  EXPECT_TRUE(onTheLoopsThread);
}

// A signal handler may only write a volatile sig_atomic_t, so the former handler reports through
// this flag.
volatile std::sig_atomic_t formerHandlerRan = 0;

TEST(TerminationSignals, TheFormerHandlerComesBackAndAnIgnoredSignalStaysIgnored) {
  const auto former = std::signal(SIGTERM, [](int) { formerHandlerRan = 1; });
  const auto hangup = std::signal(SIGHUP, SIG_IGN);
  std::vector<int> received;
  {
    TerminationSignals termination({SIGTERM, SIGHUP});
    QObject::connect(&termination, &TerminationSignals::Received,
                     [&](int number) { received.push_back(number); });
    ASSERT_EQ(std::raise(SIGHUP), 0);
    ASSERT_EQ(std::raise(SIGTERM), 0);
    // SIGHUP was set to be ignored beforehand, so the first arrival is expected to be SIGTERM even
    // though SIGHUP was raised first.
    RunEventsUntil([&] { return !received.empty(); });
  }
  EXPECT_EQ(received, std::vector<int>{SIGTERM});
  EXPECT_EQ(formerHandlerRan, 0);
  // std::raise returns only after the handler has run, so the flag can be checked at once.
  ASSERT_EQ(std::raise(SIGTERM), 0);
  EXPECT_EQ(formerHandlerRan, 1);
  // Restoring both handlers keeps later tests in this process from inheriting these ones.
  std::signal(SIGTERM, former);
  std::signal(SIGHUP, hangup);
}

}  // namespace
}  // namespace pk
