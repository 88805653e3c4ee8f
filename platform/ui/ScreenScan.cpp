#include "platform/ui/ScreenScan.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {
// The grid has about one cell per target, within these bounds.
constexpr int kMaxColumns = 64;
constexpr int kMaxRows = 36;
// A target over more than this share of the cells goes in the list every point looks at.
constexpr int kWideShareDivisor = 4;
// Screen bounds grow by this much (plus a share of their coordinates) before they are sorted into
// cells, so that rounding never leaves a point the frame contains outside its cells.
constexpr float kPadPixels = 1.0f;
constexpr float kPadShare = 1e-5f;

bool Finite(const Rect& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

// The cell (of `count` of `size` from `origin`) at v, the outer cells taking what lies beyond.
int CellOf(float v, float origin, float size, int count) {
  const float at = std::floor((v - origin) / size);
  if (!(at >= 0)) return 0;
  return at >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(at);
}
}  // namespace


void ScreenScan::Rescan(const std::vector<Canvas::Layer>& layers) {
  size_t objects = 0;
  for (const Canvas::Layer& l : layers) objects += l.objects.size();
  groups_.assign(1, {nullptr, 0, CanvasGroup::State{}});
  controls_.clear();
  texts_.clear();
  images_.clear();
  controls_.reserve(objects);
  texts_.reserve(objects);
  images_.reserve(objects);
  targets_.clear();
  targets_.reserve(objects);
  wide_.clear();
  layers_.resize(layers.size());
  for (size_t l = 0; l < layers.size(); ++l) {
    layers_[l].clear();
    Scan(layers[l], layers_[l]);
  }
  SortIntoCells();
}

uint32_t ScreenScan::GroupOf(const GameObject& o, uint32_t up) {
  const CanvasGroup* cg = o.GetComponent<CanvasGroup>();
  if (!cg || !cg->enabled()) return up;
  CanvasGroup::State s;
  if (cg->FoldInto(s))
    for (uint32_t k = up; k != 0 && groups_[k].group->FoldInto(s);) k = groups_[k].up;
  groups_.push_back({cg, up, s});
  return static_cast<uint32_t>(groups_.size() - 1);
}

uint32_t ScreenScan::GroupsAbove(const GameObject* o) {
  std::vector<const GameObject*> above;  // nearest first, up to a group that ignores its parents
  for (; o; o = o->Parent()) {
    const CanvasGroup* cg = o->GetComponent<CanvasGroup>();
    if (!cg || !cg->enabled()) continue;
    above.push_back(o);
    if (cg->ignoreParentGroups) break;
  }
  uint32_t entry = 0;
  for (auto g = above.rbegin(); g != above.rend(); ++g) entry = GroupOf(**g, entry);
  return entry;
}

void ScreenScan::Scan(const Canvas::Layer& layer, std::vector<Drawn>& out) {
  // The objects come depth first, each after its parent: the parent's facts are on the stack.
  const size_t n = layer.objects.size();
  out.reserve(n);
  const size_t firstTarget = targets_.size();
  std::vector<size_t>& chain = chain_;
  std::vector<size_t>& parentAt = parentAt_;
  std::vector<size_t>& listedChildren = listedChildren_;
  chain.clear();
  parentAt.assign(n, n);
  listedChildren.assign(n, 0);
  for (size_t i = 0; i < n; ++i) {
    const GameObject& o = *layer.objects[i];
    while (!chain.empty() && layer.objects[chain.back()] != o.Parent()) {
      out[chain.back()].subtreeEnd = i;
      chain.pop_back();
    }
    const Drawn* parent = chain.empty() ? nullptr : &out[chain.back()];
    const uint32_t group = GroupOf(o, parent ? parent->group : GroupsAbove(o.Parent()));
    // One pass over its components: its parts, its own control, and its tap targets. Every drawn
    // object's canvas is on (the draw order leaves out the others).
    Run controls{static_cast<uint32_t>(controls_.size())}, texts{static_cast<uint32_t>(texts_.size())},
        images{static_cast<uint32_t>(images_.size())};
    Selectable* own = nullptr;
    for (size_t k = 0; k < o.ComponentCount(); ++k) {
      Component* c = o.ComponentAt(k);
      if (!c->IsAlive()) continue;
      if (Selectable* s = ComponentCast<Selectable>(c)) {
        controls_.push_back(s);
        if (!own && s->IsActiveAndEnabled()) own = s;
        continue;
      }
      Graphic* g = ComponentCast<Graphic>(c);
      if (!g) continue;
      if (g->IsTapTargetOnDrawnCanvas(groups_[group].state)) targets_.push_back({g, nullptr, i});
      if (Text* t = ComponentCast<Text>(c)) texts_.push_back(t);
      else if (Image* im = ComponentCast<Image>(c)) images_.push_back(im);
    }
    controls.count = static_cast<uint32_t>(controls_.size()) - controls.begin;
    texts.count = static_cast<uint32_t>(texts_.size()) - texts.begin;
    images.count = static_cast<uint32_t>(images_.size()) - images.begin;
    if (!parent) {
      out.push_back({RectTransform::FrameOf(o), own ? own : Input::ControlOf(o), n, group, true, controls, texts, images});
    } else {
      out.push_back({RectTransform::FrameIn(o, parent->frame), own ? own : parent->control, n, group, true, controls,
                     texts, images});
      parentAt[i] = chain.back();
      ++listedChildren[chain.back()];
    }
    chain.push_back(i);
  }
  // A subtree is whole when the draw order left out none of its active objects (it leaves out
  // canvases drawn as layers of their own, and disabled ones).
  for (size_t i = n; i-- > 0;) {
    const GameObject& o = *layer.objects[i];
    size_t active = 0;
    for (size_t k = 0; k < o.ChildCount(); ++k)
      if (const GameObject* ch = o.Child(k); ch->IsAlive() && ch->ActiveInHierarchy()) ++active;
    if (active != listedChildren[i]) out[i].wholeSubtree = false;
    if (parentAt[i] < n && !out[i].wholeSubtree) out[parentAt[i]].wholeSubtree = false;
  }
  for (size_t t = firstTarget; t < targets_.size(); ++t) targets_[t].frame = &out[targets_[t].object].frame;
}

