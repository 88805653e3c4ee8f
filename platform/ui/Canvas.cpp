#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/Handle.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TreeCache.h"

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

// The root is exempt from the canvas test, or a nested layer with overrideSorting would stop at
// itself. Below it, such a canvas is cut off with its subtree because it has its own layer.
void Collect(GameObject* g, bool isLayerRoot, std::vector<GameObject*>& out) {
  if (!g->IsAlive() || !g->ActiveInHierarchy()) return;
  if (!isLayerRoot)
    if (Canvas* c = g->GetComponent<Canvas>(); c && (c->overrideSorting || !c->enabled())) return;
  out.push_back(g);
  for (size_t i = 0; i < g->ChildCount(); ++i) Collect(g->Child(i), false, out);
}

// The draw order of the last look. It stays good while the tree does (Engine::TreeVersion) and
// no canvas changed what the order reads of it.
class DrawOrderCache : public EngineSystem {
 public:
  std::vector<Canvas::Layer> Get(Engine& engine) {
    const std::vector<Handle<Canvas>>& canvases = canvases_.Get(engine);
    if (canvases_.Version() != orderedAt_ || !AsOrdered(canvases)) Order(canvases);
    std::vector<Canvas::Layer> out;
    out.reserve(layers_.size());
    for (const KeptLayer& kept : layers_) {
      Canvas* c = kept.canvas.get();
      if (!c) continue;
      Canvas::Layer& l = out.emplace_back(Canvas::Layer{c, {}});
      l.objects.reserve(kept.objects.size());
      for (const Handle<GameObject>& o : kept.objects)
        if (GameObject* g = o.get()) l.objects.push_back(g);
    }
    return out;
  }

 private:
  struct Read {
    bool enabled = false, overrideSorting = false;
    int sortingOrder = 0;
    static Read Of(const Canvas& c) { return {c.enabled(), c.overrideSorting, c.sortingOrder}; }
    bool operator==(const Read&) const = default;
  };
  struct KeptLayer {
    Handle<Canvas> canvas;
    std::vector<Handle<GameObject>> objects;
  };

  bool AsOrdered(const std::vector<Handle<Canvas>>& canvases) const {
    for (size_t i = 0; i < canvases.size(); ++i)
      if (const Canvas* c = canvases[i].get(); !c || !(Read::Of(*c) == read_[i])) return false;
    return true;
  }

  void Order(const std::vector<Handle<Canvas>>& canvases) {
    orderedAt_ = canvases_.Version();
    read_.clear();
    std::vector<Canvas*> drawn;
    for (const Handle<Canvas>& h : canvases) {
      Canvas* c = h.get();
      read_.push_back(c ? Read::Of(*c) : Read{});
      if (c && c->IsLayer() && c->IsDrawn()) drawn.push_back(c);
    }
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    layers_.clear();
    std::vector<GameObject*> objects;
    for (Canvas* c : drawn) {
      objects.clear();
      Collect(&c->gameObject(), true, objects);
      KeptLayer& k = layers_.emplace_back();
      k.canvas = c;
      k.objects.assign(objects.begin(), objects.end());
    }
  }

  TreeList<Canvas> canvases_;  // every active canvas, in tree order
  uint64_t orderedAt_ = 0;     // the tree version layers_ was made at
  std::vector<Read> read_;     // of each canvas then
  std::vector<KeptLayer> layers_;
};

}  // namespace

std::vector<Canvas::Layer> Canvas::DrawOrder(Engine& engine) { return engine.System<DrawOrderCache>().Get(engine); }

}  // namespace platform
