#pragma once
// The places the workouts name (`workoutPositionPrefab`, `workoutStartPositionPrefab`): scene
// objects found by a path of names such as "Beach/SitUpsPosition", under any root of the scene
// ("World/Beach/SitUpsPosition") or from a root of that first name.
#include <string>

#include "platform/scene/Fwd.h"

namespace torvaline {

// The place, or none (logged) when the scene has no object at that path.
platform::GameObject* FindWorkoutPlace(platform::Engine& engine, const std::string& path);

}  // namespace torvaline
