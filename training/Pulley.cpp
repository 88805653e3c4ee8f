/*
 * Turns the pull on a handle into the height of a weight stack and draws the cable between them.
 * Start records the rest positions and the cable's starting length, which the later steps measure
 * against, so it has to run before SetWeights loads plates and sets the machine moving.
 */
#include "training/Pulley.h"

#include "platform/core/Log.h"
#include "platform/media/LineRenderer.h"
#include "platform/scene/GameObject.h"

using platform::GameObject;
using platform::LineRenderer;
using platform::Vector3;

namespace torvaline {

namespace {
// Without a target both ends fall on the line's own position, so the segment shrinks to a point.
void Segment(LineRenderer* line, const GameObject* to) {
  if (!line) return;
  line->SetPositionCount(2);
  line->SetPosition(0, line->gameObject().Position());
  line->SetPosition(1, to ? to->Position() : line->gameObject().Position());
}
GameObject* ObjectOf(const platform::Handle<LineRenderer>& h) { return h ? &h->gameObject() : nullptr; }
}  // namespace

// Measures only the stretch from the handle to AB, the part that the pull lengthens; 0 when either
// end is missing.
float Pulley::CableLength() const {
  GameObject* a = ObjectOf(Handle_A);
  GameObject* b = ObjectOf(AB);
  return a && b ? Vector3::Distance(a->Position(), b->Position()) : 0;
}

void Pulley::setLines() {
  Segment(Handle_A.get(), ObjectOf(AB));
  Segment(AB.get(), ObjectOf(BC));
  Segment(BC.get(), C.get());
}

void Pulley::Start() {
  setLines();
  if (GameObject* stack = weightsObject.get()) initialPos = stack->Position();
  initialLength = CableLength();
  if (weightsOrigPositions.size() < weights.size()) weightsOrigPositions.resize(weights.size());
  for (size_t k = 0; k < weights.size(); ++k)
    if (GameObject* plate = weights[k].get()) weightsOrigPositions[k] = plate->Position();
}

void Pulley::FixedUpdate() {
  if (!isActive) return;
  float pulled = CableLength() - initialLength;
  if (pulled < 0) return;  // a slack cable leaves the stack where it is
  // Always placed from the resting position, so errors do not add up over the steps: a length of
  // 1.5 against a starting 1.2 lifts the stack 0.3 above its rest.
  if (GameObject* stack = weightsObject.get()) stack->SetPosition(initialPos + Vector3{0, 1, 0} * pulled);
  setLines();
}

void Pulley::SetWeights(int weightNumber) {
  GameObject* frame = MachineObject.get();
  GameObject* stack = weightsObject.get();
  // All plates go back first, so those of an earlier, heavier choice do not stay in the stack.
  for (size_t k = 0; k < weights.size(); ++k) {
    GameObject* plate = weights[k].get();
    if (!plate) continue;
    if (frame) plate->SetParent(frame, true);
    if (k < weightsOrigPositions.size()) plate->SetPosition(weightsOrigPositions[k]);
  }
  // The number is the index of the last plate: 2 loads plates 0, 1 and 2. Asking for more than
  // exist is logged, and the loop loads those there are.
  const int wanted = weightNumber + 1;
  if (wanted > static_cast<int>(weights.size()))
    platform::Debug::LogError("Pulley '" + gameObject().name + "': " + std::to_string(wanted) + " plates asked, it has " +
                              std::to_string(weights.size()));
  for (int k = 0; k < wanted && k < static_cast<int>(weights.size()); ++k) {
    GameObject* plate = weights[static_cast<size_t>(k)].get();
    GameObject* place = k < static_cast<int>(weightsInside.size()) ? weightsInside[static_cast<size_t>(k)].get() : nullptr;
    if (!plate || !place) continue;
    if (stack) plate->SetParent(stack, true);
    plate->SetPosition(place->Position());
  }
  isActive = true;
}

}  // namespace torvaline
