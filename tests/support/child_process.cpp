#include "support/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

#include "engine/core/files.h"

namespace {

constexpr int kReadEnd = 0, kWriteEnd = 1;
constexpr int kCannotRun = 127;
constexpr char kErrorFile[] = "stderr";

}  // namespace

std::filesystem::path Built(std::string_view name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  const std::filesystem::path errorFile = folder_ / kErrorFile;

  // A program that has ended must show as such, not end the test that writes to it.
  std::signal(SIGPIPE, SIG_IGN);
  int input[2], output[2];
  if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0 || (id_ = fork()) < 0) {
    throw std::runtime_error("cannot start " + command.front());
  }
  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(input[kReadEnd], STDIN_FILENO);
    dup2(output[kWriteEnd], STDOUT_FILENO);
    dup2(open(errorFile.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR), STDERR_FILENO);
    execvp(arguments.front(), arguments.data());
    _exit(kCannotRun);
  }
  close(input[kReadEnd]);
  close(output[kWriteEnd]);
  input_ = fdopen(input[kWriteEnd], "w");
  output_ = fdopen(output[kReadEnd], "r");
}

ChildProcess::~ChildProcess() {
  Signal(SIGKILL);
  Wait();
  std::fclose(output_);
}

void ChildProcess::WriteLine(std::string_view line) {
  if (!input_) return;
  std::fwrite(line.data(), 1, line.size(), input_);
  std::fputc('\n', input_);
  std::fflush(input_);
}

std::optional<std::string> ChildProcess::ReadLine() {
  std::string line;
  for (int byte; (byte = getc_unlocked(output_)) != EOF; line += static_cast<char>(byte)) {
    if (byte == '\n') return line;
  }
  return std::nullopt;
}

std::string ChildProcess::Errors() const { return engine::ReadFile(folder_ / kErrorFile).value_or(""); }

void ChildProcess::Signal(int signal) {
  if (!exitCode_) kill(id_, signal);
}

int ChildProcess::Wait() {
  if (input_) std::fclose(std::exchange(input_, nullptr));
  if (!exitCode_) {
    int status = 0;
    waitpid(id_, &status, 0);
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  return *exitCode_;
}
