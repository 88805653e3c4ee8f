#pragma once
// A bare engine with helpers to lay out canvases, full-screen images and buttons as screens do.
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/ui/Input.h"
#include "platform/ui/Widgets.h"

struct UiTestScene {
  platform::Engine engine;
  std::vector<std::string> clicks;  // the labels of clicked buttons, in order

  platform::Input& input() { return platform::Input::Of(engine); }

  platform::GameObject* AddCanvas(std::string name, int order = 0) {
    return platform::Widgets::AddCanvas(engine, std::move(name), order);
  }
  // A stretched image that takes taps: a dialog background, the black overlay.
  platform::Image* AddCover(platform::GameObject& parent, std::string name) {
    return platform::Widgets::FullScreenImage(parent, std::move(name), platform::Color::White());
  }
  // A button centred at `center` of its parent that records its label in `clicks`.
  platform::Button* AddButton(platform::GameObject& parent, std::string label, platform::Vector2 center = {},
                              platform::Vector2 size = {200, 80}) {
    platform::Button* b = platform::Button::Create(parent, label + "Button", label, center, size);
    b->onClick.AddListener(b, [this, label] { clicks.push_back(label); });
    return b;
  }
  void TapCentre(const platform::Component& c) {
    input().Tap(platform::RectTransform::FrameOf(c.gameObject()).ScreenCenter());
  }
};
