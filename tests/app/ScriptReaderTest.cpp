// The bounded script reader, and the real binary fed a script with no end: it stops with a
// message and exit 2 instead of reading until the memory runs out.
#include "app/ScriptReader.h"

#include <gtest/gtest.h>

#include <sstream>

#include "RunCommand.h"

namespace {

using Status = app::ScriptReader::Status;

struct Read {
  std::vector<std::string> lines;
  Status last = Status::End;
  int lineNumber = 0;
  std::string problem;
};

Read ReadAll(const std::string& text, size_t maxLine, size_t maxBytes) {
  std::istringstream in(text);
  app::ScriptReader reader(in, maxLine, maxBytes);
  Read r;
  std::string line;
  while ((r.last = reader.Next(line)) == Status::Line) r.lines.push_back(line);
  r.lineNumber = reader.LineNumber();
  r.problem = reader.Problem(r.last);
  return r;
}

TEST(ScriptReader, ReadsLinesWithinItsBoundsAndStopsPastThem) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
    Status last;
    std::string problem;
  };
  const Case cases[] = {
      {"", {}, Status::End, ""},
      {"tap A\nquit\n", {"tap A", "quit"}, Status::End, ""},
      {"tap A\nquit", {"tap A", "quit"}, Status::End, ""},  // no newline at the end
      {"\n\n", {"", ""}, Status::End, ""},
      {"12345678\n", {"12345678"}, Status::End, ""},                    // a line of exactly the limit
      {"ok\n123456789\nnever\n", {"ok"}, Status::LineTooLong, "line 2 is longer than 8 bytes"},
      {std::string(100, '\0'), {}, Status::LineTooLong, "line 1 is longer than 8 bytes"},
      {"a\nb\nc\nd\ne\nf\n", {"a", "b", "c", "d", "e", "f"}, Status::End, ""},  // 12 bytes: the limit
      {"a\nb\nc\nd\ne\nf\ng\n", {"a", "b", "c", "d", "e", "f"}, Status::TooLarge,
       "the script is larger than 12 bytes"},
  };
  for (const Case& c : cases) {
    Read r = ReadAll(c.text, 8, 12);
    EXPECT_EQ(r.lines, c.lines) << c.text;
    EXPECT_EQ(r.last, c.last) << c.text;
    EXPECT_EQ(r.problem, c.problem) << c.text;
  }
}

TEST(ScriptReader, TheWholeTextEndsEachLineAndNamesWhatStoppedIt) {
  std::string text, why;
  std::istringstream fine("tap A\r\nwait 1");
  ASSERT_TRUE(app::ReadScriptText(fine, text, why));
  EXPECT_EQ(text, "tap A\r\nwait 1\n");
  std::istringstream endless(std::string(app::kMaxScriptLineBytes + 1, 'x'));
  EXPECT_FALSE(app::ReadScriptText(endless, text, why));
  EXPECT_EQ(why, "line 1 is longer than 65536 bytes");
  EXPECT_EQ(text, "");
}

std::string Binary() { return ShellQuoted(TORVALINE_BINARY) + " --scene Demo"; }

// Without the bounds these inputs read until the memory ran out (std::bad_alloc, exit 134).
TEST(TorvalineBinary, AnEndlessScriptStopsWithAMessage) {
  TempDir data("torvaline-data");
  const std::string dir = " --data-dir " + ShellQuoted(data.path().string());
  struct Case {
    std::string command;
    std::string said;
  };
  const Case cases[] = {
      {Binary() + dir + " --script /dev/zero", "torvaline: cannot read script '/dev/zero': line 1 is longer than 65536 bytes"},
      {"cat /dev/zero | " + Binary() + dir + " --headless", "torvaline: cannot read the script on stdin: line 1 is longer"},
      {"yes 'frames 0' | " + Binary() + dir + " --script -",
       "torvaline: cannot read the script on stdin: the script is larger than 16777216 bytes (16 MB)"},
  };
  for (const Case& c : cases) {
    CommandResult r = RunCommand("bash -c " + ShellQuoted(c.command));
    EXPECT_EQ(r.exitCode, 2) << c.command << "\n" << r.err;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << c.command << " -> " << r.err;
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
