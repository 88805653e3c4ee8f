#pragma once
// Runs a check in a forked child and hands back what it found: "" when it passed, else what went
// wrong. The store's tests need children for two things a single process cannot show: several
// processes opening one file at once, and file permissions, which bind only an unprivileged user
// (a child of a root run becomes "nobody" first).
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace child {

constexpr uid_t kNobody = 65534;

struct Child {
  pid_t pid = -1;
  int result = -1;  // the read end of the child's report
};

// Starts `check` in a child; with `unprivileged` a root child first gives `folder` (and what is
// in it) to "nobody" and becomes that user. With a gate (a pipe) the child waits until the gate's
// write end is closed by the parent, so that several children start at one instant.
inline Child Start(std::function<std::string()> check, bool unprivileged = false,
                   const std::filesystem::path& folder = {}, const int* gate = nullptr) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    std::string report;
    if (gate) {
      close(gate[1]);
      char c;
      while (read(gate[0], &c, 1) > 0) {
      }
    }
    if (unprivileged && geteuid() == 0) {
      std::error_code ec;
      if (!folder.empty()) {
        (void)chown(folder.c_str(), kNobody, kNobody);
        for (auto& e : std::filesystem::recursive_directory_iterator(folder, ec))
          (void)lchown(e.path().c_str(), kNobody, kNobody);
      }
      if (setgid(kNobody) != 0 || setuid(kNobody) != 0) report = "could not become an unprivileged user";
    }
    if (report.empty()) report = check();
    if (!report.empty()) (void)!write(fds[1], report.data(), report.size());
    close(fds[1]);
    _exit(report.empty() ? 0 : 1);
  }
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    return {};
  }
  return {pid, fds[0]};
}

// Waits for the child; its report, or why it gave none.
inline std::string Finish(const Child& c) {
  if (c.pid < 0) return "the child did not start";
  std::string report;
  char buf[512];
  for (ssize_t n; (n = read(c.result, buf, sizeof buf)) > 0;) report.append(buf, static_cast<size_t>(n));
  close(c.result);
  int status = 0;
  waitpid(c.pid, &status, 0);
  if (!WIFEXITED(status)) return "the child died: " + report;
  if (WEXITSTATUS(status) != 0 && report.empty()) return "the child failed without a word";
  return report;
}

inline std::string Run(std::function<std::string()> check, bool unprivileged = false,
                       const std::filesystem::path& folder = {}) {
  return Finish(Start(std::move(check), unprivileged, folder));
}

// How many trials a repeated test runs: TORVALINE_TRIALS when set, else `normal`.
inline int Trials(int normal) {
  const char* v = std::getenv("TORVALINE_TRIALS");
  const int n = v ? std::atoi(v) : 0;
  return n > 0 ? n : normal;
}

}  // namespace child
