/*
 * Walks the objects below the root to build a flat list of bones, then steps that list in
 * FixedUpdate. Set-up appends a parent before it descends, so when the list is built a child's
 * rest point follows from a parent already moved in the same step.
 */
#include "appearance/SwayRootBone.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

using platform::GameObject;
using platform::Handle;

namespace torvaline {

void SwayRootBone::Start() { SetupBoneChains(); }

void SwayRootBone::FixedUpdate() {
  std::erase_if(SwayBones, [](const Handle<SwayBone>& b) { return !b; });
  for (const Handle<SwayBone>& entry : SwayBones) {
    SwayBone* bone = entry.get();
    if (!bone) continue;  // destroyed by an earlier bone's step this round
    bone->DoUpdate(step);
    // Copied after the step, so a changed setting acts from the next one. MaxDistance is not
    // recomputed here: a new limit needs SetupBoneChains.
    if (UpdateChangesEachFrame) CopySettingsTo(*bone);
  }
}

void SwayRootBone::SetupBoneChains() {
  std::erase_if(SwayBones, [](const Handle<SwayBone>& b) { return !b; });
  AddChildBones(gameObject(), true);
}

void SwayRootBone::AddChildBones(GameObject& parent, bool toplevel) {
  for (size_t i = 0; i < parent.ChildCount(); ++i) {
    GameObject* child = parent.Child(i);
    // Skipping before the recursion leaves out everything below the child too.
    if (Excluded(*child)) continue;
    SwayBone* bone = child->GetComponent<SwayBone>();
    if (!bone) bone = child->AddComponent<SwayBone>();
    // Must precede Initialize, which reads the limit.
    CopySettingsTo(*bone);
    bone->isTopLevel = toplevel;
    if (!Listed(*bone)) {
      bone->Initialize();
      SwayBones.emplace_back(bone);
    } else {
      // Only the reach is refreshed; Initialize here would take a swayed position as the rest
      // pose.
      bone->MaxDistance = bone->limit * bone->localRestingPos.Length();
    }
    if (child->ChildCount() > 0) AddChildBones(*child, false);
  }
}

void SwayRootBone::CopySettingsTo(SwayBone& bone) const {
  bone.elasticity = elasticity;
  bone.inertia = inertia;
  bone.limit = limit;
  bone.OrientOnly = OrientOnly;
  bone.Reorient = Reorient;
}

bool SwayRootBone::Listed(const SwayBone& bone) const {
  return std::any_of(SwayBones.begin(), SwayBones.end(),
                     [&](const Handle<SwayBone>& b) { return b.get() == &bone; });
}

bool SwayRootBone::Excluded(const GameObject& bone) const {
  return std::any_of(Exclusions.begin(), Exclusions.end(),
                     [&](const Handle<GameObject>& e) { return e.get() == &bone; });
}

}  // namespace torvaline
