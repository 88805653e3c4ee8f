/*
 * Maps tattoo and cloth enumeration values to their names by table position, so each table must
 * follow its enumeration's order.
 */
#include "progress/ItemObject.h"

#include <array>

namespace torvaline {

const char* TattooTypeName(TattooType t) {
  static constexpr std::array<const char*, 11> kNames = {
      "LArmTattoo",  "RArmTattoo",  "LForeArmTattoo", "RForeArmTattoo", "LThighTattoo", "RThighTattoo",
      "LCalfTattoo", "RCalfTattoo", "BackTattoo",     "LChestTattoo",   "RChestTattoo"};
  // A negative value turns into a huge size_t, so one comparison rejects both ends.
  auto i = static_cast<size_t>(t);
  return i < kNames.size() ? kNames[i] : "";
}

const char* ClothTypeName(ClothType t) {
  static constexpr std::array<const char*, 5> kNames = {"Pant", "Shoe", "Underwear", "Sock", "Watch"};
  auto i = static_cast<size_t>(t);
  return i < kNames.size() ? kNames[i] : "";
}

}  // namespace torvaline
