// The main of every test program. When the flags select more than one test, each runs in a process of its own, as
// under ctest, so that what one test leaves in the game's singletons and tables, the log or the system-call filter
// cannot reach the next. One selected test, a listing or the help runs as it always has.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

enum class Result { kPassed, kSkipped, kFailed };

struct Outcome {
  std::string test;
  Result result = Result::kFailed;
};

// The full names of the tests that the flags select, in the order they were declared. The selection (filter,
// disabled tests, shards) is made only when the tests run; a listing run makes it and runs none. Its list and any
// report file are not wanted here.
std::vector<std::string> SelectedTests() {
  const std::string report = GTEST_FLAG_GET(output);
  GTEST_FLAG_SET(list_tests, true);
  GTEST_FLAG_SET(output, "");
  std::fflush(stdout);
  const int kept = dup(STDOUT_FILENO), nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDOUT_FILENO);
  (void)RUN_ALL_TESTS();
  std::fflush(stdout);
  dup2(kept, STDOUT_FILENO);
  close(kept);
  close(nowhere);
  GTEST_FLAG_SET(list_tests, false);
  GTEST_FLAG_SET(output, report);

  std::vector<std::string> tests;
  const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
  for (int i = 0; i < unit.total_test_suite_count(); ++i) {
    const testing::TestSuite& suite = *unit.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j) {
      const testing::TestInfo& test = *suite.GetTestInfo(j);
      if (test.should_run()) tests.push_back(std::string(suite.name()) + "." + test.name());
    }
  }
  return tests;
}

class Printer {
 public:
  Printer() {
    const std::string color = GTEST_FLAG_GET(color);
    const char* terminal = std::getenv("TERM");
    live_ = isatty(STDOUT_FILENO) && terminal && *terminal && std::strcmp(terminal, "dumb") != 0;
    colored_ = color == "yes" || color == "true" || color == "t" || color == "1" || (color == "auto" && live_);
  }

  bool Brief() const { return GTEST_FLAG_GET(brief); }

  void Line(Result result, std::string_view tag, std::string_view text) const {
    if (colored_) std::printf("\033[0;%dm", result == Result::kFailed ? 31 : 32);
    std::printf("[%s]", std::string(tag).c_str());
    if (colored_) std::printf("\033[m");
    std::printf(" %s\n", std::string(text).c_str());
    std::fflush(stdout);
  }

  // On a terminal that can rewrite its line, names the test that is running until its line replaces it.
  void Running(const std::string& test) const {
    if (!live_ || Brief()) return;
    std::printf("[ RUN      ] %s", test.c_str());
    std::fflush(stdout);
  }
  void Ran(const Outcome& outcome, long milliseconds, std::string_view fault, const std::string& output) const {
    if (live_ && !Brief()) std::printf("\r\033[K");
    if (outcome.result != Result::kFailed && Brief()) return;
    constexpr std::string_view kTags[] = {"       OK ", "  SKIPPED ", "  FAILED  "};
    std::string text = outcome.test + " (" + std::to_string(milliseconds) + " ms)";
    if (!fault.empty()) text += ", " + std::string(fault);
    Line(outcome.result, kTags[static_cast<int>(outcome.result)], text);
    if (outcome.result == Result::kFailed) std::printf("%s\n", output.c_str());
  }

 private:
  bool live_ = false, colored_ = false;
};

std::string Plural(size_t count, std::string_view thing) {
  return std::to_string(count) + " " + std::string(thing) + (count == 1 ? "" : "s");
}

// What gtest's report of a child that ended by itself with exit code 0 tells of the one test that the child was
// given. Unless the test passed or was skipped, `fault` tells what went wrong.
Result Reported(const std::filesystem::path& file, const std::string& test, std::string& fault) {
  std::optional<std::string> text = engine::ReadFile(file);
  if (!text) {
    fault = "ended before the test did";
    return Result::kFailed;
  }
  // Only the names of the tests are read, and they are plain; a message may hold bytes that JSON would refuse.
  std::replace_if(text->begin(), text->end(), [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; }, '?');
  const nlohmann::json report = nlohmann::json::parse(*text, nullptr, false);
  fault = "left a report that cannot be read";
  if (!report.is_object()) return Result::kFailed;
  try {
    for (const nlohmann::json& suite : report.value("testsuites", nlohmann::json::array())) {
      for (const nlohmann::json& each : suite.value("testsuite", nlohmann::json::array())) {
        if (suite.value("name", "") + "." + each.value("name", "") != test) continue;
        // One that the filter kept from running is not in the report; one that was disabled is there, not run.
        if (each.value("status", "") != "RUN") break;
        if (!each.value("failures", nlohmann::json::array()).empty()) {
          fault = "exit code 0, but the report tells of a failure";
          return Result::kFailed;
        }
        fault.clear();
        return each.value("result", "") == "SKIPPED" ? Result::kSkipped : Result::kPassed;
      }
    }
  } catch (const nlohmann::json::exception&) {
    return Result::kFailed;
  }
  fault = "did not run the test";
  return Result::kFailed;
}

