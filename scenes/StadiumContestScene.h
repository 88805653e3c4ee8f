#pragma once
// The stadium's contest in its scene: the posing game on the contest object with its panels,
// tiles, points and the two halves' swipe handlers, the end overlay, and the placing ceremony
// (trophies, place text, prize panel, OK).
#include "platform/scene/Engine.h"

namespace torvaline {

class Opponent;
class Stadium;
class StadiumCompetitionInventory;

namespace StadiumScene {

// Binds the contest to `stadium` (its StadiumMiniGameObject).
void AddContest(platform::Engine& engine, Stadium& stadium, StadiumCompetitionInventory& owner, Opponent& first,
                Opponent& second);

}  // namespace StadiumScene

}  // namespace torvaline
