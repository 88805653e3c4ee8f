#include "platform/avatar/Figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/avatar/AvatarRace.h"

namespace platform {

namespace {

// The drawing's frame in stature units: room for a lifted bar and its plates above the crown and
// for arms held out to the side.
constexpr float kTop = 1.08f;
constexpr float kBottom = -0.015f;
constexpr float kWidthShare = 0.34f;  // half the width in pixels, per pixel of height
constexpr float kDegrees = std::numbers::pi_v<float> / 180;

// Parts in draw order: a later part lies over an earlier one.
enum class Part : uint8_t {
  None, FarArm, Leg, Torso, Delt, ArmBehindHead, HairBehind, Neck, Head, UpperArm, Forearm, Hand, Prop
};
bool IsArm(Part p) {
  return p == Part::FarArm || p == Part::ArmBehindHead || p == Part::UpperArm || p == Part::Forearm || p == Part::Hand;
}

struct Point {
  float x = 0, y = 0;
};
Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator*(Point a, float k) { return {a.x * k, a.y * k}; }
// A direction by its angle from hanging straight down, outward positive (180 points up).
Point Direction(float degrees) { return {std::sin(degrees * kDegrees), -std::cos(degrees * kDegrees)}; }

struct Shape {
  enum class Kind : uint8_t { Ellipse, Limb, Box } kind = Kind::Ellipse;
  Part part = Part::None;
  FigureMaterial material = FigureMaterial::Skin;
  Point a, b;              // ellipse: centre and radii; limb: the two ends; box: low and high corners
  float ra = 0, rb = 0;    // limb radius at each end
  float bulge = 0;         // limb: added to the radius towards its belly
  float bulgeAt = 0.5f;    // limb: where along it the belly is (0..1)

