#pragma once
// An adjustable gym bench: every physics step sets the back rest's angle for its position, and the
// vertical support shows only when the bench is flat.
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Renderer;
}

namespace torvaline {

enum class Position { flat = 0, deg45 = 1, deg90 = 2 };

class Bench : public platform::Component {
 public:
  Position position = Position::flat;
  platform::Handle<platform::GameObject> backSupport;
  platform::Handle<platform::Renderer> verticalSupport;

  void FixedUpdate() override;
};

}  // namespace torvaline
