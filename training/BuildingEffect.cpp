/*
 * Start gathers the tagged objects depth first and hides them, and FixedUpdate then moves kk
 * through that list, so they return in the order they were found, parents before children.
 */
#include "training/BuildingEffect.h"

#include "platform/scene/Engine.h"

using platform::GameObject;

namespace torvaline {

namespace {
void Collect(GameObject& g, std::vector<platform::Handle<GameObject>>& out) {
  // Stopping here also passes over everything beneath an inactive object.
  if (!g.ActiveInHierarchy()) return;
  if (g.tag == BuildingEffect::kTag) out.emplace_back(&g);
  for (size_t i = 0; i < g.ChildCount(); ++i)
    if (GameObject* c = g.Child(i)) Collect(*c, out);
}
}  // namespace

void BuildingEffect::Start() {
  gameObjects.clear();
  for (GameObject* root : engine().Roots()) Collect(*root, gameObjects);
  // Hiding waits for the whole walk, since a hidden parent would keep its children out of the
  // list.
  for (const auto& h : gameObjects)
    if (GameObject* g = h.get()) g->SetActive(false);
}

void BuildingEffect::FixedUpdate() {
  elapsed += engine().time().fixedDeltaTime;
  if (elapsed > activeSpeed && kk < static_cast<int>(gameObjects.size())) {
    if (GameObject* g = gameObjects[static_cast<size_t>(kk)].get()) g->SetActive(true);
    elapsed = 0;
    ++kk;
  }
}

}  // namespace torvaline