  bool Contains(Point p) const {
    switch (kind) {
      case Kind::Ellipse: {
        const float dx = (p.x - a.x) / b.x, dy = (p.y - a.y) / b.y;
        return dx * dx + dy * dy <= 1;
      }
      case Kind::Box: return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y;
      case Kind::Limb: {
        const float vx = b.x - a.x, vy = b.y - a.y;
        const float len2 = vx * vx + vy * vy;
        float t = len2 > 0 ? ((p.x - a.x) * vx + (p.y - a.y) * vy) / len2 : 0;
        t = std::clamp(t, 0.0f, 1.0f);
        // The belly rises as a sine to its peak and falls away after it.
        const float s = t < bulgeAt ? t / bulgeAt * 0.5f : 0.5f + (t - bulgeAt) / (1 - bulgeAt) * 0.5f;
        const float r = ra + (rb - ra) * t + bulge * std::sin(std::numbers::pi_v<float> * s);
        const float dx = p.x - (a.x + vx * t), dy = p.y - (a.y + vy * t);
        return dx * dx + dy * dy <= r * r;
      }
    }
    return false;
  }
};

Shape Make(Shape::Kind kind, Part part, FigureMaterial m, Point a, Point b) {
  Shape s;
  s.kind = kind;
  s.part = part;
  s.material = m;
  s.a = a;
  s.b = b;
  return s;
}

Shape Ellipse(Part part, Point centre, float rx, float ry, FigureMaterial m = FigureMaterial::Skin) {
  return Make(Shape::Kind::Ellipse, part, m, centre, {std::max(rx, 1e-4f), std::max(ry, 1e-4f)});
}

Shape Limb(Part part, Point from, Point to, float ra, float rb, float bulge, float bulgeAt = 0.5f,
           FigureMaterial m = FigureMaterial::Skin) {
  Shape s = Make(Shape::Kind::Limb, part, m, from, to);
  s.ra = ra;
  s.rb = rb;
  s.bulge = bulge;
  s.bulgeAt = bulgeAt;
  return s;
}

Shape Box(Part part, Point low, Point high, FigureMaterial m) { return Make(Shape::Kind::Box, part, m, low, high); }

// How a stance holds the limbs of one side.
struct ArmHold {
  float upper = 8;    // the upper arm's angle from hanging down, outward positive
  float forearm = 4;  // the forearm's, absolute (180 up, past 180 up and inward, below 0 inward)
  Part upperPart = Part::UpperArm;
  Part forearmPart = Part::Forearm;
  Part handPart = Part::Hand;
  float peak = 1;     // how much the biceps peaks (a flexed arm peaks more)
};
struct LegHold {
  float knee = 0.005f, ankle = 0.01f;  // outward from the hip joint
  float lift = 0;                       // the heel raised (a leg set forward on its toes)
};

struct StanceSpec {
  ArmHold near, far;  // near: the figure's right side of the picture (+x); far: its mirror
  LegHold nearLeg, farLeg;
  bool symmetric = true;
  bool back = false;     // seen from behind
  bool side = false;     // turned a quarter: a narrower torso, the head turned
  float lats = 0;        // added lat width
  float traps = 0;       // added trap height
  float waist = 0;       // added waist width (negative pulls it in)
  bool bar = false;      // a loaded bar in the hands
  bool hollow = false;   // the vacuum's hollow under the ribs
  bool absShown = false; // definition drawn even when soft
};

StanceSpec SpecOf(FigureStance stance) {
  StanceSpec s;
  const LegHold wide{0.02f, 0.035f, 0};
  switch (stance) {
    case FigureStance::Standing: break;
    case FigureStance::Relaxed:
      s.near = s.far = {14, 10};
      s.nearLeg = s.farLeg = {0.012f, 0.02f, 0};
      break;
    case FigureStance::Lift:
      s.near = s.far = {95, 178, Part::UpperArm, Part::Forearm, Part::Hand, 1.2f};
      s.nearLeg = s.farLeg = {0.03f, 0.05f, 0};
      s.bar = true;
      break;
    case FigureStance::FrontDoubleBiceps:
    case FigureStance::BackDoubleBiceps:
      s.near = s.far = {92, 196, Part::UpperArm, Part::Forearm, Part::Hand, 1.6f};
      s.nearLeg = s.farLeg = wide;
      s.back = stance == FigureStance::BackDoubleBiceps;
      s.lats = 0.01f;
      break;
    case FigureStance::FrontLatSpread:
    case FigureStance::BackLatSpread:
      s.near = s.far = {42, -35};
      s.nearLeg = s.farLeg = wide;
      s.back = stance == FigureStance::BackLatSpread;
      s.lats = 0.04f;
      break;
    case FigureStance::FrontRelaxed:
      s.near = s.far = {22, 16};
      s.nearLeg = s.farLeg = wide;
      s.lats = 0.02f;
      break;
    case FigureStance::MostMuscular:
      s.near = s.far = {36, -75, Part::UpperArm, Part::Forearm, Part::Hand, 1.3f};
      s.nearLeg = s.farLeg = wide;
      s.traps = 0.02f;
      break;
    case FigureStance::Vacuum:
      s.near = s.far = {135, 265, Part::UpperArm, Part::ArmBehindHead, Part::ArmBehindHead, 1};
      s.nearLeg = s.farLeg = wide;
      s.waist = -0.022f;
      s.hollow = true;
      break;
    case FigureStance::AbdominalsAndThigh:
      s.near = s.far = {135, 265, Part::UpperArm, Part::ArmBehindHead, Part::ArmBehindHead, 1};
      s.nearLeg = wide;
      s.farLeg = {-0.012f, -0.004f, 0.015f};
      s.symmetric = false;
      s.absShown = true;
      break;
    case FigureStance::SideChest:
      s.near = {14, -82, Part::UpperArm, Part::Forearm, Part::Hand, 1.3f};
      s.far = {10, -60, Part::FarArm, Part::FarArm, Part::FarArm, 1};
      s.nearLeg = {0.008f, 0.012f, 0};
      s.farLeg = {-0.02f, -0.012f, 0.02f};
      s.symmetric = false;
      s.side = true;
      break;
    case FigureStance::SideTriceps:
      s.near = {4, 2, Part::UpperArm, Part::Forearm, Part::Hand, 0.6f};
      s.far = {-20, -40, Part::FarArm, Part::FarArm, Part::FarArm, 1};
      s.nearLeg = {0.008f, 0.012f, 0};
      s.farLeg = {-0.02f, -0.012f, 0.02f};
      s.symmetric = false;
      s.side = true;
      break;
  }
  return s;
}

// A shape value as growth past a new body: 0 at the race's middle value 0.5, 1 at the top. The
// first gains show most, as they do on a real body; values below the middle slim the part.
constexpr float kGrowthBend = 2.2f;
constexpr float kSlimShare = 0.7f;
float Growth(float v) {
  v = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.5f;
  if (v < 0.5f) return (v - 0.5f) * kSlimShare;
  return 1 - std::pow(1 - (v - 0.5f) * 2, kGrowthBend);
}
// "Fat" 0.5 is a lean body, 1 a heavy one.
float FatShare(float v) { return std::isfinite(v) ? std::clamp((v - 0.5f) * 2, -0.5f, 1.0f) : 0.0f; }

// Every measure of the body, from the clamped values.
struct Body {
  FigureMuscles m;
  FigureProportions p;
  float headCy = 0, headRx = 0, headRy = 0;
  float neckHalf = 0;
  float chestHalf = 0, waistHalf = 0;
  float torsoBottom = 0, torsoTop = 0;
  std::array<Point, 6> knots{};  // torso half widths by height, bottom to top
  float definition = 0;          // 0..1: how much the muscle lines show

