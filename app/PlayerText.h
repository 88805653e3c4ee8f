#pragma once
// Player words for what the screen description names in code. The description keeps the exact
// object and sprite names (scripts tap and expect them); the terminal shows a player these words:
//   Words("GFX/Menu/HeadIcons/HeadIconFood") == "food"    Words("SliderNextLevel") == "next level"
//   Words("ButtonClose") == "close"                       Words("Volume") == "Volume" (a plain word)
//   CounterMeaning("TextMoney") == "coins"                CloseRank("NO") < CloseRank("OK")
// The tables are small on purpose: they name the code's habits (prefixes such as "Button" or
// "HeadIcon"), never a particular screen.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::PlayerText {

// The player word of `name`: a name that already reads as text ("FACE SHAPE", "MENU") as it is,
// else the table's word for its last path part (app/PlayerWords.h; "" for decoration), else the
// last path part without the widget-kind prefixes and suffixes, split where the case changes, in
// lower case (a single plain word kept as it is).
std::string Words(std::string_view name);
// Every name Words was asked for that the table lacks, since the process started.
std::vector<std::string> NamesWithoutWords();

// What a counter text counts, from its object's name ("TextEnergy" -> "energy"); "" for none.
std::string CounterMeaning(std::string_view objectName);
// The unit a counter's number takes ("GameTimeText" -> " s"), "" for none.
std::string CounterUnit(std::string_view objectName);
// A card's texts as a sentence: "OATMEAL: +25 energy, +0% fat \u2014 unlocks at level 1, or now for 0
// diamonds" from its label and notes ("+ 25", "ENERGY", "+0%", "FAT", "LEVEL 1", "0", "TAP TO
// UNLOCK", "diamonds"); none for notes with no number that says what it counts.
std::optional<std::string> Card(const std::string& label, const std::vector<std::string>& notes);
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
