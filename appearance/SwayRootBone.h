#pragma once
// The top bone of a sway chain: at each physics step it steps the spring of every bone below it
// with a fixed step of 1/60 s, whatever the physics rate. Its own spring values are the chain's
// settings; the root itself is not stepped.
//
// The set-up pass runs when the component starts and whenever SetupBoneChains is called again
// (the jiggle set-up calls it after each avatar build): each bone is listed once however often it
// runs, a bone already listed keeps its rest pose and spring state, and bones that have been
// destroyed (a rebuild took their garment away) drop out of the chain.
#include <vector>

#include "appearance/SwayBone.h"
#include "platform/scene/Fwd.h"

namespace torvaline {

class SwayRootBone : public SwayBone {
 public:
  static constexpr float kStep = 1.0f / 60.0f;

  bool UpdateChangesEachFrame = false;  // every bone takes the root's settings after each step
  std::vector<platform::Handle<platform::GameObject>> Exclusions;  // whole subtrees left out
  std::vector<platform::Handle<SwayBone>> SwayBones;               // the chain, parents first
  float step = kStep;

  void Start() override;
  void FixedUpdate() override;

  void SetupBoneChains();
  void AddChildBones(platform::GameObject& parent, bool toplevel);

 private:
  void CopySettingsTo(SwayBone& bone) const;
  bool Listed(const SwayBone& bone) const;
  bool Excluded(const platform::GameObject& bone) const;
};

}  // namespace torvaline
