#pragma once
// The root of an interface tree, drawn over the whole screen. Canvases are drawn in order of
// sortingOrder (higher on top; equal orders keep scene order); inside one canvas, objects draw in
// hierarchy order, so a later sibling, or a child, lies on top of what came before it.
// A canvas nested in another is part of that canvas, unless overrideSorting makes it a layer of
// its own with its own sortingOrder.
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

class Engine;

class Canvas : public Component {
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;

  // No canvas above this one.
  bool IsRootCanvas() const;
  // Drawn as a layer of its own (a root canvas, or a nested one that overrides sorting).
  bool IsLayer() const { return overrideSorting || IsRootCanvas(); }
  // Active, enabled, and every canvas above it enabled too.
  bool IsDrawn() const;
  // The canvas an object is drawn with: the nearest enabled-or-not canvas at or above it.
  static Canvas* Of(const GameObject& g);

  struct Layer {
    Canvas* canvas;
    std::vector<GameObject*> objects;  // active objects in draw order, the canvas's own first
  };
  // Everything drawn on screen now, bottom layer first. Pointers are valid until the scene changes.
  static std::vector<Layer> DrawOrder(Engine& engine);
};

}  // namespace platform
