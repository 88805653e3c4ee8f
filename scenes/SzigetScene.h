#pragma once
// The hub scene "Sziget". Its description is split by subsystem: each Add... function builds its
// own objects and wires them into the hub controller; later screens add their own functions here.
#include <string>
#include <string_view>

#include "platform/scene/Fwd.h"

namespace torvaline {

class Character;
class MenuController;
class TalkEvents;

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
// The three trainers with their avatars and talks, switched off until the loading screen switches
// them on.
void AddTrainers(platform::Engine& engine, MenuController& hub);
// What the talks' events do in this scene: the hub's own operations and the views of the screens
// a talk leads to (a screen whose talk ends in its view binds it here).
TalkEvents SceneTalkEvents();
// Dresses `root` as a talking character of the hub: its avatar object "DCA", the talk camera's
// marker, the talk indicator over its head, the shared dark overlay, and its talks read from the
// asset `talks` with their events bound through `events`.
Character* AddTalkingCharacter(platform::GameObject& root, MenuController& hub, const std::string& name, int number,
                               std::string_view talks, const TalkEvents& events);
// A template of such a character, for the shops' keepers, which their screens create under
// MenuController::CharactersTransform.
platform::TemplateRef TalkingCharacterTemplate(MenuController& hub, const std::string& name, int number,
                                               const std::string& talks);
// The scene's free gift.
void AddFreeGift(platform::Engine& engine, MenuController& hub);
// The loading screen on its own canvas, with the relays of the player's and the trainers' built
// notices; needs the player rig and the trainers.
void AddLoadingScreen(platform::Engine& engine, MenuController& hub);
// The workout (SzigetWorkout.cpp): the gesture component, the transition panel, the mini-game, its
// hint set, the workout selector, the workouts' places, the gym's equipment and the mount tables;
// needs the interface, the trainers and the player rig.
void AddWorkout(platform::Engine& engine, MenuController& hub);
// The food truck, the supplement shop and the pose screen (SzigetShops.cpp): their templates, the
// keepers and their places, the shelves' camera markers and the pose camera; needs the world, the
// interface, the catalogues and the player rig.
void AddShops(platform::Engine& engine, MenuController& hub);

}  // namespace SzigetScene

}  // namespace torvaline
