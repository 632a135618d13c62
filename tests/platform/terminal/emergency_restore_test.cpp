#include "platform/terminal/emergency_restore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "platform/terminal/terminal_modes.h"

namespace {

// What EmergencyRestore writes to standard output, caught in a pipe.
std::string RestoreOutput() {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  std::fflush(stdout);
  const int saved = dup(STDOUT_FILENO);
  dup2(fds[1], STDOUT_FILENO);
  close(fds[1]);
  EmergencyRestore();
  dup2(saved, STDOUT_FILENO);
  close(saved);
  std::string out;
  char buffer[512];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  return out;
}

TEST(EmergencyRestore, WritesTheLatestLeaveBytesWholeAndOnlyOnce) {
  termios modes{};
  tcgetattr(STDIN_FILENO, &modes);  // where the tests run on a terminal, the restore puts back its own modes
  const TerminalProfile xterm = ProfileFor("xterm", "", false);
  TerminalReports reports;
  reports.cursorStyle = 6;
  TakeModeReport(reports, 1036, 1);
  TakeModeReport(reports, 1039, 1);
  ArmEmergencyRestore(modes, LeaveModes(xterm, {}, false));
  ArmEmergencyRestore(modes, LeaveModes(xterm, reports, true));  // the answers came
  EXPECT_EQ(RestoreOutput(), LeaveModes(xterm, reports, true));
  EXPECT_EQ(RestoreOutput(), "");

  ArmEmergencyRestore(modes, LeaveModes(xterm, reports, false));
  DisarmEmergencyRestore();
  EXPECT_EQ(RestoreOutput(), "");
}

}  // namespace