void ScreenScan::SortIntoCells() {
  const int n = static_cast<int>(targets_.size());
  const float aspect = kScreenRect.width / kScreenRect.height;
  columns_ = std::clamp(static_cast<int>(std::lround(std::sqrt(static_cast<float>(n) * aspect))), 1, kMaxColumns);
  rows_ = std::clamp((n + columns_ - 1) / columns_, 1, kMaxRows);
  cellWidth_ = kScreenRect.width / static_cast<float>(columns_);
  cellHeight_ = kScreenRect.height / static_cast<float>(rows_);
  const int cells = columns_ * rows_;

  std::vector<Span>& spans = spans_;
  spans.assign(targets_.size(), Span{1, 0, 1, 0});
  cellStart_.assign(static_cast<size_t>(cells) + 1, 0);
  for (size_t i = 0; i < targets_.size(); ++i) {
    const Rect b = targets_[i].frame->ScreenBounds();
    if (!Finite(b)) {
      wide_.push_back(static_cast<uint32_t>(i));
      continue;
    }
    const float pad = kPadPixels + kPadShare * (std::fabs(b.x) + std::fabs(b.y) + b.width + b.height);
    const float x0 = b.x - pad, x1 = b.x + b.width + pad, y0 = b.y - pad, y1 = b.y + b.height + pad;
    if (x1 < kScreenRect.x || y1 < kScreenRect.y || x0 > kScreenRect.x + kScreenRect.width ||
        y0 > kScreenRect.y + kScreenRect.height)
      continue;  // no point of the screen is in it
    Span s{CellOf(x0, kScreenRect.x, cellWidth_, columns_), CellOf(x1, kScreenRect.x, cellWidth_, columns_),
           CellOf(y0, kScreenRect.y, cellHeight_, rows_), CellOf(y1, kScreenRect.y, cellHeight_, rows_)};
    if ((s.c1 - s.c0 + 1) * (s.r1 - s.r0 + 1) * kWideShareDivisor > cells && cells >= kWideShareDivisor) {
      wide_.push_back(static_cast<uint32_t>(i));
      continue;
    }
    spans[i] = s;
    for (int r = s.r0; r <= s.r1; ++r)
      for (int c = s.c0; c <= s.c1; ++c) ++cellStart_[static_cast<size_t>(r * columns_ + c) + 1];
  }
  for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
  cellTargets_.resize(cellStart_.back());
  std::vector<uint32_t>& fill = fill_;
  fill.assign(cellStart_.begin(), cellStart_.end() - 1);
  for (size_t i = 0; i < spans.size(); ++i) {
    const Span& s = spans[i];
    for (int r = s.r0; r <= s.r1; ++r)
      for (int c = s.c0; c <= s.c1; ++c) cellTargets_[fill[static_cast<size_t>(r * columns_ + c)]++] = static_cast<uint32_t>(i);
  }
}

int ScreenScan::TopmostIn(const std::vector<uint32_t>& order, size_t begin, size_t end, Vector2 p, int floor) const {
  for (size_t k = end; k > begin; --k) {
    const int i = static_cast<int>(order[k - 1]);
    if (i <= floor) break;
    if (targets_[static_cast<size_t>(i)].frame->Contains(p)) return i;
  }
  return floor;
}

Graphic* ScreenScan::TopmostAt(Vector2 p) const {
  int best = -1;
  if (kScreenRect.Contains(p)) {
    const size_t cell = static_cast<size_t>(CellOf(p.y, kScreenRect.y, cellHeight_, rows_) * columns_ +
                                            CellOf(p.x, kScreenRect.x, cellWidth_, columns_));
    best = TopmostIn(cellTargets_, cellStart_[cell], cellStart_[cell + 1], p, -1);
    best = TopmostIn(wide_, 0, wide_.size(), p, best);
  } else {
    // Off the screen the grid knows nothing: every target is looked at.
    for (int i = static_cast<int>(targets_.size()) - 1; i >= 0 && best < 0; --i)
      if (targets_[static_cast<size_t>(i)].frame->Contains(p)) best = i;
  }
  return best < 0 ? nullptr : targets_[static_cast<size_t>(best)].graphic;
}

}  // namespace platform
