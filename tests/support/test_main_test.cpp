#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/child_process.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Run {
  std::vector<std::string> flags;
  int exitCode;
  testing::Matcher<std::string> output;
  // Each is "KEY=VALUE", set for the sample only.
  std::vector<std::string> environment = {};
};

void PrintTo(const Run& run, std::ostream* stream) {
  *stream << testing::PrintToString(run.flags);
  if (!run.environment.empty()) *stream << " with " << testing::PrintToString(run.environment);
}

// In the flags and the environment, stands for a folder of the test's own, which is the sample's temporary folder.
constexpr std::string_view kFolder = "{folder}";

std::string InFolder(std::string text, const std::filesystem::path& folder) {
  if (const size_t at = text.find(kFolder); at != std::string::npos) text.replace(at, kFolder.size(), folder.string());
  return text;
}

// Sets a variable of this process's environment, which the sample inherits, for as long as it lasts.
class Variable {
 public:
  explicit Variable(const std::string& setting) : name_(setting.substr(0, setting.find('='))) {
    if (const char* was = std::getenv(name_.c_str())) was_ = was;
    setenv(name_.c_str(), setting.substr(name_.size() + 1).c_str(), 1);
  }
  ~Variable() {
    if (was_) {
      setenv(name_.c_str(), was_->c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
  }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 private:
  std::string name_;
  std::optional<std::string> was_;
};

class TestMainTest : public testing::TestWithParam<Run> {};

TEST_P(TestMainTest, RunsEachTestAlone) {
  const TemporaryFolder folder;
  std::vector<std::string> command{Built("test_main_sample")};
  for (const std::string& flag : GetParam().flags) command.push_back(InFolder(flag, folder.Path()));
  std::vector<std::unique_ptr<Variable>> environment;
  environment.push_back(std::make_unique<Variable>("TMPDIR=" + folder.Path().string()));
  for (const std::string& setting : GetParam().environment) {
    environment.push_back(std::make_unique<Variable>(InFolder(setting, folder.Path())));
  }
  const EndedProcess ended = RunToEnd(command);
  environment.clear();
  EXPECT_EQ(ended.exitCode, GetParam().exitCode) << ended.output;
  EXPECT_THAT(ended.output, GetParam().output);
  // No report of a child is left behind, and none of the whole is written.
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) left.push_back(entry.path());
  EXPECT_THAT(left, IsEmpty());
}

const auto kEachPassed =
    AllOf(HasSubstr("[       OK ] Alone.First ("), HasSubstr("[       OK ] Alone.Second ("),
          HasSubstr("[       OK ] Seed/Numbered.RunsAlone/0 ("), HasSubstr("[       OK ] Seed/Numbered.RunsAlone/1 ("),
          HasSubstr("[  SKIPPED ] Alone.Skipped ("), HasSubstr("[  PASSED  ] 4 tests."), Not(HasSubstr("FAILED")));

// A failure is the test's own, shown with all that it wrote; a crash is a failure.
const auto kFaultsFailed =
    AllOf(HasSubstr("[  FAILED  ] Faults.Fails ("), HasSubstr("a line on stderr before the failure"),
          HasSubstr("the failure itself"), HasSubstr("[  FAILED  ] Faults.Crashes ("), HasSubstr("killed by signal"),
          HasSubstr("a line on stderr before the crash"), HasSubstr("[       OK ] Alone.First ("),
          HasSubstr("[  PASSED  ] 4 tests."), HasSubstr(" 2 FAILED TESTS"));

INSTANTIATE_TEST_SUITE_P(
    Flags, TestMainTest,
    testing::Values(
        // The sample's tests that pass would fail after one another in a single process.
        Run{{"--gtest_filter=-Faults.*"}, 0, kEachPassed},
        Run{{"--gtest_filter=-Faults.*", "--gtest_shuffle", "--gtest_repeat=2"},
            0,
            AllOf(kEachPassed, HasSubstr("Randomizing tests' orders"), HasSubstr("(iteration 2)"))},
        Run{{}, 1, kFaultsFailed},
        // What a test did is not read from the lines that it printed, which print no times here.
        Run{{"--gtest_filter=-Faults.*", "--gtest_print_time=0"}, 0, kEachPassed},
        Run{{"--gtest_filter=-Faults.*"}, 0, kEachPassed, {"GTEST_PRINT_TIME=0"}},
        Run{{"--gtest_print_time=0"}, 1, kFaultsFailed}, Run{{}, 1, kFaultsFailed, {"GTEST_PRINT_TIME=0"}},
        // The report that the user asks for, by flag or by the environment, is not written, nor does it stand in the
        // way of the children's own.
        Run{{"--gtest_filter=-Faults.*", "--gtest_output=json:{folder}/all.json"},
            0,
            AllOf(kEachPassed, HasSubstr("Note: no report file is written when each test runs alone."))},
        Run{{}, 1, AllOf(kFaultsFailed, HasSubstr("Note: no report file")), {"GTEST_OUTPUT=xml:{folder}/all.xml"}},
        // A child that finds no such test to run has not passed it.
        Run{{"--gtest_filter=Alone.First:Renamed.*"},
            1,
            AllOf(HasSubstr("[       OK ] Alone.First ("), HasSubstr("[  FAILED  ] Renamed.InProcess"),
                  HasSubstr("did not run the test"), HasSubstr(" 1 FAILED TEST")),
            {"ORVELLA_SAMPLE_RENAMED=1"}},
        Run{{"--gtest_filter=Faults.*", "--gtest_fail_fast"}, 1, HasSubstr("1 test not run after the failure.")},
        // One test, and a listing, stay in the one process.
        Run{{"--gtest_filter=Faults.Fails"},
            1,
            AllOf(HasSubstr("[ RUN      ] Faults.Fails"), HasSubstr("1 FAILED TEST"))},
        Run{{"--gtest_filter=Alone.*", "--gtest_list_tests"}, 0, HasSubstr("Alone.\n  First\n  Second\n  Skipped\n")}));

}  // namespace
