#include "training/WorkoutPlaces.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

using platform::GameObject;

namespace torvaline {

// Tries each root in turn: "Beach/SitUpsPosition" is looked up whole below the root, then, if the
// root is itself named "Beach", as "SitUpsPosition" below it. An empty path gives none without an
// error.
GameObject* FindWorkoutPlace(platform::Engine& engine, const std::string& path) {
  if (path.empty()) return nullptr;
  const size_t slash = path.find('/');
  for (GameObject* root : engine.Roots()) {
    if (GameObject* g = root->Find(path)) return g;
    if (slash != std::string::npos && root->name == path.substr(0, slash))
      if (GameObject* g = root->Find(path.substr(slash + 1))) return g;
  }
  platform::Debug::LogError("the scene has no workout place \"" + path + "\"");
  return nullptr;
}

}  // namespace torvaline
