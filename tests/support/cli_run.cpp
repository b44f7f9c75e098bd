/*
 * Runs the command-line program as a child process for tests, either with its output captured in
 * files or on a pseudo-terminal. Both paths build a ChildCommand in the parent before forking, so
 * the child only has to redirect descriptors and call execve. ChildEnvironment copies the parent's
 * environment without the scrubbed names and without any name the caller overrides, points
 * XDG_CONFIG_HOME at a per-run folder unless the caller sets it, and then appends the caller's
 * entries. Words splits a one-line argument list the way a shell would, for tests that write
 * commands as text.
 */
#include "support/cli_run.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <string_view>

#include "support/temp_folder.h"

extern char** environ;

namespace swisspairs::test {
namespace {

// Variables that would point the program at the user's own files.
constexpr std::string_view kScrubbed[] = {"SWISSPAIRS_DATA", "SWISSPAIRS_CONFIG",
                                          "SWISSPAIRS_SHARED_DATA", "XDG_CONFIG_HOME",
                                          "XDG_DATA_HOME"};

// Takes the text before the first '='. An entry with no '=' counts as a name in full, because find
// gives npos and substr then takes the whole entry.
std::string_view NameOf(std::string_view entry) { return entry.substr(0, entry.find('=')); }

std::vector<std::string> ChildEnvironment(const std::filesystem::path& own_config,
                                          const std::vector<std::string>& env) {
  std::vector<std::string> result;
  auto overridden = [&](std::string_view name) {
    for (const auto& e : env) {
      if (NameOf(e) == name) return true;
    }
    return false;
  };
  // The null check on environ covers a process started with no environment at all.
  for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
    const std::string_view name = NameOf(*e);
    bool keep = !overridden(name);
    for (auto scrubbed : kScrubbed) keep = keep && name != scrubbed;
    if (keep) result.emplace_back(*e);
  }
  // Example: with env {"XDG_CONFIG_HOME=/x"}, both the inherited value and this default are left
  // out, and only /x reaches the child.
  if (!overridden("XDG_CONFIG_HOME")) result.push_back("XDG_CONFIG_HOME=" + own_config.string());
  result.insert(result.end(), env.begin(), env.end());
  return result;
}

// Owns the strings that argv and envp point into. Both string vectors are filled in full before
// any pointer is taken and are not touched afterwards, so the pointers stay valid until Exec.
struct ChildCommand {
  std::vector<std::string> argv_text;
  std::vector<std::string> env_text;
  std::vector<char*> argv;
  std::vector<char*> envp;

  ChildCommand(const std::filesystem::path& data, const std::vector<std::string>& args,
               const std::filesystem::path& own_config, const std::vector<std::string>& env)
      : argv_text{SP_CLI_PATH, "--data", data.string()}, env_text(ChildEnvironment(own_config, env)) {
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    for (auto& a : argv_text) argv.push_back(a.data());
    // execve requires both arrays to end with a null pointer.
    argv.push_back(nullptr);
    for (auto& e : env_text) envp.push_back(e.data());
    envp.push_back(nullptr);
  }
  [[noreturn]] void Exec() {
    execve(SP_CLI_PATH, argv.data(), envp.data());
    // Reached only when execve fails, and 127 then becomes the run's exit code. _exit skips the
    // atexit handlers and stream flushing that the child inherited from the parent through fork.
    _exit(127);
  }
};

int ExitCode(pid_t pid) {
  int status = 0;
  // Retries when a signal interrupts the wait. Any other error, or a child that did not exit
  // normally, gives -1.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

CliRun RunCli(const std::filesystem::path& data, const std::vector<std::string>& args,
              const std::vector<std::string>& env) {
  // Holds the two output files and the fresh settings folder. It is removed when the function
  // returns, after the files have been read.
  TempFolder scratch;
  const auto out_path = scratch.path() / "out.txt";
  const auto err_path = scratch.path() / "err.txt";
  ChildCommand command(data, args, scratch.path() / "config", env);
  CliRun run;
  const pid_t pid = fork();
  // When fork fails, the run keeps code -1 and empty output.
  if (pid < 0) return run;
  if (pid == 0) {
    const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Exit code 126 tells the test that the output files could not be opened in the child.
    if (out < 0 || err < 0) _exit(126);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    // Standard input comes from /dev/null, so a program that asks a question sees end of input
    // instead of waiting on the test's terminal.
    const int in = open("/dev/null", O_RDONLY);
    if (in >= 0) dup2(in, STDIN_FILENO);
    command.Exec();
  }
  // The files are read only after the child has exited, so all of its output is in them.
  run.code = ExitCode(pid);
  run.out = Slurp(out_path);
  run.err = Slurp(err_path);
  return run;
}

CliRun RunCliOnTerminal(const std::filesystem::path& data, const std::vector<std::string>& args,
                        const std::vector<std::string>& env) {
  TempFolder scratch;
  ChildCommand command(data, args, scratch.path() / "config", env);
  CliRun run;
  int terminal = -1;
  // forkpty makes the terminal's other side the child's standard input, output and error, which is
  // why no redirection is done here.
  const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
  if (pid < 0) return run;
  if (pid == 0) command.Exec();
  // Read until the program has closed its side (EIO on Linux).
  char buffer[4096];
  while (true) {
    // A zero count, or any error other than EINTR, ends the loop.
    const ssize_t n = read(terminal, buffer, sizeof buffer);
    if (n > 0) {
      run.out.append(buffer, static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
  close(terminal);
  // The wait comes only after all output has been drained, so a child blocked writing to a full
  // terminal cannot hold up the wait forever.
  run.code = ExitCode(pid);
  return run;
}

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;
  char quote = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quote != 0) {
      if (c == quote) {
        quote = 0;
      } else {
        word += c;
      }
    } else if (c == '\\' && i + 1 < line.size()) {
      word += line[++i];
      in_word = true;
    } else if (c == '\'' || c == '"') {
      // Opening a quote already starts a word, so "" yields one empty argument.
      quote = c;
      in_word = true;
    } else if (c == ' ') {
      if (in_word) words.push_back(word);
      word.clear();
      in_word = false;
    } else {
      word += c;
      in_word = true;
    }
  }
  // An unclosed quote is not an error: everything after it becomes the last word.
  if (in_word) words.push_back(word);
  return words;
}

}  // namespace swisspairs::test
