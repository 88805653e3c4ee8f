#pragma once
// Small builders every scene description uses: place markers and virtual cameras (root canvases:
// platform::Widgets::AddCanvas).
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Fwd.h"

namespace torvaline {

namespace SceneParts {

// An empty child at a local position, turned `yaw` degrees about the vertical axis.
platform::GameObject* Marker(platform::GameObject& parent, const std::string& name, platform::Vector3 position,
                             float yaw = 0);
// A child virtual camera looking at a point; live while it is switched on.
platform::GameObject* VirtualCam(platform::GameObject& parent, const std::string& name, platform::Vector3 position,
                                 platform::Vector3 lookAt, bool on);
// The scene's ad services (the ad network's and the video ads'), which start with the scene.
platform::GameObject* AddAdServices(platform::Engine& engine);

}  // namespace SceneParts

}  // namespace torvaline
