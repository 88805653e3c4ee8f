#include "app/PlayerText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "app/PlayerWords.h"

namespace app::PlayerText {

namespace {

// Parts of object and sprite names that say what kind of widget or picture it is, not what it means.
constexpr std::array kPrefixes{"HeadIcon", "Button", "Toggle", "Slider", "Text", "Image", "Img", "Input", "Field", "Move"};
constexpr std::array kSuffixes{"Button", "Toggle", "Slider", "Marker", "Badge", "Text", "Image", "Field"};

struct Meaning {
  const char* fragment;  // found in the object's name, ignoring case; the first that fits counts
  const char* word;
  const char* unit = "";
};
constexpr std::array kCounters{Meaning{"energy", "energy"}, Meaning{"money", "coins"}, Meaning{"coin", "coins"},
                               Meaning{"diamond", "diamonds"}, Meaning{"time", "time", " s"}, Meaning{"xp", "XP"},
                               Meaning{"rep", "reps"},           Meaning{"fat", "fat"},    Meaning{"level", "level"}};

// The order matters: CloseRank returns the position in this list.
constexpr std::array kCloseLabels{"CLOSE", "NO", "CANCEL", "BACK", "OK", "X"};

// The cast is needed because the <cctype> functions are undefined for negative values, which a
// plain char can hold.
bool Upper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
bool Lower(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }
bool Digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::string Lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// A prefix or suffix counts only at a word boundary: "Textbook" keeps its "Text".
bool StartsWord(std::string_view s, std::string_view p) {
  // The size test protects the index after it and keeps a bare "Button" whole instead of stripping
  // it to nothing.
  return s.size() > p.size() && s.substr(0, p.size()) == p && !Lower(s[p.size()]);
}
bool EndsWord(std::string_view s, std::string_view p) {
  // "PlayButton" ends in the word "Button" because 'y' comes before it; "HUDText" does not end in
  // "Text", since the capital D counts as part of the same run.
  return s.size() > p.size() && s.substr(s.size() - p.size()) == p && !Upper(s[s.size() - p.size() - 1]);
}

std::vector<std::string> Split(std::string_view s) {
  std::vector<std::string> words;
  std::string word;
  auto flush = [&] {
    if (!word.empty()) words.push_back(std::move(word));
    // A string that was moved from has no defined content, so it is cleared before the next word
    // starts.
    word.clear();
  };
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '_' || c == '-' || c == ' ' || c == '.') {
      flush();
      continue;
    }
    if (!word.empty()) {
      const char prev = word.back();
      const bool next = i + 1 < s.size() && Lower(s[i + 1]);
      // "HeadIcon" -> Head Icon, "HUDBar" -> HUD Bar, "Icon1" -> Icon 1
      if ((Upper(c) && (Lower(prev) || Digit(prev) || (Upper(prev) && next))) || (Digit(c) != Digit(prev))) flush();
    }
    word += c;
  }
  flush();
  return words;
}

// Names asked for that the table lacks, for the test that walks the game.
struct Missing {
  std::mutex lock;
  std::set<std::string> names;
};
Missing& TheMissing() {
  static Missing m;
  return m;
}

// A name that is already what a person reads: words with spaces ("FACE SHAPE", "TAP TO START"),
// or a word in capitals ("MENU").
bool IsText(std::string_view name) {
  if (name.find(' ') != std::string_view::npos) return true;
  bool letter = false;
  for (char c : name) {
    if (Lower(c)) return false;
    letter = letter || Upper(c);
  }
  return letter;
}

}  // namespace

std::vector<std::string> NamesWithoutWords() {
  Missing& m = TheMissing();
  std::lock_guard<std::mutex> hold(m.lock);
  return {m.names.begin(), m.names.end()};
}

