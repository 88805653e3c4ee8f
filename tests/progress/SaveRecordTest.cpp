// The save record: its stored form, a new game, reading a stored record back, and bad records.
#include <gtest/gtest.h>

#include "ProgressFixture.h"
#include "platform/core/Json.h"
#include "progress/LoadSave.h"

namespace torvaline {

namespace {
// These tests exchange saved games with LoadSave through one settings entry, "GameData". A test
// first stores a record text or leaves the entry absent, may put values into the component's
// saveData as the scene would, and then calls LoadData. After that it compares the object in
// memory, the text now stored and the captured log lines. The order matters: whatever is in
// saveData before LoadData is what a new game may keep and a stored record must replace. The last
// test goes on to the two saving calls and checks which members they rewrite.
class SaveRecord : public ProgressTest {
 protected:
  // A save component on an object without an avatar (the look is not touched).
  LoadSave* MakeSave() { return engine.CreateObject("Player")->AddComponent<LoadSave>(); }
  // Parses the text afresh at each call, so a call after a save sees the new record. Text that
  // does not parse gives a default Json, which makes the comparisons fail instead of dereferencing
  // an empty result.
  platform::Json StoredRecord() {
    auto j = platform::ParseJson(Stored("GameData"));
    return j ? *j : platform::Json();
  }
};

// Returns the keys in the order the object iterates them. The expected lists are not alphabetical,
// so comparing against them also requires that Json keeps the order of writing.
std::vector<std::string> MemberNames(const platform::Json& j) {
  std::vector<std::string> names;
  for (auto it = j.begin(); it != j.end(); ++it) names.push_back(it.key());
  return names;
}
}  // namespace

TEST(SaveDataEnergy, CappedAtHundredWithNoLowerBound) {
  struct Case {
    int in, out;
  };
  // 150 is cut to 100, while 100 and 99 sit on and just under the cap and pass through. -5 stays
  // -5, because the setter does not clamp at zero.
  for (Case c : {Case{150, 100}, {100, 100}, {99, 99}, {0, 0}, {-5, -5}}) {
    SaveData d;
    d.setEnergy(c.in);
    EXPECT_EQ(d.Energy, c.out) << c.in;
  }
}

TEST_F(SaveRecord, CoinsDiamondsAndEnergyChangeThroughOnePlaceThatBoundsLogsAndSaves) {
  LoadSave* save = MakeSave();
  using Purse = LoadSave::Purse;
  using Then = LoadSave::Then;
  struct Case {
    const char* what;
    Purse purse;
    int start, add, expected;
  } cases[] = {
      {"energy rises to 100 at most", Purse::Energy, 95, 10, 100},
      {"energy falls without a lower bound", Purse::Energy, 3, -5, -2},
      {"a rise from above 100 (an edited save) ends at 100", Purse::Energy, 150, 10, 100},
      {"energy held above 100 may fall", Purse::Energy, 150, -10, 140},
      {"coins stop at an int's end", Purse::Money, 2147483600, 100, 2147483647},
      {"diamonds spend below nothing only as asked", Purse::Diamond, 2, -3, -1},
  };
  for (const Case& c : cases) {
    (c.purse == Purse::Money ? save->saveData.Money : c.purse == Purse::Diamond ? save->saveData.Diamond
                                                                                 : save->saveData.Energy) = c.start;
    save->Add(c.purse, c.add, "a case", Then::kCallerSaves);
    EXPECT_EQ(save->Held(c.purse), c.expected) << c.what;
  }
  EXPECT_EQ(Stored("GameData"), "") << "the caller saves";
  platform::Log::ClearCaptured();
  save->Set(Purse::Money, 40, "a start", Then::kCallerSaves);
  save->Add(Purse::Money, 15, "the free gift", Then::kSaveGame);
  EXPECT_EQ(platform::Log::CountCaptured("Money 40 -> 55 (the free gift)"), 1);
  EXPECT_EQ(StoredRecord()["Money"], 55);
  save->Add(Purse::Diamond, 2, "the prize", Then::kSaveWithoutCharacter);
  EXPECT_EQ(StoredRecord()["Diamond"], save->saveData.Diamond);
}

TEST_F(SaveRecord, NewGameIsStoredAtOnceMemberByMember) {
  LoadSave* save = MakeSave();
  save->LoadData();
  EXPECT_EQ(platform::Log::CountCaptured("Nincs mentés"), 1);

  const std::string text = Stored("GameData");
  // Searching for a blank works as a test for compact form because no default value contains a
  // space. A default name or description with a space in it would fail here although the layout
  // was still compact.
  EXPECT_EQ(text.find_first_of(" \n"), std::string::npos) << "compact JSON: " << text;
  platform::Json j = StoredRecord();
  EXPECT_EQ(MemberNames(j), (std::vector<std::string>{"Name", "Money", "Diamond", "Energy", "recipe", "faceNum",
                                                      "basicWeightKg", "bodyFatPercent", "muscleWeightKg",
                                                      "NutritionProtein", "NutritionFatBurner", "NutritionCreatine",
                                                      "NutritionEnergy", "Muscles", "Pants"}));
  struct Member {
    const char* name;
    platform::Json value;
  };
  // Muscles is absent from this table because its entries are checked one by one further down. The
  // expected failure text is the member's name, so a wrong default is found without comparing
  // whole records.
  for (const Member& m : {Member{"Name", ""}, {"Money", 100}, {"Diamond", 1}, {"Energy", 100}, {"recipe", ""},
                          {"faceNum", 0}, {"basicWeightKg", 60}, {"bodyFatPercent", 0}, {"muscleWeightKg", 0},
                          {"NutritionProtein", 1}, {"NutritionFatBurner", 1}, {"NutritionCreatine", 1},
                          {"NutritionEnergy", 1}, {"Pants", platform::Json::array()}})
    EXPECT_EQ(j[m.name], m.value) << m.name;
  // The kind of number is checked as well as its value: Money has to be stored as an integer,
  // while bodyFatPercent may be written as 0 or 0.0.
  EXPECT_TRUE(j["Money"].is_number_integer());
  EXPECT_TRUE(j["bodyFatPercent"].is_number());

  // Each row holds dnaName, name and description, and the row's index is the muscle's place in the
  // list. The place matters because XP is carried over by position when a list is repaired. The
  // description cannot be built from dnaName: "Forearm" goes with "XBMForeArm".
  const char* names[][3] = {{"Abs", "ABS", "Genesis8Male__XBMAbs"},
                            {"Biceps", "BICEPS", "Genesis8Male__XBMBiceps"},
                            {"Forearm", "FOREARM", "Genesis8Male__XBMForeArm"},
                            {"Chest", "CHEST", "Genesis8Male__XBMChest"},
                            {"Shoulder", "SHOULDER", "Genesis8Male__XBMShoulder"},
                            {"Back", "BACK", "Genesis8Male__XBMBack"},
                            {"Triceps", "TRICEPS", "Genesis8Male__XBMTriceps"},
                            {"Neck", "NECK", "Genesis8Male__XBMNeck"},
                            {"Thigh", "THIGH", "Genesis8Male__XBMThigh"},
                            {"Calf", "CALF", "Genesis8Male__XBMCalf"},
                            {"Gluteus", "GLUTEUS", "Genesis8Male__XBMGluteus"}};
  // Stops the test on a wrong size, since the loop below indexes eleven entries.
  ASSERT_EQ(j["Muscles"].size(), 11u);
  for (size_t i = 0; i < 11; ++i) {
    const platform::Json& m = j["Muscles"][i];
    EXPECT_EQ(MemberNames(m), (std::vector<std::string>{"dnaName", "name", "description", "xp", "burst"}));
    EXPECT_EQ(m["dnaName"], names[i][0]);
    EXPECT_EQ(m["name"], names[i][1]);
    EXPECT_EQ(m["description"], names[i][2]);
    EXPECT_EQ(m["xp"], 0);
    EXPECT_EQ(m["burst"], 0);
  }
}

TEST_F(SaveRecord, NewGameKeepsTheScenesNameAndMuscleMass) {
  LoadSave* save = MakeSave();
  // Set before LoadData, so these are the scene's values when no record is found. The new game
  // keeps both, where the test above got an empty name and 0 from an untouched component.
  save->saveData.Name = "Zoli";
  save->saveData.muscleWeightKg = 3.5f;
  save->LoadData();
  EXPECT_EQ(StoredRecord()["Name"], "Zoli");
  EXPECT_EQ(StoredRecord()["muscleWeightKg"], 3.5);
}

TEST_F(SaveRecord, StoredRecordReplacesEveryFieldAndTheLists) {
  SaveData stored;
  // Letters outside ASCII and embedded quotes have to survive writing and reading; the recipe
  // below does the same with a string that is itself JSON.
  stored.Name = "Árpád \"the Tank\"";
  stored.Money = 1234;
  stored.Diamond = 56;
  stored.Energy = 42;
  stored.recipe = R"({"race":"G8M","slots":[]})";
  stored.faceNum = 3;
  stored.basicWeightKg = 60;
  // 12.5 and 7.25 have exact binary forms, so a round trip through text cannot alter them by
  // rounding.
  stored.bodyFatPercent = 12.5f;
  stored.muscleWeightKg = 7.25f;
  stored.NutritionProtein = 6;
  stored.NutritionFatBurner = 11;
  stored.NutritionCreatine = 16;
  stored.NutritionEnergy = 21;
  stored.Muscles = DefaultMuscles();
  // Gives each position its own XP, 7, 107, 207 and so on, so a swapped or shifted entry shows.
  // Position 10 gets 100 * 10 + 7 = 1007, the value checked at the end.
  for (size_t i = 0; i < stored.Muscles.size(); ++i) stored.Muscles[i].xp = static_cast<int>(100 * i + 7);
  stored.Pants = {ClothData("Pant", "JEANS", 30, true)};
  settings().SetString("GameData", platform::ToJsonText(stored));

  LoadSave* save = MakeSave();
  save->saveData.Name = "Scene default";
  save->saveData.Money = 1;
  // The component starts with twelve muscles and two pants, more than the record's eleven and one.
  // A load that appended to the lists or overwrote them entry by entry would leave the extra ones
  // behind.
  save->saveData.Muscles = DefaultMuscles();
  save->saveData.Muscles.push_back(MuscleData("Extra", "EXTRA", "", 5, 0));
  save->saveData.Pants = {ClothData("Old", "OLD", 1, false), ClothData("Old2", "OLD2", 2, false)};
  save->LoadData();

  EXPECT_EQ(platform::Log::CountCaptured("Van mentés"), 1);
  // Comparing the two texts covers each stored field at once, including those not named in this
  // test.
  EXPECT_EQ(platform::ToJsonText(save->saveData), platform::ToJsonText(stored));
  EXPECT_EQ(save->saveData.Pants.size(), 1u);
  EXPECT_EQ(save->saveData.Muscles[10].xp, 1007);
  EXPECT_EQ(Stored("GameData"), platform::ToJsonText(stored)) << "reading stores nothing";
}

TEST_F(SaveRecord, MissingMembersReadAsAnEmptyRecordNotAsTheOldValues) {
  // Three irregular cases in one record: Money has the wrong type, Diamond and the lists are
  // missing, and "unknown" belongs to no field. None of them makes the record unreadable.
  settings().SetString("GameData", R"({"Name":"Zoli","Money":"lots","unknown":5})");
  LoadSave* save = MakeSave();
  save->saveData.Money = 500;
  save->saveData.Diamond = 9;
  save->LoadData();
  EXPECT_EQ(save->saveData.Name, "Zoli");
  // 0 is neither the 500 set above nor the 100 of a new game: a field that cannot be read falls
  // back to the empty record.
  EXPECT_EQ(save->saveData.Money, 0);
  EXPECT_EQ(save->saveData.Diamond, 0);
  EXPECT_EQ(save->saveData.Muscles.size(), 11u) << "a record without muscles gets the eleven";
}

TEST_F(SaveRecord, MuscleListsOfTheWrongLengthBecomeTheElevenKeepingXpByPosition) {
  struct Case {
    const char* what;
    std::vector<int> storedXp;  // one entry per stored muscle
    std::vector<int> expectedXp;
  };
  // Short lists are padded with 0 and long ones cut, so of thirteen entries the 12 and 13 are
  // lost. The last row has the right length, and there the -40 is raised to 0.
  const Case cases[] = {
      {"none", {}, std::vector<int>(11, 0)},
      {"five", {10, 20, 30, 40, 50}, {10, 20, 30, 40, 50, 0, 0, 0, 0, 0, 0}},
      {"thirteen", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {"negative XP", {5, -40, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SaveData stored;
    for (size_t i = 0; i < c.storedXp.size(); ++i)
      stored.Muscles.push_back(MuscleData("M" + std::to_string(i), "", "", c.storedXp[i], 0));
    settings().SetString("GameData", platform::ToJsonText(stored));
    LoadSave* save = MakeSave();
    save->LoadData();
    ASSERT_EQ(save->saveData.Muscles.size(), 11u) << c.what;
    std::vector<int> xp;
    for (auto& m : save->saveData.Muscles) xp.push_back(m.xp);
    EXPECT_EQ(xp, c.expectedXp) << c.what;
    // The stored muscles are called M0, M1 and so on, so finding "Abs" and the last default
    // description shows that the list was rebuilt and not just resized.
    if (c.storedXp.size() != 11) {
      EXPECT_EQ(save->saveData.Muscles[0].dnaName, "Abs") << c.what;
      EXPECT_EQ(save->saveData.Muscles[10].description, "Genesis8Male__XBMGluteus") << c.what;
    }
    // Every derived operation stays within the list.
    save->GetFullBodyLevel();
    save->SetCharacterWeight();
    // With no XP at all, as in the first case, a ratio between muscle groups could become infinite
    // or NaN.
    EXPECT_TRUE(std::isfinite(save->CountUpperbodySymmetry()) && std::isfinite(save->CountFullbodySymmetry()));
  }
}

TEST_F(SaveRecord, UnreadableTextIsKeptUnderABackupKeyAndANewGameStarts) {
  // The closing brace is missing, so the text does not parse even though its members look intact.
  const std::string broken = R"({"Name":"Zoli","Money":99)";
  settings().SetString("GameData", broken);
  LoadSave* save = MakeSave();
  save->LoadData();
  EXPECT_EQ(Stored("GameData.corrupt"), broken);
  EXPECT_EQ(platform::Log::CountCaptured("its text is kept under \"GameData.corrupt\""), 1);
  EXPECT_EQ(save->saveData.Money, 100);
  // The new game takes over the "GameData" entry, so the backup key is the one place where the
  // broken text remains.
  EXPECT_EQ(StoredRecord()["Money"], 100) << "the new game is stored";

  // A second, different unreadable record does not replace the first backup; the same one again
  // is not kept twice; a blank one has nothing to keep.
  for (const std::string& text : {std::string("[1,2,3]"), std::string("[1,2,3]"), std::string("   ")}) {
    // Each load replaces "GameData" with a new game, so the text has to be put back every round.
    // "[1,2,3]" is valid JSON but not an object, and it counts as unreadable too.
    settings().SetString("GameData", text);
    MakeSave()->LoadData();
  }
  EXPECT_EQ(Stored("GameData.corrupt"), broken);
  EXPECT_EQ(Stored("GameData.corrupt.2"), "[1,2,3]");
  // A third key would appear if the repeated text or the blank one had been kept as well.
  EXPECT_FALSE(settings().HasKey("GameData.corrupt.3"));
}

TEST_F(SaveRecord, SavingWithoutAnAvatarKeepsTheStoredLook) {
  SaveData stored;
  stored.Name = "Zoli";
  stored.recipe = "stored look";
  stored.Muscles = DefaultMuscles();
  settings().SetString("GameData", platform::ToJsonText(stored));
  LoadSave* save = MakeSave();
  save->LoadData();
  // Changed after loading, so that the save has something new to write while the look must come
  // through unchanged.
  save->saveData.Money = 77;
  save->SaveGame();
  EXPECT_EQ(StoredRecord()["recipe"], "stored look");
  EXPECT_EQ(StoredRecord()["Money"], 77);
  save->SaveGameCharacterCreator("");
  // The empty argument replaces the loaded "Zoli", which shows that the name is written even
  // though there is no avatar to take a look from.
  EXPECT_EQ(StoredRecord()["Name"], "");
  EXPECT_EQ(StoredRecord()["recipe"], "stored look");
}

}  // namespace torvaline
