#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/scene/Engine.h"

namespace platform {

bool Canvas::IsRootCanvas() const {
  for (const GameObject* g = gameObject().Parent(); g; g = g->Parent())
    if (g->GetComponent<Canvas>()) return false;
  return true;
}

bool Canvas::IsDrawn() const {
  if (!IsActiveAndEnabled()) return false;
  for (const GameObject* g = gameObject().Parent(); g; g = g->Parent())
    if (Canvas* c = g->GetComponent<Canvas>(); c && !c->enabled()) return false;
  return true;
}

Canvas* Canvas::Of(const GameObject& g) {
  for (const GameObject* o = &g; o; o = o->Parent())
    if (Canvas* c = o->GetComponent<Canvas>()) return c;
  return nullptr;
}

namespace {

void Collect(GameObject* g, bool isLayerRoot, std::vector<GameObject*>& out) {
  if (!g->IsAlive() || !g->ActiveInHierarchy()) return;
  if (!isLayerRoot)
    if (Canvas* c = g->GetComponent<Canvas>(); c && (c->overrideSorting || !c->enabled())) return;
  out.push_back(g);
  for (size_t i = 0; i < g->ChildCount(); ++i) Collect(g->Child(i), false, out);
}

}  // namespace

std::vector<Canvas::Layer> Canvas::DrawOrder(Engine& engine) {
  std::vector<Layer> layers;
  for (GameObject* root : engine.Roots())
    root->VisitComponentsInChildren<Canvas>(false, [&](Canvas* c) {
      if (c->IsLayer() && c->IsDrawn()) layers.push_back({c, {}});
      return true;
    });
  std::stable_sort(layers.begin(), layers.end(),
                   [](const Layer& a, const Layer& b) { return a.canvas->sortingOrder < b.canvas->sortingOrder; });
  for (Layer& l : layers) Collect(&l.canvas->gameObject(), true, l.objects);
  return layers;
}

}  // namespace platform
