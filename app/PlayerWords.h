#pragma once
// The one table of player words: what the terminal (and `view`) says for each picture, object and
// sound name the shipped scenes and content can show, by the name's last path part
// ("GFX/HUD/bar_coin" is "bar_coin"). An empty word marks decoration, which is left out.
// A test walks the whole game and fails on a name the table lacks.
#include <optional>
#include <string_view>

namespace app::PlayerWords {

// The player word of `name`, "" for decoration; none when the table lacks it.
std::optional<std::string_view> Of(std::string_view name);

}  // namespace app::PlayerWords
