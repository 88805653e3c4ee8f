#pragma once
// The player's stored settings that are not part of the save record: the settings panel's
// switches and the game's own one-time markers, each with the value it reads as while nothing is
// stored. Every reader and writer names them here, so a key and its default live once. (The save
// record, the inventories and the gift's due time keep their keys beside their owners.)
namespace platform {
class Settings;
}

namespace torvaline {

struct IntSetting {
  const char* key;
  int unset;  // what the setting reads as before anything stored it
};

namespace SettingKeys {
inline constexpr IntSetting kSound{"Sound", 1};
inline constexpr IntSetting kMusic{"Music", 1};
inline constexpr IntSetting kInsideGymMirror{"InsideGymMirror", 0};
inline constexpr IntSetting kQuality{"Quality", 0};
// Set once the trainer's introduction to the pose screen has been read.
inline constexpr IntSetting kPoseDuma{"PoseDuma", 0};
// Set once the player chose to rate the game.
inline constexpr IntSetting kRated{"rated", 0};
}  // namespace SettingKeys

int Read(const platform::Settings& prefs, IntSetting setting);
void Store(platform::Settings& prefs, IntSetting setting, int value);

}  // namespace torvaline