  float HalfWidthAt(float y) const {
    if (y < knots.front().x || y > knots.back().x) return -1;
    for (size_t i = 1; i < knots.size(); ++i)
      if (y <= knots[i].x) {
        const float t = (y - knots[i - 1].x) / std::max(knots[i].x - knots[i - 1].x, 1e-6f);
        return knots[i - 1].y + (knots[i].y - knots[i - 1].y) * t;
      }
    return -1;
  }
};

Body Measure(const FigureLook& look, const StanceSpec& spec) {
  Body b;
  const FigureMuscles& r = look.muscles;
  FigureMuscles& m = b.m;
  m = {Growth(r.Abs),     Growth(r.Biceps), Growth(r.Forearm), Growth(r.Chest),   Growth(r.Shoulder),
       Growth(r.Back),    Growth(r.Triceps), Growth(r.Neck),   Growth(r.Thigh),   Growth(r.Calf),
       Growth(r.Gluteus), Growth(r.SWOLE),  FatShare(r.Fat),  Growth(r.MuscleTones)};
  b.p = look.proportions;
  const FigureProportions& p = b.p;
  const float S = m.SWOLE, F = m.Fat;
  b.headRy = std::max(0.05f, (1 - p.neckY) * 0.52f);
  b.headRx = b.headRy * 0.76f;
  b.headCy = 1 - b.headRy;
  b.neckHalf = 0.026f + 0.018f * m.Neck + 0.012f * S;
  const float side = spec.side ? 0.82f : 1.0f;
  b.chestHalf = (p.shoulderX + 0.032f * m.Back + 0.03f * m.Chest + 0.03f * S + 0.012f * F +
                 spec.lats * (0.6f + m.Back)) * side;
  b.waistHalf = std::max(0.04f, (0.062f + 0.05f * F + 0.045f * S + 0.006f * m.Abs + spec.waist) * side);
  b.torsoBottom = p.hipY - 0.07f;
  b.torsoTop = p.shoulderY + 0.025f + spec.traps;
  const float hips = (0.07f + 0.025f * F + 0.015f * m.Gluteus + 0.012f * S) * side;
  b.knots = {{{b.torsoBottom, hips},
              {p.hipY + 0.01f, hips},
              {p.hipY + 0.09f, b.waistHalf},
              {p.shoulderY - 0.07f, b.chestHalf},
              {p.shoulderY, (p.shoulderX + 0.008f + 0.03f * m.Shoulder + 0.025f * S) * side},
              {b.torsoTop, b.neckHalf + 0.012f + 0.03f * m.Neck + 0.02f * S + spec.traps}}};
  b.definition = std::clamp(0.55f * m.MuscleTones + 0.25f * S + 0.35f * m.Abs - F + 0.1f, 0.0f, 1.0f);
  return b;
}

// Broad delts set the arms further out, and wide lats keep hanging arms off the body.
Point ShoulderJoint(const Body& b) {
  return {b.p.shoulderX + 0.012f + 0.02f * b.m.Shoulder + 0.012f * b.m.SWOLE, b.p.shoulderY - 0.015f};
}
constexpr float kHangingArm = 30;
float Flare(const Body& b, const ArmHold& hold) {
  return hold.upper < kHangingArm && hold.upper > 0 ? 10 * std::max(0.0f, b.m.Back + b.m.SWOLE) * 0.5f : 0;
}

// The limbs of one side (sign +1 the picture's right, -1 its left).
void AddArm(std::vector<Shape>& shapes, const Body& b, const ArmHold& hold, float sign, bool bar) {
  const FigureMuscles& m = b.m;
  const FigureProportions& p = b.p;
  const float S = m.SWOLE, F = m.Fat;
  auto X = [sign](Point q) { return Point{q.x * sign, q.y}; };
  const Point joint = ShoulderJoint(b);
  const Point elbow = joint + Direction(hold.upper + Flare(b, hold)) * p.upperArm;
  const Point wrist = elbow + Direction(hold.forearm) * (p.forearm * 0.82f);
  const Point fist = wrist + Direction(hold.forearm) * 0.014f;
  const bool farSide = hold.upperPart == Part::FarArm;
  if (!farSide)
    shapes.push_back(Ellipse(Part::Delt, X({p.shoulderX + 0.008f, p.shoulderY - 0.012f}),
                             0.026f + 0.026f * m.Shoulder + 0.022f * S, 0.024f + 0.022f * m.Shoulder + 0.018f * S));
  shapes.push_back(Limb(hold.upperPart, X(joint), X(elbow), 0.023f + 0.016f * m.Triceps + 0.014f * S + 0.006f * F,
                        0.017f + 0.008f * S, (0.005f + 0.018f * m.Biceps + 0.012f * S) * hold.peak + 0.01f * m.Triceps, 0.55f));
  shapes.push_back(Limb(hold.forearmPart, X(elbow), X(wrist), 0.019f + 0.016f * m.Forearm + 0.01f * S,
                        0.013f + 0.004f * m.Forearm, 0.003f + 0.006f * m.Forearm, 0.3f));
  if (bar) {
    shapes.push_back(Box(Part::Prop, X({0, fist.y - 0.008f}), X({0.33f, fist.y + 0.008f}), FigureMaterial::Bar));
    shapes.push_back(Box(Part::Prop, X({0.27f, fist.y - 0.04f}), X({0.31f, fist.y + 0.04f}), FigureMaterial::Plate));
    if (sign < 0)  // a box must run low to high
      for (size_t i = shapes.size() - 2; i < shapes.size(); ++i) std::swap(shapes[i].a.x, shapes[i].b.x);
  }
  shapes.push_back(Ellipse(hold.handPart, X(fist), 0.017f + 0.003f * S, 0.017f + 0.003f * S));
}

void AddLeg(std::vector<Shape>& shapes, const Body& b, const LegHold& hold, float sign, FigureShoes shoes) {
  const FigureMuscles& m = b.m;
  const FigureProportions& p = b.p;
  const float S = m.SWOLE, F = m.Fat;
  auto X = [sign](Point q) { return Point{q.x * sign, q.y}; };
  const Point hip{p.hipX, p.hipY - 0.04f};
  const Point knee{p.hipX + hold.knee, p.kneeY + hold.lift};
  const Point ankle{p.hipX + hold.ankle, p.ankleY + hold.lift};
  shapes.push_back(Limb(Part::Leg, X(hip), X(knee), 0.048f + 0.028f * m.Thigh + 0.026f * S + 0.016f * F,
                        0.026f + 0.008f * m.Thigh + 0.006f * S, 0.018f * m.Thigh + 0.012f * S, 0.4f));
  shapes.push_back(Limb(Part::Leg, X(knee), X(ankle), 0.026f + 0.006f * m.Calf, 0.016f,
                        0.005f + 0.022f * m.Calf + 0.014f * S + 0.003f * F, 0.28f));
  const Point foot{ankle.x + 0.008f, std::max(0.022f, ankle.y - 0.03f)};
  shapes.push_back(Ellipse(Part::Leg, X(foot), 0.03f, 0.022f,
                           shoes == FigureShoes::Shoes ? FigureMaterial::Shoe : FigureMaterial::Skin));
  if (shoes == FigureShoes::Sandals)
    shapes.push_back(Ellipse(Part::Leg, X({foot.x, 0.004f}), 0.032f, 0.008f, FigureMaterial::Sole));
  if (shoes == FigureShoes::Shoes)
    shapes.push_back(Ellipse(Part::Leg, X({foot.x, 0.002f}), 0.033f, 0.007f, FigureMaterial::Sole));
}

void AddHair(std::vector<Shape>& shapes, const Body& b, FigureHair hair, bool back) {
  const float cy = b.headCy, rx = b.headRx, ry = b.headRy;
  switch (hair) {
    case FigureHair::None: return;
    case FigureHair::Afro:
      shapes.push_back(Ellipse(Part::HairBehind, {0, cy + ry * 0.35f}, rx * 1.55f, ry * 1.05f, FigureMaterial::Hair));
      break;
    case FigureHair::Mohawk:
      shapes.push_back(Box(Part::Head, {-rx * 0.3f, cy + ry * 0.2f}, {rx * 0.3f, 1.04f}, FigureMaterial::Hair));
      break;
    case FigureHair::Bun:
      shapes.push_back(Ellipse(Part::Head, {0, 1.01f}, rx * 0.45f, ry * 0.35f, FigureMaterial::Hair));
      break;
    default: break;
  }
  if (back && hair != FigureHair::Mohawk) {
    shapes.push_back(Ellipse(Part::Head, {0, cy + ry * 0.1f}, rx * 1.02f, ry * 0.92f, FigureMaterial::Hair));
    return;
  }
  const float cap = hair == FigureHair::Buzz ? 0.55f : hair == FigureHair::Mohawk ? 0.85f : 0.3f;
  // The cap is the part of a slightly larger head above the hairline.
  Shape s = Ellipse(Part::Head, {0, cy + ry * (cap + 1.0f) * 0.5f + 0.004f}, rx * 1.06f * (hair == FigureHair::Mohawk ? 0.45f : 1.0f),
                    ry * (1 - cap) * 0.5f + 0.01f, FigureMaterial::Hair);
  shapes.push_back(s);
}

struct Raster {
  int width = 0, height = 0, centre = 0;
  float unit = 0;
  std::vector<FigureMaterial> material;
  std::vector<Part> part;
  Point At(int x, int y) const { return {static_cast<float>(x - centre) * unit, kTop - (static_cast<float>(y) + 0.5f) * unit}; }
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x); }
};

