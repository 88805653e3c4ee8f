#pragma once
// The head camera: once the avatar has been built, it hangs on the head bone and takes its
// marker's local pose there, so a first-person view moves with the head (the workout's start
// animation shows it). An avatar without a "head" bone leaves it where it is. Builds never destroy
// bones, so it stays on the head for the avatar's life.
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Avatar;
class AvatarData;
}  // namespace platform

namespace torvaline {

class CameraToHead : public platform::Component {
 public:
  static constexpr const char* kHeadBone = "head";

  platform::Handle<platform::AvatarData> data;  // the avatar's build data, taken when built
  platform::Handle<platform::GameObject> HeadCamera;
  platform::Handle<platform::GameObject> HeadCameraTransform;  // the camera's local pose on the head

  // Binds the avatar's "created" notice to CharacterCreated; the listener dies with this component.
  void ListenTo(platform::Avatar& avatar);
  void CharacterCreated();
  void SetCameraToHead();
};

}  // namespace torvaline
