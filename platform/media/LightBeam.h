#pragma once
// A volumetric light beam on a stage light: only its colour and strength matter to the game.
#include "platform/scene/Component.h"
#include "platform/core/Math.h"

namespace platform {

class LightBeam : public Component {
 public:
  Color color = Color::White();
  float intensity = 1.0f;
};

}  // namespace platform
