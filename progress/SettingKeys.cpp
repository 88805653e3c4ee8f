#include "progress/SettingKeys.h"

#include "platform/store/Settings.h"

namespace torvaline {

int Read(const platform::Settings& prefs, IntSetting setting) { return prefs.GetInt(setting.key, setting.unset); }

void Store(platform::Settings& prefs, IntSetting setting, int value) { prefs.SetInt(setting.key, value); }

}  // namespace torvaline
