#pragma once
// The bone search of the jiggle set-up: a direct child of that name first, then each child's
// subtree in child order, so the first subtree that holds the name wins.
#include <string_view>

#include "platform/scene/Fwd.h"

namespace torvaline::TransformDeepChildExtension {

// The bone named `aName` under `aParent`; none when no bone carries the name.
platform::GameObject* FindDeepChild(const platform::GameObject* aParent, std::string_view aName);

}  // namespace torvaline::TransformDeepChildExtension
