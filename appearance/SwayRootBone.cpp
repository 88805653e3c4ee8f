#include "appearance/SwayRootBone.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

using platform::GameObject;
using platform::Handle;
using platform::WorldFrame;

namespace torvaline {

void SwayRootBone::Start() { SetupBoneChains(); }

void SwayRootBone::FixedUpdate() {
  std::erase_if(SwayBones, [](const Handle<SwayBone>& b) { return !b; });
  if (engine().TreeVersion() != linkedVersion_ || parentOf_.size() != SwayBones.size()) LinkParents();
  if (SwayBones.empty()) return;
  frames_.resize(SwayBones.size());
  const WorldFrame& root = rootFrame_.Get(gameObject());
  for (size_t i = 0; i < SwayBones.size(); ++i) {
    SwayBone* bone = SwayBones[i].get();
    if (!bone) continue;  // destroyed by an earlier bone's step this round
    const WorldFrame& parent = ParentFrame(i, root);
    bone->DoUpdate(step, parent);
    if (hasBonesBelow_[i]) frames_[i] = parent.Child(bone->gameObject());
    if (UpdateChangesEachFrame) CopySettingsTo(*bone);
  }
}

const WorldFrame& SwayRootBone::ParentFrame(size_t i, const WorldFrame& root) {
  const GameObject* parent = SwayBones[i]->gameObject().Parent();
  // A step that changed the tree (a bone destroyed or moved) leaves the links of this round
  // unsure: the rest of the round walks.
  if (engine().TreeVersion() == linkedVersion_) {
    if (parentOf_[i] == kUnderRoot) return root;
    if (parentOf_[i] >= 0) return frames_[static_cast<size_t>(parentOf_[i])];
  }
  walked_ = parent ? WorldFrame::Of(*parent) : WorldFrame{};
  return walked_;
}

void SwayRootBone::LinkParents() {
  linkedVersion_ = engine().TreeVersion();
  parentOf_.assign(SwayBones.size(), kElsewhere);
  hasBonesBelow_.assign(SwayBones.size(), false);
  for (size_t i = 0; i < SwayBones.size(); ++i) {
    const GameObject* parent = SwayBones[i]->gameObject().Parent();
    if (parent == &gameObject()) {
      parentOf_[i] = kUnderRoot;
      continue;
    }
    for (size_t j = 0; j < i; ++j)  // parents come first
      if (&SwayBones[j]->gameObject() == parent) {
        parentOf_[i] = static_cast<int>(j);
        hasBonesBelow_[j] = true;
        break;
      }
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
