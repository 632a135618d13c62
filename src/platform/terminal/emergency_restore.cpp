#include "platform/terminal/emergency_restore.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

// Static because a signal handler has no other way to reach it. Two copies, so that an update
// never shows a handler a half-written one: the inactive copy is written, then made active.
struct RestorePlan {
  termios modes{};
  std::array<char, 256> bytes{};
  std::size_t length = 0;
};
RestorePlan plans[2];
volatile sig_atomic_t activePlan = 0;
volatile sig_atomic_t armed = 0;

}  // namespace

void ArmEmergencyRestore(const termios& original, std::string_view leaveBytes) {
  RestorePlan& plan = plans[1 - activePlan];
  plan.modes = original;
  plan.length = std::min(leaveBytes.size(), plan.bytes.size());
  std::copy_n(leaveBytes.begin(), plan.length, plan.bytes.begin());
  activePlan = 1 - activePlan;
  armed = 1;
}

void DisarmEmergencyRestore() { armed = 0; }

void EmergencyRestore() {
  if (!armed) return;
  armed = 0;
  const RestorePlan& plan = plans[activePlan];
  std::size_t done = 0;
  while (done < plan.length) {
    const ssize_t n = write(STDOUT_FILENO, plan.bytes.data() + done, plan.length - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  tcsetattr(STDIN_FILENO, TCSADRAIN, &plan.modes);
}