void Fill(Raster& r, const std::vector<Shape>& shapes, const Body& b, bool symmetric) {
  for (int y = 0; y < r.height; ++y)
    for (int x = symmetric ? r.centre : 0; x < r.width; ++x) {
      const Point q = r.At(x, y);
      FigureMaterial mat = FigureMaterial::Empty;
      Part part = Part::None;
      auto take = [&](Part p, FigureMaterial m) {
        if (static_cast<int>(p) >= static_cast<int>(part)) {
          part = p;
          mat = m;
        }
      };
      const float half = b.HalfWidthAt(q.y);
      if (half >= 0 && std::abs(q.x) <= half) take(Part::Torso, FigureMaterial::Skin);
      if (std::abs(q.x) <= b.neckHalf && q.y >= b.p.shoulderY - 0.02f && q.y <= b.headCy) take(Part::Neck, FigureMaterial::Skin);
      for (const Shape& s : shapes)
        if (s.Contains(q)) take(s.part, s.material);
      r.material[r.Index(x, y)] = mat;
      r.part[r.Index(x, y)] = part;
    }
  if (!symmetric) return;
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.centre; ++x) {
      r.material[r.Index(x, y)] = r.material[r.Index(2 * r.centre - x, y)];
      r.part[r.Index(x, y)] = r.part[r.Index(2 * r.centre - x, y)];
    }
}

