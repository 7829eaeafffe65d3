#include "platform/termination_signals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace pk {
namespace {

// The end of the pair that the handler writes to; -1 while nobody listens.
std::atomic<int> writeEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "read inside a signal handler");

// Runs inside the signal, so it does nothing but one write().
void Forward(int number) {
  const int saved = errno;
  const auto byte = static_cast<unsigned char>(number);
  const ssize_t written = ::write(writeEnd.load(), &byte, 1);
  static_cast<void>(written);  // a full pair already holds a termination to act on
  errno = saved;
}

bool MakeNonBlocking(int descriptor) {
  const int flags = ::fcntl(descriptor, F_GETFL);
  return flags >= 0 && ::fcntl(descriptor, F_SETFL, flags | O_NONBLOCK) == 0 &&
         ::fcntl(descriptor, F_SETFD, FD_CLOEXEC) == 0;
}

}  // namespace

TerminationSignals::TerminationSignals(std::initializer_list<int> numbers, QObject* parent)
    : QObject(parent) {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pair_) != 0) return;
  if (!MakeNonBlocking(pair_[0]) || !MakeNonBlocking(pair_[1])) return;
  notifier_ = std::make_unique<QSocketNotifier>(pair_[0], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &TerminationSignals::Drain);
  writeEnd.store(pair_[1]);

  struct sigaction action {};
  action.sa_handler = Forward;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int number : numbers) {
    struct sigaction former {};
    if (::sigaction(number, nullptr, &former) != 0 || former.sa_handler == SIG_IGN) continue;
    if (::sigaction(number, &action, &former) == 0) former_.emplace_back(number, former);
  }
}

TerminationSignals::~TerminationSignals() {
  for (const auto& [number, former] : former_) ::sigaction(number, &former, nullptr);
  writeEnd.store(-1);
  notifier_.reset();
  for (const int descriptor : pair_)
    if (descriptor >= 0) ::close(descriptor);
}

void TerminationSignals::Drain() {
  unsigned char byte = 0;
  while (::read(pair_[0], &byte, 1) == 1) emit Received(byte);
}

}  // namespace pk
