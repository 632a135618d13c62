// The session every benchmark of this program shares: a store of the largest size, kept for
// the whole run. Booted, it takes keys through its edit loop; only started up, the commands a
// benchmark calls directly get every key themselves.
#pragma once
#include <string>

#include "app/startup.h"
#include "support/session.h"

// The lines a full store holds before its reserve.
constexpr int FullStore = MaxCapacity - 3;

inline Session& BootedFullStore() {
  static Session session;
  static bool booted = false;
  if (!booted) {
    session.Customise({{9, std::to_string(MaxCapacity)}});
    session.Boot();
    booted = true;
  }
  return session;
}

inline Session& StartedFullStore() {
  static Session session;
  static bool started = false;
  if (!started) {
    session.Customise({{9, std::to_string(MaxCapacity)}});
    session.Call([] { StartUp(session.ed); }, {"Enter"});
    started = true;
  }
  return session;
}
