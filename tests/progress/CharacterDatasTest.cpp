// The stadium's contestant stat card.
#include <gtest/gtest.h>

#include "ProgressFixture.h"
#include "platform/ui/Text.h"
#include "progress/CharacterDatas.h"
#include "progress/LoadSave.h"

namespace torvaline {

namespace {
// Fills the stat card in two ways, from an opponent object and from the player's saved record, and
// compares the texts of its six labels. The fixture builds the card with every label at "-", so a
// label that a filling path never writes still shows that mark in the comparison. Texts() returns
// the labels in one fixed order, which the expected lists follow.
struct FakeOpponent {
  std::string name = "Brutus";
  float bodyWeight = 92.5f;
  float bodyFatPercent = 7.5f;
  float UpperBodySimmetry = 96.49f;
  float FullBodySimmetry = 99.5f;
};

class StatCard : public ProgressTest {
 protected:
  void SetUp() override {
    ProgressTest::SetUp();
    platform::Engine::Batch batch(engine);
    auto* root = engine.CreateObject("Card");
    card = root->AddComponent<CharacterDatas>();
    // The first pair is spelled out because the loop takes its element type from it, and the bare
    // braces after it cannot supply one. Each pair holds the address of a card field, so the loop
    // can assign the label it has just created.
    for (auto [field, name] : {std::pair{&card->NameText, "Name"}, {&card->WeightText, "Weight"},
                               {&card->FatPercentText, "Fat"}, {&card->UpperBodySymmetryText, "Upper"},
                               {&card->FullBodySymmetryText, "Full"}, {&card->LevelText, "Level"}}) {
      auto* t = root->CreateChild(name)->AddComponent<platform::Text>();
      t->text = "-";
      *field = t;
    }
  }
  std::vector<std::string> Texts() {
    return {card->NameText->text, card->WeightText->text, card->FatPercentText->text,
            card->UpperBodySymmetryText->text, card->FullBodySymmetryText->text, card->LevelText->text};
  }
  CharacterDatas* card = nullptr;
};
}  // namespace

TEST_F(StatCard, HiddenWhenCreatedAndFilledWithWholeNumbers) {
  EXPECT_FALSE(card->gameObject().ActiveSelf());
  card->ShowCharacterDatas(FakeOpponent{});
  EXPECT_TRUE(card->gameObject().ActiveSelf());
  EXPECT_EQ(platform::Log::CountCaptured("ShowCharacterDatas"), 1);
  // 92.5 becomes 92 but 7.5 becomes 8 and 99.5 becomes 100, while 96.49 simply rounds down.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Brutus", "92", "8", "96", "100", "-"})) << "halves go to even";
}

TEST_F(StatCard, PlayerCardReadsTheRecordAndTheSymmetries) {
  auto* save = engine.CreateObject("Player")->AddComponent<LoadSave>();
  save->saveData.Name = "Zoli";
  save->saveData.Muscles = MusclesAt(9000);
  // 150 XP lies between the table entries 100 and 220, which makes this muscle level 2.
  save->saveData.Muscles[7].xp = 150;
  save->saveData.bodyFatPercent = 10;
  save->SetCharacterWeight();
  card->ShowPlayerDatas();
  EXPECT_TRUE(card->gameObject().ActiveSelf());
  // Neck at level 2 among level 26 muscles: 15.06 kg of muscle + 60 + 5 shows 80; upper body
  // 100 / 23 x (23 - 42/64) = 97.1, full body 100 / 24 x (24 - 42/121) = 98.6.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Zoli", "80", "10", "97", "99", "-"}));
}

}  // namespace torvaline