// Trunks and top over the body's own parts (arms lying over them stay bare).
void Dress(Raster& r, const FigureLook& look, const Body& b, const StanceSpec& spec) {
  const float hip = b.p.hipY;
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) {
      const Point q = r.At(x, y);
      const float ax = std::abs(q.x);
      const size_t i = r.Index(x, y);
      const Part part = r.part[i];
      if (r.material[i] != FigureMaterial::Skin) continue;
      if (part == Part::Torso || part == Part::Leg) {
        float top = hip + 0.03f, bottom = hip - 0.13f;
        if (look.trunks == FigureTrunks::Posing) top = hip + 0.012f, bottom = hip - 0.065f + 0.35f * ax;
        if (look.trunks == FigureTrunks::Board) bottom = hip - 0.2f;
        if (look.trunks != FigureTrunks::None && q.y <= top && q.y >= bottom) r.material[i] = FigureMaterial::Trunks;
      }
      if (look.top == FigureTop::None || r.material[i] != FigureMaterial::Skin) continue;
      const bool sleeves = look.top == FigureTop::TShirt || look.top == FigureTop::Compression;
      bool covered = part == Part::Torso && q.y >= hip + 0.02f && q.y <= b.p.shoulderY + 0.01f;
      // The neckline, seen from the front only.
      if (covered && !spec.back && q.y > b.p.shoulderY - 0.035f && ax < b.neckHalf + 0.012f) covered = false;
      if (covered && look.top == FigureTop::Stringer && q.y > hip + 0.14f && ax < b.chestHalf * 0.6f) covered = false;
      if (covered && look.top == FigureTop::Tank && q.y > b.p.shoulderY - 0.02f && ax > b.neckHalf + 0.03f) covered = false;
      if (sleeves && part == Part::Delt) covered = true;
      if (look.top == FigureTop::Compression && part == Part::UpperArm) covered = true;
      if (covered) r.material[i] = FigureMaterial::Top;
    }
}

