// Every golden case of tests/cases: keys pressed into a fresh editor, then the screen and
// the document compared with what the case expects.
#include <gtest/gtest.h>

#include "support/golden_case.h"

namespace {

class GoldenCase : public testing::TestWithParam<std::filesystem::path> {};

TEST_P(GoldenCase, ScreenAndDocumentAreAsExpected) { EXPECT_EQ(RunGoldenCase(GetParam()), ""); }

INSTANTIATE_TEST_SUITE_P(Cases, GoldenCase, testing::ValuesIn(GoldenCases()),
                         [](const testing::TestParamInfo<std::filesystem::path>& info) {
                           std::string name = info.param.parent_path().filename().string() + "_" +
                                              info.param.filename().string();
                           std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                           return name;
                         });

}  // namespace
