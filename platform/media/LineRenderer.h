#pragma once
// A line through a list of points (the cable segments of the gym machines).
#include <vector>

#include "platform/media/Renderer.h"

namespace platform {

class LineRenderer : public Renderer {
 public:
  bool useWorldSpace = true;
  float startWidth = 0.01f;
  float endWidth = 0.01f;
  Color startColor = Color::White();
  Color endColor = Color::White();

  int positionCount() const { return static_cast<int>(points_.size()); }
  // New points start at the origin; a negative count counts as 0.
  void SetPositionCount(int count);
  // An index out of range logs a line; the read gives the origin and the write is ignored.
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, Vector3 p);
  void SetPositions(std::vector<Vector3> points) { points_ = std::move(points); }
  const std::vector<Vector3>& Positions() const { return points_; }

 private:
  bool CheckIndex(int index) const;
  std::vector<Vector3> points_;
};

}  // namespace platform
