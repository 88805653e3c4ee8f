#pragma once
// One look at the drawn screen, for describing it or hit-testing many points: every drawn
// object's frame and owning control, worked out once from its parent's, and every tap target
// sorted into a grid of screen cells, so that a point looks only at the targets over its cell.
// Answers as RectTransform::FrameOf, Input::ControlOf and Input::TopmostTarget over the same
// draw order do. Valid while the draw order is (until the scene or the interface changes).
#include <cstdint>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Graphic;
class Selectable;

class ScreenScan {
 public:
  explicit ScreenScan(const std::vector<Canvas::Layer>& layers);
  // Of `layers[layer].objects[object]`.
  const UiFrame& FrameOf(size_t layer, size_t object) const { return layers_[layer][object].frame; }
  Selectable* ControlOf(size_t layer, size_t object) const { return layers_[layer][object].control; }
  // One past the object's last descendant in its layer's draw order.
  size_t SubtreeEnd(size_t layer, size_t object) const { return layers_[layer][object].subtreeEnd; }
  // Every active object under it is in the draw order (none is drawn in another layer or hidden
  // by a disabled canvas).
  bool HoldsWholeSubtree(size_t layer, size_t object) const { return layers_[layer][object].wholeSubtree; }
  // The topmost graphic that takes a tap at this screen point; none when nothing does.
  Graphic* TopmostAt(Vector2 screenPoint) const;

 private:
  struct Drawn {
    UiFrame frame;
    Selectable* control;
    size_t subtreeEnd;
    bool wholeSubtree;
  };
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
