#include <gmock/gmock.h>

#include "support/child_process.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

struct Run {
  std::vector<std::string> flags;
  int exitCode;
  testing::Matcher<std::string> output;
};

class TestMainTest : public testing::TestWithParam<Run> {};

TEST_P(TestMainTest, RunsEachTestAlone) {
  std::vector<std::string> command{Built("test_main_sample")};
  command.insert(command.end(), GetParam().flags.begin(), GetParam().flags.end());
  const EndedProcess ended = RunToEnd(command);
  EXPECT_EQ(ended.exitCode, GetParam().exitCode) << ended.output;
  EXPECT_THAT(ended.output, GetParam().output);
}

const auto kEachPassed =
    AllOf(HasSubstr("[       OK ] Alone.First ("), HasSubstr("[       OK ] Alone.Second ("),
          HasSubstr("[       OK ] Seed/Numbered.RunsAlone/0 ("), HasSubstr("[       OK ] Seed/Numbered.RunsAlone/1 ("),
          HasSubstr("[  SKIPPED ] Alone.Skipped ("), HasSubstr("[  PASSED  ] 4 tests."), Not(HasSubstr("FAILED")));

INSTANTIATE_TEST_SUITE_P(
    Flags, TestMainTest,
    testing::Values(
        // The sample's tests that pass would fail after one another in a single process.
        Run{{"--gtest_filter=-Faults.*"}, 0, kEachPassed},
        Run{{"--gtest_filter=-Faults.*", "--gtest_shuffle", "--gtest_repeat=2"},
            0,
            AllOf(kEachPassed, HasSubstr("Randomizing tests' orders"), HasSubstr("(iteration 2)"))},
        // A failure is the test's own, shown with all that it wrote; a crash is a failure.
        Run{{},
            1,
            AllOf(HasSubstr("[  FAILED  ] Faults.Fails ("), HasSubstr("a line on stderr before the failure"),
                  HasSubstr("the failure itself"), HasSubstr("[  FAILED  ] Faults.Crashes ("),
                  HasSubstr("killed by signal"), HasSubstr("a line on stderr before the crash"),
                  HasSubstr("[  PASSED  ] 4 tests."), HasSubstr(" 2 FAILED TESTS"))},
        Run{{"--gtest_filter=Faults.*", "--gtest_fail_fast"}, 1, HasSubstr("1 test not run after the failure.")},
        // One test, and a listing, stay in the one process.
        Run{{"--gtest_filter=Faults.Fails"},
            1,
            AllOf(HasSubstr("[ RUN      ] Faults.Fails"), HasSubstr("1 FAILED TEST"))},
        Run{{"--gtest_filter=Alone.*", "--gtest_list_tests"}, 0, HasSubstr("Alone.\n  First\n  Second\n  Skipped\n")}));

}  // namespace
