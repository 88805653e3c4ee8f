#pragma once
// The hub entered the way a player enters it: through its loading screen, on the simulated clock.
#include <functional>
#include <string>

#include "platform/core/Json.h"
#include "hub/Character.h"
#include "hub/HubFixture.h"
#include "platform/avatar/Avatar.h"
#include "platform/ui/Slider.h"
#include "progress/startup/Loading.h"
#include "progress/PlayerDontDestroy.h"

namespace torvaline {

class HubLoadingFixture : public HubFixture {
 protected:
  // Runs the clock until the loading screen has ended (at most `limit` seconds).
  bool RunLoading(double limit = 10) {
    for (double t = 0; t < limit; t += 0.1) {
      if (Loading* l = Loading::instance.get(); l && l->Ended()) return true;
      engine().Advance(0.1);
    }
    Loading* l = Loading::instance.get();
    return l && l->Ended();
  }
  // Loads the hub and runs its loading to the end.
  void LoadHub() {
    engine().LoadSceneNow("Sziget");
    ASSERT_TRUE(RunLoading()) << Screen();
  }
  // Loads the hub and walks its first entry to the main screen: the cover, the start button, the
  // camera blend.
  void EnterMainScreen() {
    LoadHub();
    engine().Advance(3.1);
    Tap("TAP TO START");
    engine().Advance(3.1);
    ASSERT_TRUE(hub().menuMain) << Screen();
  }
  // The stored record, changed by `edit` and stored again.
  void EditRecord(const std::function<void(SaveData&)>& edit) {
    SaveData d;
    ASSERT_TRUE(platform::FromJsonText(prefs().GetString("GameData"), d));
    edit(d);
    prefs().SetString("GameData", platform::ToJsonText(d));
  }
  platform::Avatar* TrainerAvatar(int place) {
    Character* c = hub().Trainers[static_cast<size_t>(place)].get();
    return c && c->DCA ? c->DCA->GetComponent<platform::Avatar>() : nullptr;
  }
};

}  // namespace torvaline
