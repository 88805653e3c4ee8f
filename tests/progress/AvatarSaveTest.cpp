// The save component on a real avatar: the look stored with a new game, a stored look replacing
// the scene's, the contest look and its saves, the hide count.
#include <gtest/gtest.h>

#include "ProgressFixture.h"
#include "appearance/AllDNA.h"
#include "platform/avatar/Avatar.h"
#include "platform/avatar/AvatarData.h"
#include "platform/core/Json.h"
#include "progress/LoadSave.h"

namespace torvaline {

namespace {
class AvatarSave : public ProgressTest {
 protected:
  // The player as a scene builds it: avatar, shape-value service and save component on one object.
  void MakePlayer(const std::function<void(platform::Avatar&)>& dressBeforeBuild = {}) {
    platform::Engine::Batch batch(engine);
    player = engine.CreateObject("Player");
    avatar = player->AddComponent<platform::Avatar>();
    dna = player->AddComponent<AllDNA>();
    save = player->AddComponent<LoadSave>();
    dna->ListenTo(*avatar);
    save->ListenTo(*avatar, /*setHideOnUpdate=*/false);
    if (dressBeforeBuild) dressBeforeBuild(*avatar);
  }
  // Writes a stored game as an earlier session would have left it. A throwaway avatar puts on the
  // pieces and supplies the recipe text, so the record has the real format instead of a
  // handwritten one. That avatar is destroyed before the player is made.
  void StoreRecordWearing(std::initializer_list<const char*> recipes) {
    platform::Engine::Batch batch(engine);
    auto* dresser = engine.CreateObject("Dresser")->AddComponent<platform::Avatar>();
    for (const char* r : recipes) dresser->SetSlot(r);
    SaveData d;
    d.Name = "Zoli";
    d.Money = 300;
    d.recipe = dresser->GetCurrentRecipe();
    d.Muscles = DefaultMuscles();
    settings().SetString("GameData", platform::ToJsonText(d));
    platform::Destroy(&dresser->gameObject());
  }
  // The recipe is a string inside the record and is itself JSON, so it has to be parsed a second
  // time, which Worn does.
  std::string StoredRecipe() { return platform::ParseJson(Stored("GameData"))->at("recipe").get<std::string>(); }
  // Finds the piece in one slot of a recipe text. An empty result means nothing is worn there,
  // while "?" means the text could not be parsed, so a broken recipe can't pass for a bare slot.
  std::string Worn(const std::string& recipeText, const std::string& slot) {
    auto j = platform::ParseJson(recipeText);
    if (!j) return "?";
    for (auto& s : (*j)["slots"])
      if (s["slot"] == slot) return s["recipe"].get<std::string>();
    return "";
  }

