/*
 * Keeps the names of one avatar's baked blendshapes and passes race and skeleton questions on to
 * that avatar through a handle. The handle is tested at each call, so once the avatar is gone the
 * queries give false, null or an empty name.
 */
#include "platform/avatar/AvatarData.h"

#include <algorithm>

#include "platform/avatar/Avatar.h"
#include "platform/scene/GameObject.h"
#include "platform/core/Log.h"
#include "platform/media/SkinnedMeshRenderer.h"

namespace platform {

Avatar* AvatarData::avatar() const { return avatar_.get(); }

bool AvatarData::SetBlendshapeBaked(const std::string& blendshapeName, bool baked, bool rebuild) {
  Avatar* a = avatar_.get();
  SkinnedMeshRenderer* body = a ? a->BodyRenderer() : nullptr;
  // Needs a body mesh, so names are refused before the first build; unbaking is checked in the
  // same way.
  if (!body || !body->sharedMesh() || body->sharedMesh()->GetBlendShapeIndex(blendshapeName) < 0) {
    Debug::LogError("avatar data on '" + gameObject().name + "': no body blendshape named '" + blendshapeName +
                    "' to " + (baked ? "bake" : "unbake"));
    return false;
  }
  // A name is held at most once, so baking it twice changes nothing yet still succeeds.
  auto it = std::find(baked_.begin(), baked_.end(), blendshapeName);
  if (baked && it == baked_.end()) baked_.push_back(blendshapeName);
  if (!baked && it != baked_.end()) baked_.erase(it);
  if (rebuild) a->ForceUpdate(false, false, true);
  return true;
}

bool AvatarData::IsBlendshapeBaked(std::string_view blendshapeName) const {
  return std::find(baked_.begin(), baked_.end(), blendshapeName) != baked_.end();
}

const std::string& AvatarData::RaceName() const {
  // Static because the returned reference must outlive the call.
  static const std::string none;
  return avatar_ ? avatar_->RaceName() : none;
}

bool AvatarData::IsHumanoid() const {
  if (!avatar_) return false;
  auto race = avatar_->Race();
  return race && race->humanoid;
}

bool AvatarData::HasSkeleton() const { return avatar_ && avatar_->HasSkeleton(); }

GameObject* AvatarData::FindBone(std::string_view boneName) const {
  return avatar_ ? avatar_->FindBone(boneName) : nullptr;
}

GameObject* AvatarData::FindHumanBone(std::string_view humanBone) const {
  return avatar_ ? avatar_->FindHumanBone(humanBone) : nullptr;
}

}  // namespace platform