// Runs one test in a child process with the flags of this one, the test's exact name and none of what this process
// does itself: repeating, shuffling, the brief form and the report file. The child is read, so it writes no colours.
// It passed if it ended by itself with exit code 0 and gtest's report of it, in a file of its own, says that the test
// ran and did not fail; what the child printed is only shown.
Outcome RunAlone(const std::vector<std::string>& arguments, const std::string& test, const Printer& printer) {
  const TemporaryFolder folder;
  const std::filesystem::path reportFile = folder / "report.json";
  std::vector<std::string> command = arguments;
  command.front() = std::filesystem::read_symlink("/proc/self/exe").string();
  for (const char* flag : {"--gtest_repeat=1", "--gtest_shuffle=0", "--gtest_brief=0", "--gtest_color=no"}) {
    command.emplace_back(flag);
  }
  // After any of the user's, so that this one counts.
  command.push_back("--gtest_output=json:" + reportFile.string());
  command.push_back("--gtest_filter=" + test);

  printer.Running(test);
  const Clock::time_point start = Clock::now();
  const EndedProcess ended = RunToEnd(command);
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();

  Outcome outcome{.test = test};
  std::string fault;
  if (ended.exitCode < 0) {
    fault = "killed by signal " + std::to_string(-ended.exitCode) + " (" + strsignal(-ended.exitCode) + ")";
  } else if (ended.exitCode > 0) {
    fault = "exit code " + std::to_string(ended.exitCode);
  } else {
    outcome.result = Reported(reportFile, test, fault);
  }
  printer.Ran(outcome, milliseconds, fault, ended.output);
  return outcome;
}

// One round of the selected tests; false if any failed.
bool RunEachAlone(const std::vector<std::string>& arguments, std::vector<std::string> tests, int seed,
                  const Printer& printer) {
  std::set<std::string> suites;
  for (const std::string& test : tests) suites.insert(test.substr(0, test.find('.')));
  if (GTEST_FLAG_GET(shuffle)) {
    std::printf("Note: Randomizing tests' orders with a seed of %d .\n", seed);
    std::shuffle(tests.begin(), tests.end(), std::mt19937(seed));
  }
  const std::string count = Plural(tests.size(), "test") + " from " + Plural(suites.size(), "test suite");
  printer.Line(Result::kPassed, "==========", "Running " + count + ", each in a process of its own.");

  const Clock::time_point start = Clock::now();
  std::vector<Outcome> outcomes;
  for (const std::string& test : tests) {
    outcomes.push_back(RunAlone(arguments, test, printer));
    if (outcomes.back().result == Result::kFailed && GTEST_FLAG_GET(fail_fast)) break;
  }
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();

  printer.Line(Result::kPassed, "==========", count + " ran. (" + std::to_string(milliseconds) + " ms total)");
  const auto listed = [&](Result result, std::string_view tag) {
    std::vector<std::string_view> names;
    for (const Outcome& outcome : outcomes) {
      if (outcome.result == result) names.push_back(outcome.test);
    }
    if (result == Result::kPassed) {
      printer.Line(result, tag, Plural(names.size(), "test") + ".");
    } else if (!names.empty()) {
      printer.Line(result, tag, Plural(names.size(), "test") + ", listed below:");
      for (std::string_view name : names) printer.Line(result, tag, name);
    }
    return names.size();
  };
  listed(Result::kPassed, "  PASSED  ");
  listed(Result::kSkipped, "  SKIPPED ");
  const size_t failed = listed(Result::kFailed, "  FAILED  ");
  if (failed > 0) std::printf("\n%2zu FAILED %s\n", failed, failed == 1 ? "TEST" : "TESTS");
  if (outcomes.size() < tests.size()) {
    std::printf("%s not run after the failure.\n", Plural(tests.size() - outcomes.size(), "test").c_str());
  }
  std::fflush(stdout);
  return failed == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv, argv + argc);
  testing::InitGoogleMock(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  const std::vector<std::string> tests = SelectedTests();
  if (tests.size() <= 1) return RUN_ALL_TESTS();

  // A child must run the test it is given, whatever shard this process is.
  unsetenv("GTEST_TOTAL_SHARDS");
  unsetenv("GTEST_SHARD_INDEX");
  const Printer printer;
  if (GTEST_FLAG_GET(filter) != "*") std::printf("Note: test filter = %s\n", GTEST_FLAG_GET(filter).c_str());
  if (!GTEST_FLAG_GET(output).empty()) std::printf("Note: no report file is written when each test runs alone.\n");
  const int repeat = GTEST_FLAG_GET(repeat);
  const int32_t seedFlag = GTEST_FLAG_GET(random_seed);
  // As the tests' own runner does, a seed of 0 comes from the clock, and seeds go from 1 to 99999.
  constexpr int kSeeds = 99999;
  unsigned seed =
      seedFlag != 0
          ? static_cast<unsigned>(seedFlag)
          : static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1));
  seed = (seed - 1) % kSeeds + 1;
  bool passed = true;
  for (int round = 0; repeat < 0 || round < repeat; ++round, seed = seed % kSeeds + 1) {
    if (repeat != 1) std::printf("\nRepeating all tests (iteration %d) . . .\n\n", round + 1);
    passed = RunEachAlone(arguments, tests, static_cast<int>(seed), printer) && passed;
    if (!passed && GTEST_FLAG_GET(fail_fast)) break;
  }
  return passed ? 0 : 1;
}
