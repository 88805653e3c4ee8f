#pragma once
// The avatar's build data: the object the avatar package hands to the game for baking, bone
// lookups and mounts. It sits on the avatar's own object (the avatar adds it at Awake), so it
// dies with the avatar and can be found with GetComponent<AvatarData>().
//
// Baking a blendshape freezes its weight at the value the next build gives it: between builds
// MarkChanged(true, ...) moves only the blendshapes that are not baked.
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/core/Handle.h"

namespace platform {

class Avatar;
class GameObject;

class AvatarData : public Component {
 public:
  Avatar* avatar() const;

  // Marks a body blendshape baked or not; with `rebuild` also asks the avatar for a build.
  // A name the body mesh lacks logs a line and returns false.
  bool SetBlendshapeBaked(const std::string& blendshapeName, bool baked, bool rebuild);
  bool IsBlendshapeBaked(std::string_view blendshapeName) const;
  const std::vector<std::string>& BakedBlendshapes() const { return baked_; }

  const std::string& RaceName() const;
  bool IsHumanoid() const;
  bool HasSkeleton() const;
  GameObject* FindBone(std::string_view boneName) const;
  GameObject* FindHumanBone(std::string_view humanBone) const;

 private:
  friend class Avatar;
  Handle<Avatar> avatar_;
  std::vector<std::string> baked_;
};

}  // namespace platform
