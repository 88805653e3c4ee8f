#pragma once
// The shape-value service of an avatar: keeps the avatar's shape-value setters by name once it has
// been built, sets one value by name, and bakes or unbakes the body mesh's blendshapes while an
// appearance shop is open.
//
// Scene data: put it on the avatar's object and bind the avatar's notices, e.g. with ListenTo():
// "created" -> Created (needed before any bake), every build ("updated") -> GetAllDNA (needed
// before any SetDNA). GetAllDNA then has the body model rewrite the hub player's body values; the
// player rig hands the player's own service to the body model (LoadSave::playerShapeValues).
#include <map>
#include <string>
#include <vector>

#include "platform/avatar/Avatar.h"
#include "platform/avatar/AvatarData.h"
#include "platform/scene/Component.h"
#include "platform/core/Handle.h"
#include "progress/ShapeValueService.h"

namespace torvaline {

class AllDNA : public ShapeValueService {
 public:
  std::map<std::string, platform::ShapeSetter> AllDNAs;  // empty until the first GetAllDNA
  platform::Handle<platform::Avatar> avatar;
  platform::Handle<platform::AvatarData> data;
  std::vector<std::string> blendshapeNames;  // listed by the last bake, in mesh order

  // Binds "created" to Created and "updated" (raised by every build) to GetAllDNA; the listeners
  // die with this component.
  void ListenTo(platform::Avatar& av);

  void Created(platform::Avatar& built);
  void GetAllDNA(platform::Avatar& built);

  // Sets the named shape value and marks the avatar's shape values changed (no rebuild): the
  // avatar applies it on its next update. False, changing nothing, when the avatar lacks the name,
  // is gone, or was never built (GetAllDNA has not run).
  bool SetDNA(const std::string& DNAName, float DNAValue) override;
  bool SetDNATo1(const std::string& DNAName) { return SetDNA(DNAName, 1); }
  // The present value of a named shape value; false when it cannot be read.
  bool GetDNA(const std::string& DNAName, float& value) const;

  // Marks every blendshape of the body mesh baked, asking for one rebuild with the last.
  void BakeBlendshapes();
  // Marks the blendshapes of the last bake not baked, asking for one rebuild with the last.
  void UnBakeBlendshapes();
};

}  // namespace torvaline
