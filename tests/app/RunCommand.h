#pragma once
// Runs a shell command line for the tests that drive the real binary: its exit code and what it
// printed. Every command runs under `timeout`, so a hung child fails the test instead of the run.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"

struct CommandResult {
  int exitCode = -1;
  std::string out, err;
};

inline std::string ReadWhole(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// `command` is a shell command line; `input` becomes its standard input.
inline CommandResult RunCommand(const std::string& command, const std::string& input = "", int timeoutSeconds = 60) {
  TempDir io("torvaline-cmd");
  {
    std::ofstream(io / "in", std::ios::binary) << input;
  }
  const std::string line = "timeout -k 5 " + std::to_string(timeoutSeconds) + " " + command + " <'" +
                           (io / "in").string() + "' >'" + (io / "out").string() + "' 2>'" + (io / "err").string() + "'";
  const int status = std::system(line.c_str());
  CommandResult r;
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = ReadWhole(io / "out");
  r.err = ReadWhole(io / "err");
  return r;
}

// The lines of a printed text, without their line ends.
inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

inline std::string ShellQuoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}
