#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/temporary_folder.h"

// The path of something in the build folder, such as "orvella-drive" or "resources".
std::filesystem::path Built(std::string_view name);

// Another program, with pipes to its input and output. It does not outlive the object, nor the test's process.
class ChildProcess {
 public:
  // `command` is the program and its arguments. It inherits the environment.
  explicit ChildProcess(const std::vector<std::string>& command);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void WriteLine(std::string_view line);
  // Nothing once the program has closed its output.
  std::optional<std::string> ReadLine();
  // What it has written to stderr so far.
  std::string Errors() const;

  pid_t Id() const { return id_; }
  void Signal(int signal);
  // Ends its input, waits for it and gives its exit code; or, negated, the signal that killed it.
  int Wait();

 private:
  TemporaryFolder folder_;
  pid_t id_ = 0;
  std::FILE* input_ = nullptr;
  std::FILE* output_ = nullptr;
  std::optional<int> exitCode_;
};

// A program that has ended.
struct EndedProcess {
  // Its exit code; or, negated, the signal that killed it.
  int exitCode = 0;
  // What it wrote to stdout and stderr, together in the order it wrote it.
  std::string output;
};

// Runs another program to its end. It inherits the input and the environment, and does not outlive the caller.
EndedProcess RunToEnd(const std::vector<std::string>& command);