  platform::GameObject* player = nullptr;
  platform::Avatar* avatar = nullptr;
  AllDNA* dna = nullptr;
  LoadSave* save = nullptr;
};
}  // namespace

TEST_F(AvatarSave, NewGameStoresTheAvatarsPresentLookAtOnce) {
  // Nothing is stored beforehand, so this takes the path of a new game, with its starting money of
  // 100.
  MakePlayer([](platform::Avatar& a) { a.SetSlot("G8M_Tanga_Recipe"); });
  engine.RunFrames(2);
  ASSERT_TRUE(avatar->IsBuilt());
  EXPECT_EQ(save->avatar.get(), avatar);
  EXPECT_EQ(StoredRecipe(), avatar->GetCurrentRecipe());
  EXPECT_EQ(Worn(StoredRecipe(), "Pant"), "G8M_Tanga_Recipe");
  EXPECT_EQ(save->saveData.Money, 100);
}

TEST_F(AvatarSave, StoredLookReplacesTheScenesLookWholly) {
  // The two looks share no slot: hair and underwear are stored, shoes and trousers come from the
  // scene. A mere merge would leave all four on, and the empty Shoe and Pant slots below rule that
  // out.
  StoreRecordWearing({"G8M_Hair_Jake_Recipe", "Briefs"});
  MakePlayer([](platform::Avatar& a) {
    a.SetSlot("Sneaker");
    a.SetSlot("G8M_Tanga_Recipe");
  });
  engine.RunFrames(3);
  EXPECT_EQ(save->saveData.Name, "Zoli");
  EXPECT_EQ(avatar->GetWardrobeItemName("Hair"), "G8M_Hair_Jake_Recipe");
  EXPECT_EQ(avatar->GetWardrobeItemName("Underwear"), "Briefs");
  EXPECT_EQ(avatar->GetWardrobeItemName("Shoe"), "") << "no piece of the scene's look survives";
  EXPECT_EQ(avatar->GetWardrobeItemName("Pant"), "");
  EXPECT_GE(avatar->BuildCount(), 2) << "the stored look is built";
}

TEST_F(AvatarSave, ContestLookIsNotStoredBySaveGameWithoutCharacter) {
  // Four pieces the contest takes off and the trunks it leaves on, so both sides of the rule are
  // covered.
  StoreRecordWearing({"G8M_SwimShort_Recipe", "Sneaker", "Watch", "Briefs", "Socks"});
  MakePlayer();
  engine.RunFrames(3);
  ASSERT_EQ(avatar->GetWardrobeItemName("Shoe"), "Sneaker");

  save->SetPlayerToCompetition();
  for (const char* slot : {"Shoe", "Watch", "Underwear", "Sock"}) EXPECT_EQ(avatar->GetWardrobeItemName(slot), "") << slot;
  EXPECT_EQ(avatar->GetWardrobeItemName("Pant"), "G8M_SwimShort_Recipe") << "the trunks stay";
  EXPECT_TRUE(save->characterSettedToCompetition);

  save->saveData.Money += 500;  // the prize
  // Writes the changed money, 300 + 500, but keeps the recipe already stored. Otherwise the
  // stripped contest look would become the player's everyday clothes.
  save->SaveGameWithoutCharacter();
  for (auto [slot, recipe] : {std::pair{"Shoe", "Sneaker"}, {"Watch", "Watch"}, {"Underwear", "Briefs"}, {"Sock", "Socks"}})
    EXPECT_EQ(Worn(StoredRecipe(), slot), recipe) << slot;
  EXPECT_EQ(platform::ParseJson(Stored("GameData"))->at("Money"), 800);

  // Once per loaded record: a second call does nothing, the next load strips again.
  avatar->SetSlot("Sneaker");
  save->SetPlayerToCompetition();
  EXPECT_EQ(avatar->GetWardrobeItemName("Shoe"), "Sneaker");
  // Loading clears the flag that made the last call do nothing, so the next call takes the shoes
  // off again.
  save->LoadData();
  EXPECT_FALSE(save->characterSettedToCompetition);
  save->SetPlayerToCompetition();
  EXPECT_EQ(avatar->GetWardrobeItemName("Shoe"), "");

  // The shoes are off at this point while the stored recipe still has them, so an empty slot
  // afterwards shows that this save replaced the recipe.
  save->SaveGame();
  EXPECT_EQ(Worn(StoredRecipe(), "Shoe"), "") << "the ordinary save takes the look as worn";
}

TEST_F(AvatarSave, SecondHideCallShowsTheAvatar) {
  MakePlayer([](platform::Avatar& a) { a.hide = true; });
  // Counts its calls: the first changes nothing, the second shows the avatar, and the third leaves
  // it hidden although hide was set again by hand. A caller can't use it as a switch.
  save->SetHide();
  EXPECT_TRUE(avatar->hide);
  save->SetHide();
  EXPECT_FALSE(avatar->hide);
  avatar->hide = true;
  save->SetHide();
  EXPECT_TRUE(avatar->hide) << "only the second call counts";
}

}  // namespace torvaline
