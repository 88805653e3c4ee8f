/*
 * Searches by name below a parent, which is itself never compared.
 */
#include "appearance/TransformDeepChildExtension.h"

#include "platform/scene/GameObject.h"

namespace torvaline::TransformDeepChildExtension {

platform::GameObject* FindDeepChild(const platform::GameObject* aParent, std::string_view aName) {
  if (!aParent) return nullptr;
  // This whole level is checked before any descent, so a second child named X beats an X inside
  // the first child.
  for (size_t i = 0; i < aParent->ChildCount(); ++i)
    if (platform::GameObject* child = aParent->Child(i); child->name == aName) return child;
  for (size_t i = 0; i < aParent->ChildCount(); ++i)
    if (platform::GameObject* found = FindDeepChild(aParent->Child(i), aName)) return found;
  return nullptr;
}

}  // namespace torvaline::TransformDeepChildExtension
