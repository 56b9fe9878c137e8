// Tests for the test of the main: two that would each fail after the other in one process, a parameterised pair,
// one skipped, and two that fail in their own ways. With ORVELLA_SAMPLE_RENAMED set, one more whose name differs in
// each process, so that a process given its name finds nothing to run.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int runs = 0;

TEST(Alone, First) { EXPECT_EQ(++runs, 1); }
TEST(Alone, Second) { EXPECT_EQ(++runs, 1); }

class Numbered : public testing::TestWithParam<int> {};
TEST_P(Numbered, RunsAlone) { EXPECT_EQ(++runs, 1); }
INSTANTIATE_TEST_SUITE_P(Seed, Numbered, testing::Values(1, 2));

TEST(Alone, Skipped) { GTEST_SKIP() << "nothing to do here"; }

TEST(Faults, Fails) {
  std::fputs("a line on stderr before the failure\n", stderr);
  ADD_FAILURE() << "the failure itself";
}

TEST(Faults, Crashes) {
  std::fputs("a line on stderr before the crash\n", stderr);
  std::abort();
}

class Passes : public testing::Test {
  void TestBody() override {}
};

[[maybe_unused]] const bool renamed =
    std::getenv("ORVELLA_SAMPLE_RENAMED") &&
    testing::RegisterTest("Renamed", ("InProcess" + std::to_string(getpid())).c_str(), nullptr, nullptr, __FILE__,
                          __LINE__, [] { return new Passes; });

}  // namespace
