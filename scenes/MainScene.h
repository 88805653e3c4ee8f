#pragma once
// The scene "Main", the new-game character creator: the creator's avatar with its progress owner
// (a new game is stored the moment the avatar is built, so the save only replaces the name and the
// look), three tabs of menus (head, hair, body), the name field and SAVE. The stored record keeps
// an empty name until the creator saves one, so the splash opens this scene again on the next
// start; the save loads "Stage".
#include "platform/scene/Fwd.h"

namespace torvaline {

namespace MainScene {

constexpr const char* kName = "Main";

void Build(platform::Engine& engine);

}  // namespace MainScene

}  // namespace torvaline
