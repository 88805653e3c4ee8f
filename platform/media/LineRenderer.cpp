/*
 * Keeps a line's points in a vector whose reads and writes by index share one range check, so a
 * bad index is logged and never reaches the vector.
 */
#include "platform/media/LineRenderer.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

// Shrinking drops points from the end; those that remain keep their values.
void LineRenderer::SetPositionCount(int count) { points_.resize(count > 0 ? count : 0); }

bool LineRenderer::CheckIndex(int index) const {
  if (index >= 0 && index < positionCount()) return true;
  Debug::LogError("LineRenderer on '" + gameObject().name + "': no point " + std::to_string(index) + " (it has " +
                  std::to_string(positionCount()) + ")");
  return false;
}

Vector3 LineRenderer::GetPosition(int index) const { return CheckIndex(index) ? points_[index] : Vector3{}; }

void LineRenderer::SetPosition(int index, Vector3 p) {
  if (CheckIndex(index)) points_[index] = p;
}

}  // namespace platform
