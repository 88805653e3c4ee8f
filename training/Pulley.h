#pragma once
// A cable machine of the gym: a cable in three segments from the handle over two pulleys to the
// weight stack, whose plates for a difficulty ride with the stack. While active, every physics
// step lifts the stack by however far the handle is pulled beyond the cable's starting length.
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class LineRenderer;
}

namespace torvaline {

class Pulley : public platform::Component {
 public:
  platform::Handle<platform::LineRenderer> Handle_A, AB, BC;  // the three cable segments
  platform::Handle<platform::GameObject> C;                   // the cable's end point
  platform::Handle<platform::GameObject> MachineObject;       // the frame, where idle plates rest
  platform::Handle<platform::GameObject> weightsObject;       // the moving weight stack
  std::vector<platform::Handle<platform::GameObject>> weights;        // the plates
  std::vector<platform::Handle<platform::GameObject>> weightsInside;  // each plate's place in the stack
  std::vector<platform::Vector3> weightsOrigPositions;                // each plate's rest, taken at start
  float initialLength = 0;
  platform::Vector3 initialPos;
  bool isActive = false;  // the stack follows the handle only while true

  void Start() override;
  void FixedUpdate() override;

  // Redraws the three segments between their own positions and the next one's.
  void setLines();
  // Every plate back to its rest on the frame, then plates 0 to `weightNumber` into the stack
  // (none for -1); the machine becomes active.
  void SetWeights(int weightNumber);
  float CableLength() const;
};

}  // namespace torvaline