bool IsBody(FigureMaterial m) { return m == FigureMaterial::Skin || m == FigureMaterial::Shade; }

// Skin under an arm lying over it is shaded where they meet inside the silhouette: an arm across
// the body, a fist on the waist, a forearm before the face.
void Outline(Raster& r) {
  std::vector<FigureMaterial> out = r.material;
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) {
      const size_t i = r.Index(x, y);
      if (r.material[i] != FigureMaterial::Skin) continue;
      const int offsets[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      bool under = false, edge = false;
      for (const auto& o : offsets) {
        const int nx = x + o[0], ny = y + o[1];
        if (nx < 0 || ny < 0 || nx >= r.width || ny >= r.height) {
          edge = true;
          continue;
        }
        const size_t j = r.Index(nx, ny);
        edge = edge || r.material[j] == FigureMaterial::Empty;
        under = under || (IsBody(r.material[j]) && IsArm(r.part[j]) && !IsArm(r.part[i]) && r.part[j] > r.part[i]);
      }
      // The silhouette draws the outside edge itself.
      if (under && !edge) out[i] = FigureMaterial::Shade;
    }
  r.material = std::move(out);
}

// The lines of a lean, hard body: pecs, sternum and abs from the front, spine and lats from behind.
void Define(Raster& r, const Body& b, const StanceSpec& spec) {
  const FigureMuscles& m = b.m;
  const float show = spec.absShown ? std::max(b.definition, 0.6f) : b.definition;
  const float hip = b.p.hipY, shoulder = b.p.shoulderY;
  const float pecLine = shoulder - 0.06f - 0.028f * m.Chest;
  const float navel = hip + 0.07f;
  const float half = r.unit * 0.5f;
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) {
      const size_t i = r.Index(x, y);
      if (r.part[i] != Part::Torso || r.material[i] != FigureMaterial::Skin) continue;
      const Point q = r.At(x, y);
      const float ax = std::abs(q.x);
      const bool axis = ax < half;
      bool line = false;
      if (spec.back) {
        line = axis && show > 0.25f && q.y > navel && q.y < shoulder - 0.02f;
        // The lats' lower edge, from the armpit in towards the spine.
        const float lat = shoulder - 0.09f - (b.chestHalf - ax) * 0.9f;
        line = line || (show > 0.35f && ax > 0.02f && ax < b.chestHalf - r.unit && std::abs(q.y - lat) < half);
      } else {
        // The pecs' lower edge rises towards the armpit; the sternum parts them.
        const float pec = pecLine + 0.25f * ax;
        if (show > 0.2f + 0.3f * (1 - m.Chest) && ax < b.chestHalf * 0.8f && std::abs(q.y - pec) < half) line = true;
        if (axis && m.Chest > 0.3f && q.y > pec && q.y < shoulder - 0.02f) line = true;
        const float absHalf = 0.026f + 0.012f * m.Abs;
        if (show > 0.35f && axis && q.y > navel && q.y < pecLine) line = true;
        if (show > 0.45f && ax < absHalf && q.y > navel && q.y < pecLine) {
          const float rows = (pecLine - navel) / 3;
          for (int k = 1; k < 3; ++k)
            if (std::abs(q.y - (navel + rows * static_cast<float>(k))) < half) line = true;
        }
      }
      if (spec.hollow && !spec.back && q.y > hip + 0.1f && q.y < hip + 0.16f && ax < b.waistHalf * 0.55f) line = true;
      if (line) r.material[i] = FigureMaterial::Shade;
    }
}

