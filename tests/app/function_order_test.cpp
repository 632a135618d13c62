// The editor is linked with its functions in the order of cmake/startup_order.txt. A name there
// that the editor no longer defines (renamed, removed, inlined away) places nothing, and the
// linker says nothing of it; once more than 2 in 100 are gone, the order is made again with
// `make startup-order`.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_command.h"

namespace {

std::set<std::string> FunctionsDefinedIn(const std::string& binary) {
  const CommandRun nm = RunCommand("nm --defined-only " + Quoted(binary));
  EXPECT_EQ(nm.status, 0) << nm.err;
  std::set<std::string> names;
  std::istringstream lines(nm.out);
  for (std::string address, kind, name; lines >> address >> kind >> name;)
    if (kind == "t" || kind == "T" || kind == "w" || kind == "W") names.insert(name);
  return names;
}

TEST(FunctionOrder, NearlyEveryNameIsAFunctionOfTheEditor) {
#ifndef QUILLBRIGHT_ORDERED_EDITOR
  GTEST_SKIP() << "this build links the editor in the compiler's order";
#endif
  const std::set<std::string> defined = FunctionsDefinedIn(std::string(QUILLBRIGHT_BINARY_DIR) + "/quillbright");
  std::ifstream order(std::string(QUILLBRIGHT_SOURCE_DIR) + "/cmake/startup_order.txt");
  std::vector<std::string> names, gone;
  for (std::string name; std::getline(order, name);) {
    names.push_back(name);
    if (!defined.count(name)) gone.push_back(name);
  }
  ASSERT_GT(names.size(), 100u) << "the order holds hardly any functions";
  std::string someGone;
  for (size_t i = 0; i < gone.size() && i < 10; ++i) someGone += "\n  " + gone[i];
  EXPECT_LE(gone.size() * 50, names.size())
      << gone.size() << " of the " << names.size() << " names are no function of the editor; run make startup-order"
      << someGone;
}

}  // namespace
