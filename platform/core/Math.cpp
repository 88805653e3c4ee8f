/*
 * Builds quaternions from Euler angles, an axis or a viewing direction, reads the angles back, and
 * blends or compares rotations. Angles go in and out in degrees. Euler and EulerAngles depend on
 * the same factor order, Y * X * Z, so one cannot change without the other. Slerp and Angle rely
 * on q and -q being the same rotation.
 */
#include "platform/core/Math.h"

namespace platform {

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
  Quaternion qx = AngleAxis(ex, {1, 0, 0});
  Quaternion qy = AngleAxis(ey, {0, 1, 0});
  Quaternion qz = AngleAxis(ez, {0, 0, 1});
  return qy * qx * qz;
}

// A unit quaternion holds the sine and cosine of half the angle: 90 degrees about {0, 1, 0} gives
// about {0, 0.707, 0, 0.707}.
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.Normalized();
  float half = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Vector3 Quaternion::EulerAngles() const {
  // Inverse of Euler(): rotation = Y * X * Z.
  float sinX = 2.0f * (w * x - y * z);
  // Rounding can push the value just past 1, where asin returns NaN.
  sinX = Mathf::Clamp(sinX, -1.0f, 1.0f);
  float ex = std::asin(sinX);
  float ey, ez;
  // Past about 89.2 degrees of x rotation the y and z turns share nearly one axis and cannot be
  // told apart, so the other branch sets z to 0 and gives the whole turn to y.
  if (std::fabs(sinX) < 0.9999f) {
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
  } else {
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    ez = 0;
  }
  auto wrap = [](float deg) {
    deg = std::fmod(deg, 360.0f);
    // fmod keeps the sign, so -90 becomes 270.
    return deg < 0 ? deg + 360.0f : deg;
  };
  return {wrap(ex * kRad2Deg), wrap(ey * kRad2Deg), wrap(ez * kRad2Deg)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.Normalized();
  if (f.Length() < 1e-6f) return {};
  Vector3 r = Vector3::Cross(up, f).Normalized();
  // With up parallel to forward the cross product vanishes and a right axis has to be chosen.
  // Forward and up both {0, 1, 0} give r = {1, 0, 0} and u = {0, 0, -1}.
  if (r.Length() < 1e-6f) r = {1, 0, 0};
  Vector3 u = Vector3::Cross(f, r);
  // Rotation matrix columns r, u, f to quaternion.
  float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
  float tr = m00 + m11 + m22;
  Quaternion q;
  // The branches pick a component large enough to divide by; s is four times that component.
  // Forward {0, 0, -1} with up {0, 1, 0} has diagonal -1, 1, -1 and tr = -1, where the first
  // formula would divide by 0; the m11 branch gets s = 4 and the result {0, 1, 0, 0}.
  if (tr > 0) {
    float s = std::sqrt(tr + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // Negating b keeps its rotation but makes the blend take the shorter way round.
  if (dot < 0) { b = {-b.x, -b.y, -b.z, -b.w}; dot = -dot; }
  // Near-equal rotations make sin(th) almost 0, so the division below would lose precision or
  // fail. A straight mix, scaled back to unit length, is close enough here.
  if (dot > 0.9995f) {
    Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    float l = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / l, q.y / l, q.z / l, q.w / l};
  }
  float th = std::acos(dot);
  float s = std::sin(th);
  float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The absolute value makes q and -q measure 0 degrees apart.
  float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  // The dot product is the cosine of half the angle, hence the doubling; min keeps a rounded-up
  // dot within the domain of acos.
  return 2.0f * std::acos(std::min(dot, 1.0f)) * kRad2Deg;
}

namespace Mathf {
// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(double v) { return static_cast<int>(std::nearbyint(v)); }
float Round(float v) { return std::nearbyint(v); }
}  // namespace Mathf

}  // namespace platform
