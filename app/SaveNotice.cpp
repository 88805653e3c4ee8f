#include "app/SaveNotice.h"

#include <string_view>

#include "platform/store/Settings.h"

namespace app {

namespace {
constexpr std::string_view kNotice = "progress will not be saved: ";
constexpr std::string_view kStorePrefix = "Settings: ";
}  // namespace

std::string UnsavedProgressNotice(const platform::Settings& settings) {
  if (settings.IsPersistent()) return "";
  std::string why = settings.OpenReport();
  if (why.compare(0, kStorePrefix.size(), kStorePrefix) == 0) why.erase(0, kStorePrefix.size());
  if (why.empty()) why = "the save is kept in memory only";
  return std::string(kNotice) + why;
}

std::string DamagedSaveNotice(const platform::Settings& settings) {
  if (settings.MovedAside().empty()) return "";
  return "the save was damaged: a new game starts; the old save is kept as " + settings.MovedAside().string();
}

// Errors counted before the watch began are not reported.
SaveWatch::SaveWatch(const platform::Settings& settings) : settings_(settings), seen_(settings.WriteErrors()) {}

std::string SaveWatch::TakeNew() {
  const int errors = settings_.WriteErrors();
  // Several failures between two calls give one notice.
  if (errors <= seen_) return "";
  seen_ = errors;
  return std::string(kNotice) + "a change could not be written to " + settings_.File().string() +
         " (the log says why)";
}

}  // namespace app
