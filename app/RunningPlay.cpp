#include "app/RunningPlay.h"

#include "career/StadiumMiniGame.h"
#include "platform/scene/GameObject.h"
#include "training/EdzesEndStatistics.h"
#include "training/MiniGame.h"

namespace app {

bool RunningPlay(platform::Engine& engine) {
  for (torvaline::MiniGame* game : engine.FindComponents<torvaline::MiniGame>())
    if (!game->IsShowDown && (game->gameTimerIsRun || game->repTimerIsRun)) return true;
  for (torvaline::EdzesEndStatistics* results : engine.FindComponents<torvaline::EdzesEndStatistics>()) {
    const platform::GameObject* panel = results->PanelObject.get();
    if (panel && panel->ActiveInHierarchy() && !results->Committed()) return true;
  }
  for (torvaline::StadiumMiniGame* contest : engine.FindComponents<torvaline::StadiumMiniGame>())
    if (!contest->ContestOver()) return true;
  return false;
}

}  // namespace app
