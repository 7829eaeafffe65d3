#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <csignal>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace pk {

// Turns termination signals (SIGTERM, SIGINT, SIGHUP...) into a Qt signal on the event loop, so
// that a program ended from outside can close the way its window does. The handler only writes
// the signal's number into a socket pair; everything else runs on the thread of this object.
// A signal that was ignored when the object was made (as under nohup) stays ignored. One object
// at a time; the former handlers come back when it goes.
class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignals(std::initializer_list<int> numbers, QObject* parent = nullptr);
  ~TerminationSignals() override;
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

 signals:
  void Received(int number);

 private:
  void Drain();

  int pair_[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
  std::vector<std::pair<int, struct sigaction>> former_;
};

}  // namespace pk
