#pragma once
// The hub scene "Sziget". Its description is split by subsystem: each Add... function builds its
// own objects and wires them into the hub controller; later screens add their own functions here.
#include "platform/scene/Engine.h"

namespace torvaline {

class MenuController;

namespace SzigetScene {

constexpr const char* kName = "Sziget";

void Build(platform::Engine& engine);

// The main camera with its brain, music and mirror effect, the virtual cameras, the anchors and
// the scenery of the three places.
void AddWorld(platform::Engine& engine, MenuController& hub);
// The two canvases, the HUD, and the templates of the hub's own screens.
void AddInterface(platform::Engine& engine, MenuController& hub);
// The catalogues and inventories the hub holds.
void AddCatalogues(MenuController& hub);
// The three trainers' avatars, switched off until the loading screen switches them on.
void AddTrainers(platform::Engine& engine, MenuController& hub);
// The scene's free gift.
void AddFreeGift(platform::Engine& engine, MenuController& hub);
// The loading screen on its own canvas, with the relays of the player's and the trainers' built
// notices; needs the player rig and the trainers.
void AddLoadingScreen(platform::Engine& engine, MenuController& hub);

}  // namespace SzigetScene

}  // namespace torvaline
