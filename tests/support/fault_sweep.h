// Runs one command again and again on a disk that fails in every way it can: full after each
// byte it writes, write-protected, not ready. Each failing run must leave the document store
// and every file of the working folder exactly as they were before the command.
#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>

#include "support/session.h"

// Every file of the working folder (names relative to it) with its bytes.
std::map<std::string, std::string> FolderFiles(const Session& s);

// `run` presses the keys of the command; a failing run ends at the error report, which the
// sweep answers with a key. The disk is write-protected, then not ready, then full after 0, 1,
// 2, ... bytes, until the command succeeds; that last run is left for the test to check. The
// number of failing runs. `mayCreateEmpty` names files that a failing run may have created
// empty (the single byte 26), as the first opening of a personal file does before anything else.
int SweepDiskFaults(Session& s, const std::function<void()>& run, const std::set<std::string>& mayCreateEmpty = {});
