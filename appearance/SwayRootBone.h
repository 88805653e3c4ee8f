#pragma once
// The top bone of a sway chain: at each physics step it steps the spring of every bone below it
// with a fixed step of 1/60 s, whatever the physics rate. Its own spring values are the chain's
// settings; the root itself is not stepped.
//
// The set-up pass runs when the component starts and whenever SetupBoneChains is called again
// (the jiggle set-up calls it after each avatar build): each bone is listed once however often it
// runs, a bone already listed keeps its rest pose and spring state, and bones that have been
// destroyed (a rebuild took their garment away) drop out of the chain.
//
// A step walks no tree: the root's world frame is kept until a pose above it changes, and each
// bone's parent frame is worked out from the frame above it, top down, once per step.
#include <cstdint>
#include <vector>

#include "appearance/SwayBone.h"
#include "platform/scene/Fwd.h"
#include "platform/scene/WorldFrame.h"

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
  // Which listed bone each bone hangs under, worked out again when the tree has changed.
  void LinkParents();
  const platform::WorldFrame& ParentFrame(size_t i, const platform::WorldFrame& root);

  static constexpr int kUnderRoot = -1;  // a top-level bone
  static constexpr int kElsewhere = -2;  // under no listed bone: its parent's frame is walked
  platform::WorldFrameCache rootFrame_;
  std::vector<int> parentOf_;                // per listed bone
  std::vector<bool> hasBonesBelow_;          // per listed bone
  std::vector<platform::WorldFrame> frames_;  // per listed bone, after its step this round
  platform::WorldFrame walked_;
  uint64_t linkedVersion_ = 0;
};

}  // namespace torvaline
