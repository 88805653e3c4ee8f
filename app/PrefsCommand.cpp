#include "app/PrefsCommand.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "app/SaveNotice.h"
#include "platform/core/Format.h"
#include "platform/store/SaveLock.h"
#include "platform/store/Settings.h"

namespace app {

namespace {

constexpr const char* kUsage =
    "usage: torvaline prefs [--data-dir DIR] list | get KEY | set KEY TEXT | set-int KEY N | set-float KEY X | "
    "delete KEY";

// `operands` counts the words after the command name: "set KEY TEXT" has 2.
struct Command {
  const char* name;
  size_t operands;
};
constexpr Command kCommands[] = {{"list", 0}, {"get", 1},       {"set", 2},
                                 {"set-int", 2}, {"set-float", 2}, {"delete", 1}};

int Usage(std::ostream& err, const std::string& why) {
  err << "prefs: " << why << '\n' << kUsage << '\n';
  return 2;
}

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

bool IsPlainKey(std::string_view key) {
  if (key.empty()) return false;
  // Taken as unsigned, bytes of UTF-8 letters (0x80 and up) stay above the control range; as
  // signed chars they could be negative and count as below 0x20.
  for (unsigned char c : key)
    if (IsControl(c) || c == ' ' || c == '"' || c == '\\') return false;
  return true;
}

template <class T>
std::optional<T> ParseNumber(const std::string& text) {
  T v{};
  // from_chars stops at the first character that does not fit, so `end` must reach the end of the
  // text: "12abc" reads 12 but is refused. An empty text, a leading space and a leading "+" are
  // refused too.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // from_chars also reads "inf" and "nan" as floats.
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::string ValueText(const platform::Settings& s, const std::string& key, bool quoted) {
  std::string kind = s.KindOf(key);
  if (kind == "int") return platform::Format::Int(s.GetInt(key));
  if (kind == "float") return platform::Format::General(s.GetFloat(key));
  return quoted ? JsonQuoted(s.GetString(key)) : s.GetString(key);
}

}  // namespace

std::string JsonQuoted(std::string_view text) { return platform::Format::JsonQuoted(text); }

int RunPrefsCommand(const std::vector<std::string>& args, const std::filesystem::path& dataDir, std::ostream& out,
                    std::ostream& err) {
  if (args.empty()) return Usage(err, "no command given");
  const std::string& name = args[0];
  const Command* command = nullptr;
  for (const Command& c : kCommands)
    if (name == c.name) command = &c;
  if (!command) return Usage(err, "unknown command " + JsonQuoted(name));
  if (args.size() - 1 != command->operands)
    return Usage(err, "'" + name + "' takes " + std::to_string(command->operands) + " argument(s)");

  std::optional<int> intValue;
  std::optional<float> floatValue;
  if (name == "set-int" && !(intValue = ParseNumber<int>(args[2])))
    return Usage(err, JsonQuoted(args[2]) + " is not a whole number in the 32-bit range");
  if (name == "set-float" && !(floatValue = ParseNumber<float>(args[2])))
    return Usage(err, JsonQuoted(args[2]) + " is not a finite number");

  // Looking never changes anything: a damaged store is reported and left as it is, and a missing
  // one is said, with no folder or file made for it. A first `set` makes both.
  const bool inspect = name == "list" || name == "get";
  if (!dataDir.empty()) {
    std::error_code ec;
    if (!std::filesystem::exists(dataDir / "settings.db", ec) && !ec) {
      if (inspect || name == "delete") {
        err << "prefs: no save in " << platform::Format::ControlsEscaped(dataDir.string()) << '\n';
        return 1;
      }
      std::filesystem::create_directories(dataDir, ec);  // a failure is the store's to report
    }
  }
  // A change to a running game's save would be lost under it (or undo the game's own): refused.
  std::optional<platform::SaveLock> lock;
  if (!inspect && !dataDir.empty() && lock.emplace(dataDir).InUse()) {
    err << "prefs: " << lock->InUseMessage() << '\n';
    return 3;
  }
  platform::Settings s(dataDir.empty() ? std::filesystem::path{} : dataDir / "settings.db",
                       inspect ? platform::Settings::Access::Inspect : platform::Settings::Access::Play);
  if (!s.OpenReport().empty()) err << "prefs: " << s.OpenReport() << '\n';
  if (const std::string damaged = DamagedSaveNotice(s); !damaged.empty()) err << "prefs: " << damaged << '\n';
  if (inspect ? !s.HoldsStoredValues() : !s.IsPersistent()) return 3;

  if (name == "list") {
    for (const std::string& key : s.Keys())
      out << (IsPlainKey(key) ? key : JsonQuoted(key)) << ' ' << s.KindOf(key) << ' ' << ValueText(s, key, true)
          << '\n';
    return 0;
  }
  const std::string& key = args[1];
  if ((name == "get" || name == "delete") && !s.HasKey(key)) {
    err << "prefs: no key " << JsonQuoted(key) << '\n';
    return 1;
  }
  if (name == "get") {
    out << ValueText(s, key, false) << '\n';
    return 0;
  }
  if (name == "delete") s.DeleteKey(key);
  else if (intValue) s.SetInt(key, *intValue);
  else if (floatValue) s.SetFloat(key, *floatValue);
  else s.SetString(key, args[2]);
  if (s.WriteErrors() > 0) {
    err << "prefs: the change could not be written to " << s.File().string() << '\n';
    return 3;
  }
  return 0;
}

}  // namespace app
