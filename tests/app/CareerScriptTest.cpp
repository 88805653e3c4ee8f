// The whole career as the real binary plays it from a fresh data folder: the creator, the intro
// stage, workouts to level 3, every shop, a pose learned, the first competition won, back in the
// hub. The same seed, script and starting moment give the same output and the same stored
// settings, byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RoadScript.h"
#include "TempDir.h"
#include "hub/FreeGift.h"
#include "platform/avatar/AvatarRace.h"
#include "platform/core/Json.h"
#include "platform/core/WallClock.h"
#include "progress/Inventory.h"
#include "progress/SaveData.h"

namespace torvaline {

namespace {

// 2026-01-01 00:00:00 UTC.
constexpr int64_t kClockStart = 1'767'225'600;
const std::string kCareerOptions = "--clock-start " + std::to_string(kClockStart);

CommandResult PlayCareer(const TempDir& data) {
  return PlayRoad("career", data.path(), 1, 120, kCareerOptions);
}

template <class Inventory>
const auto* SlotWithId(const Inventory& inventory, int id) {
  auto it = std::find_if(inventory.Container.begin(), inventory.Container.end(),
                         [id](const auto& slot) { return slot.ID == id; });
  return it == inventory.Container.end() ? nullptr : &*it;
}

bool Wears(const platform::AvatarRecipe& look, const std::string& slot, const std::string& recipe) {
  return std::any_of(look.slots.begin(), look.slots.end(),
                     [&](const auto& s) { return s.slot == slot && s.recipe == recipe; });
}

}  // namespace

TEST(CareerScript, PlaysTheWholeCareerFromAFreshDataFolder) {
  TempDir data("torvaline-career");
  const CommandResult r = PlayCareer(data);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, RoadExpectedOutput("career"));

  SaveData record;
  ASSERT_TRUE(platform::FromJsonText(StoredPref(data.path(), "GameData"), record));
  EXPECT_EQ(record.Name, "Marcus");
  // 100 to start, 92 from the three workouts, five purchases for 125.
  EXPECT_EQ(record.Money, 100 + 92 - (5 + 30 + 10 + 40 + 40));
  // 1 to start, 6 from the workouts, 1 for the front double biceps (the front relaxed is free),
  // the first win's 2.
  EXPECT_EQ(record.Diamond, 1 + 6 - 1 + 2);
  EXPECT_EQ(record.Energy, 100 - 15 - 15 - 5 + 15);
  std::vector<int> xp;
  for (const MuscleData& m : record.Muscles) xp.push_back(m.xp);
  // Push-ups twice (chest, shoulder, triceps), sit-ups once (abs).
  EXPECT_EQ(xp, (std::vector<int>{630, 0, 0, 637, 637, 0, 637, 0, 0, 0, 0}));
  platform::AvatarRecipe look;
  ASSERT_TRUE(platform::FromJsonText(record.recipe, look));
  EXPECT_TRUE(Wears(look, "Underwear", "G8M_TShirt_Recipe"));
  EXPECT_TRUE(Wears(look, "LArmTattoo", "G8M_Tattoo_LArm_Tribal"));
  EXPECT_TRUE(Wears(look, "HairTexture", "G8M_Hair_Texture")) << "the buzz cut";
  EXPECT_TRUE(Wears(look, "Pant", "G8M_SwimShort_Recipe")) << "the contest look is never stored";

  CompetitionInventoryObject competitions;
  ASSERT_TRUE(platform::FromJsonText(StoredPref(data.path(), "CompetitionInventory"), competitions));
  const auto* miami = SlotWithId(competitions, 0);
  ASSERT_NE(miami, nullptr);
  EXPECT_EQ(miami->csillagok.values(), (std::vector<int>{3, 0, 0}));

  ClothInventoryObject clothes;
  ASSERT_TRUE(platform::FromJsonText(StoredPref(data.path(), "ClothInventory"), clothes));
  constexpr int kTShirt = 11;
  ASSERT_NE(SlotWithId(clothes, kTShirt), nullptr);
  EXPECT_EQ(SlotWithId(clothes, kTShirt)->number, 1);
  PoseInventoryObject poses;
  ASSERT_TRUE(platform::FromJsonText(StoredPref(data.path(), "PoseInventory"), poses));
  for (int pose : {0, 8}) {
    ASSERT_NE(SlotWithId(poses, pose), nullptr) << pose;
    EXPECT_EQ(SlotWithId(poses, pose)->number, 1) << pose;
  }
  NutritionInventoryObject supplements;
  ASSERT_TRUE(platform::FromJsonText(StoredPref(data.path(), "NutritionInventory"), supplements));
  ASSERT_NE(SlotWithId(supplements, 0), nullptr);
  EXPECT_EQ(SlotWithId(supplements, 0)->activeLevel, 5) << "the pack of protein, none used since";

  // The free gift was armed on the clock the run was given: 45 minutes after the hub first loaded.
  const std::optional<int64_t> due = FreeGift::FromStoredText(StoredPref(data.path(), "timeRemainingFreeGift"));
  ASSERT_TRUE(due.has_value());
  const int64_t start = platform::UnixSecondsToTicks(kClockStart);
  constexpr int64_t kFirstGift = 45 * 60 * platform::kTicksPerSecond;
  EXPECT_GE(*due, start + kFirstGift);
  EXPECT_LE(*due, start + kFirstGift + 5 * 60 * platform::kTicksPerSecond);
}

TEST(CareerScript, TwoRunsPrintAndStoreTheSameBytes) {
  TempDir first("torvaline-career-a"), second("torvaline-career-b");
  const CommandResult a = PlayCareer(first);
  const CommandResult b = PlayCareer(second);
  ASSERT_EQ(a.exitCode, 0) << a.err;
  ASSERT_EQ(b.exitCode, 0) << b.err;
  EXPECT_EQ(a.out, b.out);
  const auto list = [](const TempDir& d) {
    return RunCommand(ShellQuoted(TORVALINE_BINARY) + " prefs list --data-dir " + ShellQuoted(d.path().string()));
  };
  const CommandResult storedA = list(first), storedB = list(second);
  ASSERT_EQ(storedA.exitCode, 0) << storedA.err;
  EXPECT_NE(storedA.out.find("timeRemainingFreeGift"), std::string::npos) << "the wall clock is part of it";
  EXPECT_EQ(storedA.out, storedB.out);
}

}  // namespace torvaline