std::string Words(std::string_view name) {
  if (IsText(name)) return std::string(name);
  if (size_t slash = name.rfind('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
  if (const std::optional<std::string_view> word = PlayerWords::Of(name)) return std::string(*word);
  {
    Missing& m = TheMissing();
    std::lock_guard<std::mutex> hold(m.lock);
    m.names.emplace(name);
  }
  std::string_view stem = name;
  for (std::string_view p : kPrefixes)
    if (StartsWord(stem, p)) {
      stem.remove_prefix(p.size());
      break;
    }
  for (std::string_view p : kSuffixes)
    if (EndsWord(stem, p)) {
      stem.remove_suffix(p.size());
      break;
    }
  std::vector<std::string> words = Split(stem);
  if (words.empty()) words = Split(name);
  if (words.size() == 1 && stem.size() == name.size()) return words[0];
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : " ") + Lowered(w);
  return out;
}

std::string CounterMeaning(std::string_view objectName) {
  const std::string name = Lowered(objectName);
  for (const Meaning& m : kCounters)
    if (name.find(m.fragment) != std::string::npos) return m.word;
  return "";
}

std::string CounterUnit(std::string_view objectName) {
  const std::string name = Lowered(objectName);
  for (const Meaning& m : kCounters)
    if (name.find(m.fragment) != std::string::npos) return m.unit;
  return "";
}

std::optional<std::string> Card(const std::string& label, const std::vector<std::string>& notes) {
  constexpr std::string_view kLevel = "LEVEL ", kUnlock = "TAP TO UNLOCK";
  constexpr const char* kDash = " \xE2\x80\x94 ";  // an em dash between spaces
  std::vector<std::string> facts;
  std::string level, price, currency;
  bool unlockable = false;
  auto hasDigit = [](std::string_view t) { return std::any_of(t.begin(), t.end(), Digit); };
  auto isWord = [&](std::string_view t) { return !hasDigit(t) && t != kUnlock; };
  for (size_t k = 0; k < notes.size(); ++k) {
    const std::string& n = notes[k];
    if (n.starts_with(kLevel) && hasDigit(n)) {
      level = n.substr(kLevel.size());
    } else if (n == kUnlock) {
      unlockable = true;
    } else if (n == "coins" || n == "diamonds") {
      currency = n;
    } else if (hasDigit(n) && k + 1 < notes.size() && isWord(notes[k + 1]) && notes[k + 1] != "coins" &&
               notes[k + 1] != "diamonds") {
      std::string number = Lowered(n);
      std::erase(number, ' ');
      if (!IsCounterText(n)) number = Lowered(n);  // "TO 100" keeps its words apart
      facts.push_back(number + " " + Lowered(notes[++k]));
    } else if (IsCounterText(n)) {
      price = n;
    } else {
      facts.push_back(n);
    }
  }
  if (facts.empty()) return std::nullopt;
  std::string s = label + ":";
  for (size_t f = 0; f < facts.size(); ++f) s += (f ? ", " : " ") + facts[f];
  const std::string cost = price.empty() ? "" : price + (currency.empty() ? "" : " " + currency);
  if (!level.empty() && unlockable) s += std::string(kDash) + "unlocks at level " + level + (cost.empty() ? "" : ", or now for " + cost);
  else if (!level.empty()) s += std::string(kDash) + "from level " + level;
  else if (!cost.empty()) s += ", for " + cost;
  return s;
}

bool IsCounterText(std::string_view text) {
  bool digit = false;
  for (char c : text) {
    if (Digit(c)) digit = true;
    else if (std::string_view("%.,/:+- ").find(c) == std::string_view::npos) return false;
  }
  // At least one digit is required: "12/50" and "+5%" are counters, "--" is not, and "x5" has
  // already failed on its letter.
  return digit;
}

// Ignores case but needs the whole label: "close" gives 0, "Ok" gives 4, and "Close shop" gives
// -1.
int CloseRank(std::string_view label) {
  const std::string upper = [&] {
    std::string u(label);
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
  }();
  for (size_t i = 0; i < kCloseLabels.size(); ++i)
    if (upper == kCloseLabels[i]) return static_cast<int>(i);
  return -1;
}

std::string Reason(std::string_view why) {
  struct Because {
    const char* fragment;
    const char* words;
  };
  constexpr Because kReasons[] = {
      {"covered by", "something covers it"},        {"not interactable", "it is switched off"},
      {"switched off", "it is switched off"},       {"off screen", "it is off the screen"},
      {"not tappable", "nothing there takes a tap"}, {"no control labelled", "it has gone"},
      {"not focused", "no text field is open"},
  };
  for (const Because& b : kReasons)
    if (why.find(b.fragment) != std::string_view::npos) return b.words;
  return "it cannot be pressed now";
}

std::string Sounds(const std::vector<std::string>& clips) {
  std::vector<std::pair<std::string, int>> heard;
  for (const std::string& clip : clips) {
    const std::string word = Words(clip);
    if (word.empty()) continue;
    auto same = std::find_if(heard.begin(), heard.end(), [&](const auto& h) { return h.first == word; });
    if (same == heard.end()) heard.push_back({word, 1});
    else ++same->second;
  }
  std::string s;
  for (const auto& [word, count] : heard)
    s += (s.empty() ? "sound: " : ", ") + word + (count > 1 ? " (x" + std::to_string(count) + ")" : "");
  return s;
}

}  // namespace app::PlayerText
