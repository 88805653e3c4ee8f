// The fuzz targets without the fuzzer: `fuzz_replay NAME CORPUS... --inputs N --seed S` feeds every
// file of the seed corpus to target NAME ("GameDataFuzz"), then N inputs made from them by the usual byte
// mutations (flip, insert, erase, repeat, splice, a token that breaks texts and numbers), chosen
// by a fixed seed so that a failure replays. The test builds (GCC, with and without the sanitizers)
// run every target this way; clang's coverage-guided fuzzer runs the same targets for longer
// (scripts/fuzz).
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "FuzzTargets.h"

namespace {

// Longest input made: the targets' seeds are small, and libFuzzer runs use the same bound.
constexpr size_t kMaxLength = 65536;

// Pieces that turn a well-formed text into the cases readers get wrong.
const char* const kTokens[] = {"\"",    "\\",   "\\u0000", "\\ud800", "{",        "}",      "[",   "]",  ",",
                               ":",     "null", "true",    "-1",      "1e39",     "-1e300", "1.5", "0",  "4294967396",
                               "NaN",   "\xff", "\xc0\x80", "\xe2\x80\xae", "\n", "\"\"", "[[[[[[[[", "{\"\":{"};

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Mutator {
 public:
  explicit Mutator(uint64_t seed) : random_(seed) {}

  std::string Mutate(const std::vector<std::string>& corpus) {
    std::string s = corpus.empty() ? std::string() : corpus[Below(corpus.size())];
    const size_t steps = 1 + Below(4);
    for (size_t i = 0; i < steps; ++i) Step(s, corpus);
    if (s.size() > kMaxLength) s.resize(kMaxLength);
    return s;
  }

 private:
  size_t Below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random_); }

  void Step(std::string& s, const std::vector<std::string>& corpus) {
    const size_t at = Below(s.size() + 1);
    switch (Below(7)) {
      case 0:  // flip a bit
        if (!s.empty()) s[Below(s.size())] ^= static_cast<char>(1u << Below(8));
        break;
      case 1:  // a random byte
        s.insert(at, 1, static_cast<char>(Below(256)));
        break;
      case 2:  // erase a run
        if (!s.empty()) s.erase(Below(s.size()), 1 + Below(16));
        break;
      case 3: {  // repeat a run
        if (s.empty()) break;
        const size_t from = Below(s.size());
        const std::string run = s.substr(from, 1 + Below(32));
        s.insert(at, run);
        break;
      }
      case 4: {  // splice in a piece of another seed
        if (corpus.empty()) break;
        const std::string& other = corpus[Below(corpus.size())];
        const size_t from = Below(other.size() + 1);
        s.insert(at, other.substr(from, Below(other.size() - from + 1)));
        break;
      }
      case 5:  // a token
        s.insert(at, kTokens[Below(std::size(kTokens))]);
        break;
      default:  // replace a digit run's digit, where a number sits
        for (size_t i = at; i < s.size(); ++i)
          if (s[i] >= '0' && s[i] <= '9') {
            s[i] = static_cast<char>('0' + Below(10));
            break;
          }
        break;
    }
  }

  std::mt19937_64 random_;
};

// The input in hand, written to kFindingFile when the target dies on it (a failed check aborts;
// the sanitizers abort too, see abort_on_error in the test command), so that it replays alone.
constexpr const char* kFindingFile = "fuzz-finding";
const std::string* current = nullptr;
int (*target)(const uint8_t*, size_t) = nullptr;

extern "C" void KeepFinding(int signal) {
  if (current) {
    const int fd = ::open(kFindingFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      ssize_t written = ::write(fd, current->data(), current->size());
      (void)written;
      ::close(fd);
    }
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

int Run(const std::string& input) {
  current = &input;
  const int code = target(reinterpret_cast<const uint8_t*>(input.data()), input.size());
  current = nullptr;
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  long inputs = 1000;
  uint64_t seed = 1;
  std::vector<std::string> corpus;
  const std::string name = argc > 1 ? argv[1] : "";
  for (const FuzzTarget& t : FuzzTargets())
    if (name == t.name) target = t.oneInput;
  if (!target) {
    std::fprintf(stderr, "fuzz_replay: no target '%s'; the targets:", name.c_str());
    for (const FuzzTarget& t : FuzzTargets()) std::fprintf(stderr, " %s", t.name);
    std::fprintf(stderr, "\n");
    return 2;
  }
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--inputs" && i + 1 < argc) {
      inputs = std::strtol(argv[++i], nullptr, 10);
    } else if (a == "--seed" && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (std::filesystem::is_directory(a)) {
      std::vector<std::filesystem::path> files;
      for (const auto& e : std::filesystem::directory_iterator(a))
        if (e.is_regular_file()) files.push_back(e.path());
      std::sort(files.begin(), files.end());  // a fixed order: the same seed makes the same inputs
      for (const auto& f : files) corpus.push_back(ReadFile(f));
    } else if (std::filesystem::is_regular_file(a)) {
      corpus.push_back(ReadFile(a));  // one input alone: a finding to replay
    } else {
      std::fprintf(stderr, "usage: %s TARGET CORPUS_DIR|FILE... [--inputs N] [--seed S]\n", argv[0]);
      return 2;
    }
  }
  for (int signal : {SIGABRT, SIGSEGV, SIGFPE, SIGILL, SIGBUS}) std::signal(signal, KeepFinding);
  for (const std::string& c : corpus) Run(c);
  Mutator mutator(seed);
  for (long i = 0; i < inputs; ++i) Run(mutator.Mutate(corpus));
  std::printf("%s: %zu seeds and %ld mutated inputs (seed %llu): no finding\n", name.c_str(), corpus.size(), inputs,
              static_cast<unsigned long long>(seed));
  return 0;
}
