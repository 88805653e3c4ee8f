// The `prefs` command's arguments: the input is split at NUL bytes into words. Whatever they are,
// the command answers with one of its exit codes, and a `set KEY TEXT` that succeeded is read back
// byte for byte by `get KEY`, and `delete KEY` then leaves no such key (or, when the save cannot be
// written, says so and keeps the key).
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/PrefsCommand.h"

namespace {
const std::filesystem::path& DataDir() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("torvaline-fuzz-prefs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    fuzz::RemoveAtExit(d);
    return d;
  }();
  return dir;
}

int Prefs(const std::vector<std::string>& args, std::string* out = nullptr) {
  std::ostringstream o, e;
  const int code = app::RunPrefsCommand(args, DataDir(), o, e);
  fuzz::Check(code >= 0 && code <= 3, "prefs ended with code " + std::to_string(code));
  if (out) *out = o.str();
  return code;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  std::vector<std::string> args;
  for (size_t pos = 0; pos <= text.size();) {
    size_t end = text.find('\0', pos);
    if (end == std::string_view::npos) end = text.size();
    args.emplace_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  if (args.size() == 1 && args[0].empty()) args.clear();
  const int code = Prefs(args);
  if (code == 0 && args.size() == 3 && args[0] == "set") {
    std::string got;
    fuzz::Check(Prefs({"get", args[1]}, &got) == 0, "a key just set is missing");
    fuzz::Check(got == args[2] + "\n", "a text just set reads back differently");
    // A store that cannot be written (a full disk) answers 3 and keeps the key as it was.
    const int deleted = Prefs({"delete", args[1]});
    fuzz::Check(deleted == 0 || deleted == 3, "delete of a key just set ended with " + std::to_string(deleted));
    if (deleted == 0) {
      fuzz::Check(Prefs({"get", args[1]}) == 1, "a deleted key is still there");
    } else {
      fuzz::Check(Prefs({"get", args[1]}, &got) == 0 && got == args[2] + "\n", "a delete that failed lost the key");
    }
  }
  return 0;
}
