// The world map as a player walks it: the pins by stars won, the zoom and its reversal, and the back
// button's way home, which takes the player rig and the competition carrier along at once.
#include "CareerFixture.h"
#include "career/CompetitionMapItem.h"
#include "career/Competitions.h"
#include "career/CompetitionsMapItems.h"
#include "platform/core/AssetLoad.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/PlayerDontDestroy.h"

namespace torvaline {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;

namespace {

// Gives the shipped catalogue's competitions other stars needed for one test, and puts the
// shipped ones back afterwards (the catalogue is one shared asset).
class StarNeeds {
 public:
  explicit StarNeeds(const std::vector<int>& needs)
      : db_(platform::Assets::Load<CompetitionDatabaseObject>(CompetitionDatabaseObject::kResourcePath)) {
    for (size_t i = 0; i < db_->Items.size(); ++i) {
      old_.push_back(db_->Items[i]->csillagNeeded);
      // Competitions past the list need more than anyone can have won.
      db_->Items[i]->csillagNeeded = i < needs.size() ? needs[i] : 1000;
    }
  }
  ~StarNeeds() {
    for (size_t i = 0; i < old_.size(); ++i) db_->Items[i]->csillagNeeded = old_[i];
  }

 private:
  std::shared_ptr<CompetitionDatabaseObject> db_;
  std::vector<int> old_;
};

// A pin as the player sees it: "passed" (gold, laurel, open), its stars text when playable (open),
// or "locked" (grey, closed).
std::string PinState(CompetitionMapItem& pin, const CompetitionsMapItems& set) {
  auto* button = pin.GetComponent<platform::Button>();
  const Color tint = pin.CompetitionImage->color;
  const bool laurel = pin.BaberImage->gameObject().ActiveInHierarchy();
  platform::Text* stars = pin.StarsCanvasGroupAndText.get();
  const bool starsShown = stars->gameObject().ActiveSelf();
  const std::string city = pin.CityText->GradientName();
  if (laurel && tint == set.goldColor && button->interactable && !starsShown && city == "Yellow") return "passed";
  if (!laurel && tint == Color::White() && button->interactable && starsShown && city == "Basic") return stars->text;
  if (!laurel && tint == CompetitionsMapItems::kLockedTint && !button->interactable && !starsShown && city == "Gray")
    return "locked";
  return "inconsistent";
}

}  // namespace

// `--scene NAME` on a stored athlete: the scene builds its own player and carrier, quietly.
TEST_F(CareerFixture, AContestSceneStartedDirectlyBuildsWhatItNeedsWithoutAnError) {
  for (const char* scene : {"Map", "Stadium", "Stage"}) {
    SCOPED_TRACE(scene);
    TearDown();
    SetUp();
    if (std::string(scene) != "Stage") StoreAthlete();
    engine().LoadSceneNow(scene);
    engine().Advance(2);
    std::vector<std::string> errors;
    for (const std::string& line : platform::Log::Captured())
      if (line.starts_with("error") || line.starts_with("warning")) errors.push_back(line);
    EXPECT_EQ(errors, std::vector<std::string>{});
    if (std::string(scene) == "Map") {
      ASSERT_NE(LoadSave::instance.get(), nullptr);
      EXPECT_TRUE(LoadSave::instance->characterSettedToCompetition) << "the contest look is on";
      EXPECT_EQ(LoadSave::instance->avatar->GetWardrobeItemName("Shoe"), "");
      EXPECT_EQ(LoadSave::instance->avatar->GetWardrobeItemName("Pant"), "G8M_SwimShort_Recipe");
    }
  }
}

TEST_F(CareerFixture, TheMapOpensOnTheWorldViewWithTheCarrierAndTheRigThatCameFromTheHub) {
  StoreAthlete();
  EnterMap();
  ASSERT_NE(Carrier(), nullptr);
  EXPECT_EQ(Carrier()->competitionNumber, 0);
  EXPECT_EQ(engine().FindComponents<PlayerDontDestroy>().size(), 1u) << "one player, the hub's";
  EXPECT_EQ(Map().mapWhere, 0);
  EXPECT_TRUE(LoadSave::instance->characterSettedToCompetition) << "the contest look is on";
  EXPECT_EQ(LoadSave::instance->avatar->GetWardrobeItemName("Shoe"), "");
  EXPECT_EQ(LoadSave::instance->avatar->GetWardrobeItemName("Pant"), "G8M_SwimShort_Recipe");
  // Every start of the map stores the competition inventory, one zero-star slot per competition.
  CompetitionInventoryObject stored;
  ASSERT_TRUE(platform::FromJsonText(prefs().GetString("CompetitionInventory"), stored));
  ASSERT_EQ(stored.Container.size(), 7u);
  for (size_t i = 0; i < stored.Container.size(); ++i) {
    EXPECT_EQ(stored.Container[i].ID, static_cast<int>(i));
    EXPECT_EQ(stored.Container[i].csillagok.values(), (std::vector<int>{0, 0, 0}));
  }
}

// The running total counts every category of every pin so far; a pin is passed when the total
// meets its need, playable as the first pin or right after a passed one, else locked.
TEST_F(CareerFixture, PinsUnlockByTheRunningTotalOfStars) {
  struct Row {
    const char* what;
    std::vector<int> needs;
    std::vector<std::vector<int>> stars;
    std::vector<std::string> pins;
  };
  const Row rows[] = {
      {"a fresh game", {0, 3, 6, 9}, {}, {"passed", "0/3", "locked", "locked"}},
      {"a best of 3 in one category", {0, 3, 6, 9}, {{3, 0, 0}}, {"passed", "passed", "3/6", "locked"}},
      {"all three categories count", {0, 3, 6, 9}, {{1, 1, 1}}, {"passed", "passed", "3/6", "locked"}},
      {"a met need is passed even after a locked pin", {0, 5, 9, 1}, {{1, 0, 0}}, {"passed", "1/5", "locked", "passed"}},
      {"the first pin is playable without stars", {1, 4}, {}, {"0/1", "locked"}},
      {"stars of later pins count for the pins after them", {0, 3, 3}, {{0, 0, 0}, {3, 0, 0}},
       {"passed", "passed", "passed"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    StarNeeds needs(row.needs);
    StoreAthlete();
    StoreStars(row.stars);
    EnterMap();
    OpenRegion();
    auto* set = engine().FindComponent<CompetitionsMapItems>(true);
    ASSERT_NE(set, nullptr);
    for (size_t i = 0; i < row.pins.size(); ++i)
      EXPECT_EQ(PinState(*set->CompetitionMapItemObjects[i].get(), *set), row.pins[i]) << "pin " << i;
    Restart();
  }
}

TEST_F(CareerFixture, TheShippedMapOnAFreshGameOffersMiamiAloneAndShowsItOnScreen) {
  StoreAthlete();
  EnterMap();
  OpenRegion();
  auto model = platform::DescribeScreen(engine());
  const platform::ScreenItem* miami = model.FindControl("Miami");
  ASSERT_NE(miami, nullptr) << Screen();
  EXPECT_TRUE(miami->pressable);
  EXPECT_EQ(miami->details, (std::vector<std::string>{"0/1"}));
  const platform::ScreenItem* la = model.FindControl("Los Angeles");
  ASSERT_NE(la, nullptr);
  EXPECT_EQ(la->whyNot, "not interactable");
  // Zoomed three times onto the region: every pin is on the screen.
  for (const platform::ScreenItem* c : model.Controls())
    if (c->name.rfind("Pin", 0) == 0) {
      EXPECT_TRUE(platform::kScreenRect.Contains(c->center)) << c->label;
      EXPECT_FALSE(Shows("Laurel"));
    }
}

TEST_F(CareerFixture, ARegionEntryRefreshesThePinsWithStarsWonSinceTheLastVisit) {
  StarNeeds needs({0, 3, 6, 9});
  StoreAthlete();
  EnterMap();
  OpenRegion();
  auto* set = engine().FindComponent<CompetitionsMapItems>(true);
  EXPECT_EQ(PinState(*set->CompetitionMapItemObjects[1].get(), *set), "0/3");
  Tap("BACK", 0.6);
  ASSERT_EQ(Map().mapWhere, 0);
  // Stars won meanwhile (as the stadium stores them).
  set->CompetitionsObject->inventoryCompetition->AddItem(set->CompetitionsObject->databaseCompetition->Items[0], {3, 0, 0});
  OpenRegion();
  EXPECT_EQ(PinState(*set->CompetitionMapItemObjects[1].get(), *set), "passed");
  EXPECT_EQ(set->CompetitionMapItemObjects[0]->Csik.ImageCsikFull->color, set->goldColor);
  EXPECT_EQ(set->CompetitionMapItemObjects[1]->Csik.ImageCsikFull->color, set->goldColor);
  EXPECT_NE(set->CompetitionMapItemObjects[2]->Csik.ImageCsikFull->color, set->goldColor);
}

// Back on the region while the zoom is still running (the pins fade in faster than the map zooms)
// stops that zoom: the map ends at its start, and the stopped zoom never shows the globe.
TEST_F(CareerFixture, ZoomingOutWhileTheZoomInRunsStopsItAndItsGlobe) {
  StoreAthlete();
  EnterMap();
  MapZoom& map = Map();
  const platform::Vector2 start = RectTransform::Of(*map.MapImageTransform).anchoredPosition;
  Tap("NORTH AMERICA", 0.0);
  for (int i = 0; i < 60 && map.mapWhere != 1; ++i) engine().RunFrames(1);
  ASSERT_EQ(map.mapWhere, 1);
  ASSERT_LT(map.MapImageTransform->localScale.x, MapZoom::kZoom) << "the zoom in is still running";
  Tap("BACK", 1.0);
  EXPECT_EQ(map.mapWhere, 0);
  EXPECT_EQ(map.MapImageTransform->localScale, platform::Vector3::One());
  EXPECT_EQ(RectTransform::Of(*map.MapImageTransform).anchoredPosition, start);
  EXPECT_EQ(map.GlobeCanvasGroup->alpha, 0) << "the stopped zoom's completion did not run";
  EXPECT_TRUE(CanTap("NORTH AMERICA"));
  // And the other way round: in again at once.
  OpenRegion();
  engine().Advance(0.5);
  EXPECT_EQ(map.MapImageTransform->localScale, (platform::Vector3{3, 3, 3}));
  EXPECT_EQ(map.GlobeCanvasGroup->alpha, 1);
}

TEST_F(CareerFixture, BackWalksOneLevelAtATimeAndHomeTakesTheRigAndTheCarrierAtOnce) {
  StoreAthlete();
  EnterMap();
  OpenRegion();
  OpenCompetition("Miami");
  Tap("BACK", 0.0);
  EXPECT_EQ(Map().mapWhere, 2) << "the state changes when the overlay is black";
  engine().Advance(0.7);
  EXPECT_EQ(Map().mapWhere, 1);
  EXPECT_FALSE(Map().CompetitionMenu->ActiveSelf());
  EXPECT_TRUE(CanTap("Miami"));
  Tap("BACK", 0.6);
  EXPECT_EQ(Map().mapWhere, 0);
  EXPECT_TRUE(CanTap("NORTH AMERICA"));

  platform::Handle<CompetitionDontDestroy> carrier = Carrier();
  platform::Handle<PlayerDontDestroy> rig = PlayerDontDestroy::instance;
  platform::Log::ClearCaptured();
  Tap("BACK", 0.0);
  EXPECT_FALSE(carrier) << "destroyed at once, before the fade";
  EXPECT_FALSE(rig);
  Map().Back();  // a second back while the overlay fades in does nothing
  EXPECT_EQ(platform::Log::CountCaptured("ignored: a fade is already running"), 1);
  for (int i = 0; i < 40 && engine().ActiveScene() != "Sziget"; ++i) engine().Advance(0.05);
  ASSERT_EQ(engine().ActiveScene(), "Sziget");
  EXPECT_EQ(platform::Log::CountCaptured("Scene loaded: Sziget"), 1);
  FinishLoading();
  EXPECT_EQ(engine().FindComponents<PlayerDontDestroy>().size(), 1u) << "the hub holds one player";
  EXPECT_EQ(engine().FindComponents<CompetitionDontDestroy>(true).size(), 0u);
}

// The state moves only when a transition has finished: a back tap during the zoom in still acts on
// the world view and goes home.
TEST_F(CareerFixture, BackBeforeTheRegionPinsHaveFadedInGoesHome) {
  StoreAthlete();
  EnterMap();
  Tap("NORTH AMERICA", 0.1);
  ASSERT_EQ(Map().mapWhere, 0);
  Tap("BACK", 0.0);
  for (int i = 0; i < 40 && engine().ActiveScene() != "Sziget"; ++i) engine().Advance(0.05);
  EXPECT_EQ(engine().ActiveScene(), "Sziget");
}

}  // namespace torvaline
