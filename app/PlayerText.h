#pragma once
// Player words for what the screen description names in code. The description keeps the exact
// object and sprite names (scripts tap and expect them); the terminal shows a player these words:
//   Words("GFX/Menu/HeadIcons/HeadIconFood") == "food"    Words("SliderNextLevel") == "next level"
//   Words("ButtonClose") == "close"                       Words("Volume") == "Volume" (a plain word)
//   CounterMeaning("TextMoney") == "coins"                CloseRank("NO") < CloseRank("OK")
// The tables are small on purpose: they name the code's habits (prefixes such as "Button" or
// "HeadIcon"), never a particular screen.
#include <string>
#include <string_view>
#include <vector>

namespace app::PlayerText {

// The last path part of `name`, without the widget-kind prefixes and suffixes, split where the
// case changes, in lower case. A single plain word is kept as it is.
std::string Words(std::string_view name);

// What a counter text counts, from its object's name ("TextEnergy" -> "energy"); "" for none.
std::string CounterMeaning(std::string_view objectName);
// True for texts that are only a number, possibly with a unit sign ("100", "100%", "1/3").
bool IsCounterText(std::string_view text);

// How well a control's label says "close this" (a lower rank is preferred): CLOSE, NO, CANCEL,
// BACK, OK, X; -1 for any other label. Esc presses the best one of the top panel.
int CloseRank(std::string_view label);

// Why a press failed, as the screen description or a tap says it, in player words ("something
// covers it", "it is switched off").
std::string Reason(std::string_view why);
// The clips heard in a frame as one message, each once with its count: "sound: select (x3)";
// "" for none.
std::string Sounds(const std::vector<std::string>& clips);

}  // namespace app::PlayerText
