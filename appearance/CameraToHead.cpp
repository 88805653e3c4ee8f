/*
 * Hangs the head camera on the avatar's head bone in answer to the avatar's "created" notice.
 * ListenTo has to run before that notice, because the notice is what triggers the bone lookup.
 */
#include "appearance/CameraToHead.h"

#include "platform/avatar/Avatar.h"
#include "platform/avatar/AvatarData.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

using platform::Avatar;
using platform::GameObject;

namespace torvaline {

void CameraToHead::ListenTo(Avatar& avatar) {
  avatar.CharacterCreated.AddListener(this, [this](Avatar&) { CharacterCreated(); });
}

void CameraToHead::CharacterCreated() {
  data = gameObject().GetComponentInChildren<platform::AvatarData>(true);
  SetCameraToHead();
}

void CameraToHead::SetCameraToHead() {
  Avatar* avatar = gameObject().GetComponentInChildren<Avatar>(true);
  GameObject* head = avatar ? avatar->FindBone(kHeadBone) : nullptr;
  GameObject* cam = HeadCamera.get();
  if (!head || !cam) return;
  // Reparent before copying the pose: the copied position and rotation are local, so they mean
  // "relative to the head" once the camera is its child. Without a marker the camera stays as
  // SetParent left it.
  cam->SetParent(head, true);
  platform::Debug::Log("Camera Parent is the head");
  if (GameObject* pose = HeadCameraTransform.get()) {
    cam->localPosition = pose->localPosition;
    cam->localRotation = pose->localRotation;
  }
  platform::Debug::Log("head Camera Position and Rotation setted");
}

}  // namespace torvaline
