#include "platform/avatar/AvatarRace.h"

#include "platform/core/AssetLoad.h"

namespace platform {

namespace {
Vector3 ThreeFloats(const std::vector<float>& v, const std::string& what) {
  // Empty is the normal way to leave the numbers out, so it gives zeros without a log line; 2 or 4
  // numbers are logged and none of them is used.
  if (v.empty()) return {};
  if (v.size() != 3) {
    Debug::LogError("avatar data: " + what + " has " + std::to_string(v.size()) + " numbers, not 3; using 0, 0, 0");
    return {};
  }
  return {v[0], v[1], v[2]};
}
}  // namespace

Vector3 AvatarBoneData::LocalPosition() const { return ThreeFloats(position, "the position of bone '" + name + "'"); }

Quaternion AvatarBoneData::LocalRotation() const {
  return Quaternion::Euler(ThreeFloats(rotation, "the rotation of bone '" + name + "'"));
}

Bounds AvatarBodyData::MeshBounds() const {
  return {ThreeFloats(boundsCenter, "the body's bounds centre"), ThreeFloats(boundsSize, "the body's bounds size")};
}

std::string AvatarRace::PathFor(std::string_view raceName) { return "Avatar/" + std::string(raceName) + "/Race"; }

std::shared_ptr<const AvatarRace> AvatarRace::Load(std::string_view raceName) {
  std::string path = PathFor(raceName);
  // Tested before loading so that a missing race comes back as null, which callers must check.
  if (raceName.empty() || !Assets::Exists(path)) {
    Debug::LogError("avatar race '" + std::string(raceName) + "' not found (no asset " + path + ")");
    return nullptr;
  }
  auto race = Assets::Load<AvatarRace>(path);
  // A record without a name takes the one it was asked for by, such as "G8M".
  if (race->name.empty()) race->name = std::string(raceName);
  return race;
}

bool AvatarRace::HasSlot(std::string_view slot) const {
  for (auto& s : slots)
    if (s == slot) return true;
  return false;
}

const ShapeValueData* AvatarRace::FindShape(std::string_view shape) const {
  for (auto& s : shapes)
    if (s.name == shape) return &s;
  return nullptr;
}

const AvatarBoneData* AvatarRace::FindBone(std::string_view bone) const {
  for (auto& b : bones)
    if (b.name == bone) return &b;
  return nullptr;
}

std::string AvatarRace::BoneForHuman(std::string_view humanBone) const {
  for (auto& h : humanBones)
    if (h.human == humanBone) return h.bone;
  return {};
}

const NamedColor* AvatarRace::FindColor(std::string_view color) const {
  for (auto& c : colors)
    if (c.name == color) return &c;
  return nullptr;
}

}  // namespace platform
