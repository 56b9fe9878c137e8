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

int OpenForWriting(const std::filesystem::path& file) {
  return open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

// Starts `command` with the descriptors given for its input and outputs; a negative one is inherited. It is killed
// when the thread that started it ends, so that no test leaves a program behind.
pid_t Launch(const std::vector<std::string>& command, int input, int output, int errors) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  const pid_t id = fork();
  if (id < 0) throw std::runtime_error("cannot start " + command.front());
  if (id == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (input >= 0) dup2(input, STDIN_FILENO);
    if (output >= 0) dup2(output, STDOUT_FILENO);
    if (errors >= 0) dup2(errors, STDERR_FILENO);
    execvp(arguments.front(), arguments.data());
    _exit(kCannotRun);
  }
  return id;
}

int WaitFor(pid_t id) {
  int status = 0;
  waitpid(id, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace

std::filesystem::path Built(std::string_view name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
  // A program that has ended must show as such, not end the test that writes to it.
  std::signal(SIGPIPE, SIG_IGN);
  int input[2], output[2];
  const int errors = OpenForWriting(folder_ / kErrorFile);
  if (errors < 0 || pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) {
    throw std::runtime_error("cannot start " + command.front());
  }
  id_ = Launch(command, input[kReadEnd], output[kWriteEnd], errors);
  close(errors);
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
  if (!exitCode_) exitCode_ = WaitFor(id_);
  return *exitCode_;
}

EndedProcess RunToEnd(const std::vector<std::string>& command) {
  // A file rather than a pipe: a program it started in turn may hold the output open for longer.
  const TemporaryFolder folder;
  const std::filesystem::path outputFile = folder / "output";
  const int output = OpenForWriting(outputFile);
  if (output < 0) throw std::runtime_error("cannot start " + command.front());
  const pid_t id = Launch(command, -1, output, output);
  close(output);
  EndedProcess ended{.exitCode = WaitFor(id)};
  ended.output = engine::ReadFile(outputFile).value_or("");
  return ended;
}