void Eyes(Raster& r, const Body& b, const StanceSpec& spec) {
  if (spec.back) return;
  const int y = static_cast<int>((kTop - (b.headCy + b.headRy * 0.12f)) / r.unit);
  const int apart = std::max(1, static_cast<int>(std::lround(b.headRx * 0.42f / r.unit)));
  const int turn = spec.side ? -1 : 0;
  for (int sign : {-1, 1}) {
    const int x = r.centre + sign * apart + turn;
    if (x < 0 || x >= r.width || y < 0 || y >= r.height) continue;
    const size_t i = r.Index(x, y);
    if (r.part[i] == Part::Head && r.material[i] == FigureMaterial::Skin) r.material[i] = FigureMaterial::Eye;
  }
}

// The watch on the left wrist: the picture's right of a front view, its left from behind.
void Watch(Raster& r, const Body& b, const StanceSpec& spec) {
  const float sign = spec.back ? -1.0f : 1.0f;
  const ArmHold& hold = spec.near;
  const Point joint = ShoulderJoint(b);
  const Point elbow = joint + Direction(hold.upper + Flare(b, hold)) * b.p.upperArm;
  const Point wrist = elbow + Direction(hold.forearm) * (b.p.forearm * 0.72f);
  const Point at{wrist.x * sign, wrist.y};
  const float reach = std::max(0.022f, r.unit * 0.75f);
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) {
      const size_t i = r.Index(x, y);
      if (r.part[i] != hold.forearmPart || !IsBody(r.material[i])) continue;
      const Point q = r.At(x, y);
      if ((q.x - at.x) * (q.x - at.x) + (q.y - at.y) * (q.y - at.y) <= reach * reach) r.material[i] = FigureMaterial::Watch;
    }
}

float Coordinate(const std::vector<float>& v, size_t i) { return v.size() == 3 && std::isfinite(v[i]) ? v[i] : 0; }

}  // namespace

