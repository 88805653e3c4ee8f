#pragma once
// Saves that soak runs start from, made from the shipped catalogues so they stay valid as the
// content grows:
//   fresh    nothing stored: the splash opens the character creator;
//   athlete  a level-1 athlete with 120 coins, 2 diamonds and full energy (the hub's first entry);
//   rich     a level-14 athlete in swim shorts with plenty of coins and diamonds, every beach
//            workout and difficulty unlocked (the inside gym opens), every pose learned and a
//            stock of each supplement: every shop, workout place and competition entry is open.
#include <optional>
#include <string_view>

#include "platform/store/Settings.h"

namespace app {

enum class PreparedSave { Fresh, Athlete, Rich };
inline constexpr PreparedSave kPreparedSaves[] = {PreparedSave::Fresh, PreparedSave::Athlete, PreparedSave::Rich};

const char* PreparedSaveName(PreparedSave save);
std::optional<PreparedSave> PreparedSaveNamed(std::string_view name);

// Stores the save's settings (fresh stores nothing). The catalogues come from the asset root.
void StorePreparedSave(platform::Settings& settings, PreparedSave save);

}  // namespace app
