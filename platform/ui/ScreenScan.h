#pragma once
// One look at the drawn screen, for describing it or hit-testing many points: every drawn
// object's frame, owning control and opacity groups, worked out once from its parent's, and every
// tap target sorted into a grid of screen cells, so that a point looks only at the targets over
// its cell. Answers as RectTransform::FrameOf, Input::ControlOf, CanvasGroup::StateOf and
// Input::TopmostTarget over the same draw order do. Valid while the draw order is (until the
// scene or the interface changes).
#include <cstdint>
#include <span>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Graphic;
class Image;
class Selectable;
class Text;

class ScreenScan {
 public:
  ScreenScan() = default;
  explicit ScreenScan(const std::vector<Canvas::Layer>& layers) { Rescan(layers); }
  // Looks at the screen anew, keeping the room the last look took.
  void Rescan(const std::vector<Canvas::Layer>& layers);
  // Of `layers[layer].objects[object]`.
  const UiFrame& FrameOf(size_t layer, size_t object) const { return layers_[layer][object].frame; }
  Selectable* ControlOf(size_t layer, size_t object) const { return layers_[layer][object].control; }
  const CanvasGroup::State& GroupsOf(size_t layer, size_t object) const {
    return groups_[layers_[layer][object].group].state;
  }
  // The object's live controls, texts and images, each kind in component order.
  std::span<Selectable* const> ControlsOn(size_t layer, size_t object) const {
    return PartsOf(controls_, layers_[layer][object].controls);
  }
  std::span<Text* const> TextsOn(size_t layer, size_t object) const {
    return PartsOf(texts_, layers_[layer][object].texts);
  }
  std::span<Image* const> ImagesOn(size_t layer, size_t object) const {
    return PartsOf(images_, layers_[layer][object].images);
  }
  // One past the object's last descendant in its layer's draw order.
  size_t SubtreeEnd(size_t layer, size_t object) const { return layers_[layer][object].subtreeEnd; }
  // Every active object under it is in the draw order (none is drawn in another layer or hidden
  // by a disabled canvas).
  bool HoldsWholeSubtree(size_t layer, size_t object) const { return layers_[layer][object].wholeSubtree; }
  // The topmost graphic that takes a tap at this screen point; none when nothing does.
  Graphic* TopmostAt(Vector2 screenPoint) const;

 private:
  struct Run {
    uint32_t begin = 0, count = 0;
  };
  template <class T>
  static std::span<T* const> PartsOf(const std::vector<T*>& all, Run r) {
    return {all.data() + r.begin, r.count};
  }
  struct Drawn {
    UiFrame frame;
    Selectable* control;
    size_t subtreeEnd;
    uint32_t group;  // the nearest opacity group at or above it, in groups_
    bool wholeSubtree;
    Run controls, texts, images;
  };
  // An enabled opacity group, linked to the next one above it; the groups' combined state from it
  // up, folded in the order StateOf folds them. Entry 0 stands for no group at all.
  struct Group {
    const CanvasGroup* group;
    uint32_t up;
    CanvasGroup::State state;
  };
  // The group entry of an object whose parent's entry is `up`: a new one when it has an enabled
  // group of its own (the first live one decides, as GetComponent finds it).
  uint32_t GroupOf(const GameObject& o, uint32_t up);
  // The entry for whatever groups lie above a layer's canvas, outside the draw order.
  uint32_t GroupsAbove(const GameObject* o);
  struct Target {
    Graphic* graphic;
    const UiFrame* frame;
    size_t object;  // its index in the layer being scanned
  };
  void Scan(const Canvas::Layer& layer, std::vector<Drawn>& out);
  void SortIntoCells();
  // The topmost target of `order[begin, end)` (indices, bottom first) above `floor` that takes
  // the tap at p; `floor` when none does.
  int TopmostIn(const std::vector<uint32_t>& order, size_t begin, size_t end, Vector2 p, int floor) const;

  std::vector<std::vector<Drawn>> layers_;
  // Room for one layer's scan and the sorting into cells.
  std::vector<size_t> chain_, parentAt_, listedChildren_;
  struct Span {
    int c0, c1, r0, r1;  // inclusive; c0 > c1 when the target is in no cell
  };
  std::vector<Span> spans_;
  std::vector<uint32_t> fill_;
  std::vector<Group> groups_;
  // Every drawn object's parts of each kind, object after object.
  std::vector<Selectable*> controls_;
  std::vector<Text*> texts_;
  std::vector<Image*> images_;
  std::vector<Target> targets_;  // bottom first
  // Targets over most of the screen are looked at by every point, apart from the grid.
  std::vector<uint32_t> wide_;
  int columns_ = 1, rows_ = 1;
  float cellWidth_ = 1, cellHeight_ = 1;
  // Cell c's targets, bottom first, are cellTargets_[cellStart_[c] .. cellStart_[c + 1]).
  std::vector<uint32_t> cellStart_;
  std::vector<uint32_t> cellTargets_;
};

}  // namespace platform
