#pragma once
// What a player must be told about the save: that progress is not being stored, and why; that
// it was damaged and where the old one is kept. The terminal shows it on its status line, a
// script run and `prefs` on standard error.
#include <string>

namespace platform {
class Settings;
}

namespace app {

// The exit code of a game whose save is in use by another game.
constexpr int kSaveInUse = 3;

// "progress will not be saved: <why>" when the settings live in memory only, else "".
std::string UnsavedProgressNotice(const platform::Settings& settings);

// "the save was damaged: a new game starts; the old save is kept as <file>" when the store moved
// a damaged file aside as it opened, else "".
std::string DamagedSaveNotice(const platform::Settings& settings);

// Notices writes that did not reach the file since the last look.
class SaveWatch {
 public:
  explicit SaveWatch(const platform::Settings& settings);
  // The notice for writes that failed since the last call, or "".
  std::string TakeNew();

 private:
  const platform::Settings& settings_;
  int seen_ = 0;
};

}  // namespace app