FigureProportions FigureProportions::Of(const AvatarRace& race) {
  FigureProportions p;
  // A bone's T-pose position: its own offset plus its parents'.
  auto position = [&race](const std::string& human) -> std::optional<Point> {
    const std::string name = race.BoneForHuman(human);
    const AvatarBoneData* bone = name.empty() ? nullptr : race.FindBone(name);
    if (!bone) return std::nullopt;
    Point at;
    for (int guard = 0; bone && guard < 64; ++guard) {
      at.x += Coordinate(bone->position, 0);
      at.y += Coordinate(bone->position, 1);
      bone = bone->parent.empty() ? nullptr : race.FindBone(bone->parent);
    }
    return at;
  };
  const auto bounds = race.body.MeshBounds();
  const float stature = bounds.center.y + bounds.size.y * 0.5f;
  if (!(stature > 0.1f) || !std::isfinite(stature)) return p;
  const auto hips = position("Hips"), shoulder = position("LeftUpperArm"), elbow = position("LeftLowerArm"),
             hand = position("LeftHand"), neck = position("Neck"), thigh = position("LeftUpperLeg"),
             knee = position("LeftLowerLeg"), foot = position("LeftFoot");
  auto share = [stature](float v, float fallback) {
    const float s = v / stature;
    return std::isfinite(s) && s > 0 && s < 1 ? s : fallback;
  };
  if (hips) p.hipY = share(hips->y, p.hipY);
  if (shoulder) p.shoulderY = share(shoulder->y, p.shoulderY), p.shoulderX = share(std::abs(shoulder->x), p.shoulderX);
  if (neck) p.neckY = share(neck->y, p.neckY);
  if (thigh) p.hipX = share(std::abs(thigh->x), p.hipX);
  if (knee) p.kneeY = share(knee->y, p.kneeY);
  if (foot) p.ankleY = share(foot->y, p.ankleY);
  if (shoulder && elbow) p.upperArm = share(std::abs(elbow->x - shoulder->x), p.upperArm);
  if (elbow && hand) p.forearm = share(std::abs(hand->x - elbow->x), p.forearm);
  return p;
}

FigureMaterial FigureImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return FigureMaterial::Empty;
  return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

int FigureWidthFor(int heightPixels) {
  const int h = std::max(heightPixels, kMinFigureHeight);
  return 2 * static_cast<int>(std::lround(static_cast<float>(h) * kWidthShare)) + 1;
}

FigureImage DrawFigure(const FigureLook& look, FigureStance stance, int heightPixels) {
  const StanceSpec spec = SpecOf(stance);
  const Body body = Measure(look, spec);
  Raster r;
  r.height = std::max(heightPixels, kMinFigureHeight);
  r.width = FigureWidthFor(r.height);
  r.centre = r.width / 2;
  r.unit = (kTop - kBottom) / static_cast<float>(r.height);
  r.material.assign(static_cast<size_t>(r.width) * static_cast<size_t>(r.height), FigureMaterial::Empty);
  r.part.assign(r.material.size(), Part::None);

  std::vector<Shape> shapes;
  const bool symmetric = spec.symmetric;
  shapes.push_back(Ellipse(Part::Head, {0, body.headCy}, body.headRx, body.headRy));
  AddHair(shapes, body, look.hairStyle, spec.back);
  for (float sign : {1.0f, -1.0f}) {
    if (symmetric && sign < 0) break;
    AddArm(shapes, body, sign > 0 ? spec.near : spec.far, sign, spec.bar);
    AddLeg(shapes, body, sign > 0 ? spec.nearLeg : spec.farLeg, sign, look.shoes);
  }
  std::stable_sort(shapes.begin(), shapes.end(), [](const Shape& a, const Shape& b) { return a.part < b.part; });
  Fill(r, shapes, body, symmetric);
  Dress(r, look, body, spec);
  Outline(r);
  Define(r, body, spec);
  Eyes(r, body, spec);
  if (look.watch) Watch(r, body, spec);

  FigureImage image;
  image.width = r.width;
  image.height = r.height;
  image.pixels = std::move(r.material);
  return image;
}

}  // namespace platform
