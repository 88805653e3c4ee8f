// Every example in the README runs as written. A `console` block is a transcript: "$ torvaline ..."
// lines run with the real binary, in one fresh folder for the whole file, and the lines under
// each are what it prints (standard output, then standard error; a last line "..." stands for
// the rest). "# exits N" after a command is its exit code (0 without it). A plain block right
// below a line "`NAME`:" is a file the transcripts use.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "RunCommand.h"

namespace {

struct Block {
  std::string info;      // what follows the opening fence
  std::string fileName;  // from a "`NAME`:" line just above, or ""
  std::vector<std::string> lines;
};

std::vector<Block> Blocks(const std::string& markdown) {
  std::vector<Block> blocks;
  std::istringstream in(markdown);
  std::string line, lastText;
  Block* open = nullptr;
  while (std::getline(in, line)) {
    if (line.rfind("```", 0) == 0) {
      if (open) {
        open = nullptr;
        lastText.clear();  // a name names only the block right below it
      } else {
        Block b;
        b.info = line.substr(3);
        if (lastText.size() > 3 && lastText.front() == '`' && lastText.substr(lastText.size() - 2) == "`:")
          b.fileName = lastText.substr(1, lastText.size() - 3);
        blocks.push_back(std::move(b));
        open = &blocks.back();
      }
      continue;
    }
    if (open) open->lines.push_back(line);
    else if (!line.empty()) lastText = line;
  }
  return blocks;
}

struct Command {
  std::string line;  // as the README writes it
  int exitCode = 0;
  std::vector<std::string> shows;
};

std::vector<Command> Transcript(const Block& b) {
  std::vector<Command> commands;
  for (const std::string& l : b.lines) {
    if (l.rfind("$ ", 0) == 0) {
      Command c;
      c.line = l.substr(2);
      if (size_t hash = c.line.find("# exits "); hash != std::string::npos) {
        c.exitCode = std::stoi(c.line.substr(hash + 8));
        c.line = c.line.substr(0, hash);
      }
      commands.push_back(std::move(c));
    } else if (!commands.empty()) {
      commands.back().shows.push_back(l);
    }
  }
  return commands;
}

TEST(Readme, EveryConsoleExampleRunsAsWritten) {
  const std::string readme = ReadWhole(std::filesystem::path(TORVALINE_TEST_DIR) / ".." / "README.md");
  TempDir folder("torvaline-readme");
  int transcripts = 0;
  const std::vector<Block> blocks = Blocks(readme);
  for (const Block& b : blocks)
    if (!b.fileName.empty()) {
      std::ofstream f(folder / b.fileName, std::ios::binary);
      for (const std::string& l : b.lines) f << l << '\n';
    }
  for (const Block& b : blocks) {
    if (b.info != "console") continue;
    ++transcripts;
    for (const Command& c : Transcript(b)) {
      ASSERT_EQ(c.line.rfind("torvaline ", 0), 0u) << "an example runs the game: " << c.line;
      const std::string shell = "cd " + ShellQuoted(folder.path().string()) + " && " + ShellQuoted(TORVALINE_BINARY) +
                                c.line.substr(std::string("torvaline").size());
      CommandResult r = RunCommand("sh -c " + ShellQuoted(shell), "", 120);
      EXPECT_EQ(r.exitCode, c.exitCode) << c.line << "\n" << r.err;
      const std::vector<std::string> printed = SplitLines(r.out + r.err);
      const bool more = !c.shows.empty() && c.shows.back() == "...";
      const std::vector<std::string> shown(c.shows.begin(), c.shows.end() - (more ? 1 : 0));
      if (more) {
        ASSERT_GE(printed.size(), shown.size()) << c.line << "\n" << r.out << r.err;
        EXPECT_EQ(std::vector<std::string>(printed.begin(), printed.begin() + static_cast<std::ptrdiff_t>(shown.size())),
                  shown)
            << c.line << " prints:\n" << r.out << r.err;
      } else {
        EXPECT_EQ(printed, shown) << c.line << " prints:\n" << r.out << r.err;
      }
    }
  }
  EXPECT_GT(transcripts, 0) << "the README shows no console example";
}

}  // namespace
