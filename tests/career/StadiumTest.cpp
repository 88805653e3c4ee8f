// The stadium from the weigh-in's start button: the loading bar and the two opponents, the stage
// dressed for the competition, the 25 s intro with its stat cards, and the hand-over to the contest.
#include "CareerFixture.h"
#include "career/Opponent.h"
#include "career/Stadium.h"
#include "career/StadiumCompetitionInventory.h"
#include "career/StadiumContest.h"
#include "career/StadiumIndicator.h"
#include "career/StadiumLoading.h"
#include "platform/media/Camera.h"
#include "platform/media/CameraBrain.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Assets.h"
#include "platform/core/Format.h"
#include "platform/media/LightBeam.h"
#include "platform/media/Renderer.h"
#include "platform/media/Texture2D.h"
#include "platform/media/VirtualCamera.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/CharacterDatas.h"
#include "progress/Inventory.h"
#include "progress/PlayerDontDestroy.h"

namespace torvaline {

using platform::Color;
using platform::GameObject;

// Drives the stadium scene frame by frame from loading to the contest and checks what stands on
// the stage, on the screen and in the log. ToStadium brings up the scene, RunToIntro then runs it
// until both opponents are ready and the intro starts, and from that point the tests advance the
// clock to fixed marks. Times in the tests therefore count from the start of the intro, not from
// the loading of the scene. Stage() looks the stadium up afresh at each call, so it also works
// after a Restart.
class StadiumTest : public CareerFixture {
 protected:
  Stadium& Stage() { return *engine().FindComponent<Stadium>(true); }
  // Runs frames until the intro has started; the clock then stands at its start.
  void RunToIntro() {
    // Gives up after 300 frames, five seconds at 60 frames a second, so a stalled loading fails
    // instead of hanging. The assertion below leaves only this helper; the calling test carries on
    // after a failure.
    for (int i = 0; i < 60 * 5 && !Stage().IntroStarted(); ++i) engine().RunFrames(1);
    ASSERT_TRUE(Stage().IntroStarted()) << Screen();
  }
  // A null handle counts as not live, but an object that is set must carry a VirtualCamera, since
  // the component is used without a check.
  bool Live(const platform::Handle<GameObject>& cam) { return cam && cam->GetComponent<platform::VirtualCamera>()->IsLive(); }
  // Gives an empty string both when there is no card and when the card is hidden, so a name left
  // over on a hidden card is not taken for a visible one.
  std::string CardName() {
    CharacterDatas* card = Stage().CharacterDatasObject.get();
    return card && card->gameObject().ActiveSelf() ? card->NameText->text : "";
  }
};

TEST_F(StadiumTest, TheBarStandsAtAHalfWhenTheFirstRivalIsReadyAndTheSecondIsBuiltOnlyThen) {
  ToStadium();
  StadiumLoading* loading = engine().FindComponent<StadiumLoading>(true);
  ASSERT_NE(loading, nullptr);
  engine().RunFrames(1);
  EXPECT_TRUE(Shows("SUNSHINE BEACH CLASSIC")) << Screen();
  EXPECT_TRUE(Shows("LOADING"));
  platform::Slider* bar = loading->LoadingSlider.get();
  EXPECT_EQ(bar->value(), 0);
  std::vector<float> values;
  GameObject* listener = engine().CreateObject("BarListener");
  bar->onValueChanged.AddListener(listener, [&values](float v) { values.push_back(v); });
  // The handle turns false once the component is destroyed, which the raw pointers cannot show.
  // After the loop only this handle and the recorded values are used for the loading screen, never
  // loading or bar.
  platform::Handle<StadiumLoading> alive = loading;
  GameObject* second = loading->Opponent2.get();
  float barWhenSecondWentOn = -1;
  for (int i = 0; i < 60 * 5 && !Stage().IntroStarted(); ++i) {
    // Comparing the state before and after a single frame picks out the frame in which the second
    // opponent goes on, and the bar's latest value is taken right there. The -1 stands for a bar
    // that had not moved by then.
    const bool before = second->ActiveSelf();
    engine().RunFrames(1);
    if (!before && second->ActiveSelf()) barWhenSecondWentOn = values.empty() ? -1 : values.back();
  }
  ASSERT_TRUE(Stage().IntroStarted());
  EXPECT_FLOAT_EQ(barWhenSecondWentOn, 0.5f);
  ASSERT_FALSE(values.empty());
  EXPECT_FLOAT_EQ(values.back(), 1.0f) << "full when the contest starts";
  EXPECT_FALSE(alive) << "the loading screen is gone once the contest starts";
  for (size_t i = 1; i < values.size(); ++i) EXPECT_GE(values[i], values[i - 1]) << "the bar never goes back";
  EXPECT_TRUE(Stage().Opponent1->IsGenerated());
  EXPECT_TRUE(Stage().Opponent2->IsGenerated());
}

// However often an avatar rebuilds once counted, the bar ends at full and the contest starts once.
TEST_F(StadiumTest, ExtraAvatarNoticesNeitherStallNorRepeatTheLoading) {
  ToStadium();
  StadiumLoading* loading = engine().FindComponent<StadiumLoading>(true);
  // The rebuilds have to come after the first opponent has been counted, as the test is about
  // notices that repeat one already received.
  for (int i = 0; i < 120 && !Stage().Opponent1->IsGenerated(); ++i) engine().RunFrames(1);
  for (int i = 0; i < 3; ++i) {
    Stage().Opponent1->Avatar->ForceUpdate(true, false, false);
    engine().RunFrames(2);
  }
  // Calls the handler directly as well, so a repeated notice for the same opponent arrives even if
  // the rebuilds above caused none. Counting it as the second opponent would fill the bar too
  // early.
  loading->OnOpponentGenerated(*Stage().Opponent1);
  // Cleared just before the run, so the count below covers this start alone; the extra second
  // afterwards leaves time for a second start to show up.
  platform::Log::ClearCaptured();
  RunToIntro();
  engine().Advance(1);
  EXPECT_EQ(platform::Log::CountCaptured("Start"), 1);
}

TEST_F(StadiumTest, SoundAndMusicFollowTheStoredSwitchesWhenTheContestStarts) {
  struct Row {
    int sound, music;  // -1: never stored
    bool soundOn, musicOn;
  };
  // The row with nothing stored comes first, before any other row writes the keys. The next two
  // rows set the switches to opposite values, which would expose sound and music being mixed up.
  for (const Row& r : {Row{-1, -1, true, true}, {0, 1, false, true}, {1, 0, true, false}, {0, 0, false, false}}) {
    SCOPED_TRACE("Sound " + std::to_string(r.sound) + " Music " + std::to_string(r.music));
    if (r.sound >= 0) prefs().SetInt("Sound", r.sound);
    if (r.music >= 0) prefs().SetInt("Music", r.music);
    ToStadium();
    // The objects are still switched off here, so the search has to include inactive ones. They
    // are looked up again in each row because Restart ends the previous run.
    GameObject* sound = engine().FindObject("StadiumSound", true);
    GameObject* music = engine().FindObject("StadiumMusic", true);
    EXPECT_FALSE(sound->ActiveSelf());
    EXPECT_FALSE(music->ActiveSelf());
    RunToIntro();
    EXPECT_EQ(sound->ActiveSelf(), r.soundOn);
    EXPECT_EQ(music->ActiveSelf(), r.musicOn);
    Restart();
  }
}

TEST_F(StadiumTest, TheStageIsDressedForTheCompetitionAndThePlayerStandsOnIt) {
  ToStadium();
  RunToIntro();
  Stadium& s = Stage();
  const Color mat{0.93f, 0.85f, 0.66f, 1}, light1{1, 0.6f, 0.2f, 1}, light2{0.2f, 0.8f, 1, 1};
  EXPECT_EQ(s.Szinpad->material().color(), mat);
  EXPECT_EQ(s.Hatter->material().color(), light1);
  EXPECT_EQ(s.Szinpad_Front->material().color(), light1) << "the front wears the backdrop tinted by the first light";
  for (platform::Renderer* r : {s.Hatter.get(), s.Szinpad_Front.get()}) {
    ASSERT_NE(r->material().mainTexture(), nullptr);
    EXPECT_EQ(r->material().mainTexture()->name, "GFX/Stadium/Backdrop0");
    // The backdrop serves as its own emission map, so both slots must hold the very same texture
    // and not merely one of the same name.
    EXPECT_EQ(r->material().GetTexture("_EmissionMap"), r->material().mainTexture());
  }
  EXPECT_EQ(s.Logo->material().mainTexture()->name, "GFX/Stadium/Logo0");
  EXPECT_FALSE(s.Szinpad->material().HasTexture("_MainTex")) << "the floor alone takes the mat colour, no picture";
  EXPECT_TRUE(s.Szinpad->HasOwnMaterial());
  for (const auto& l : s.Lights_color1) {
    EXPECT_TRUE(l->ActiveSelf());
    EXPECT_EQ(l->GetComponent<platform::LightBeam>()->color, light1);
  }
  for (const auto& l : s.Lights_color2) EXPECT_EQ(l->GetComponent<platform::LightBeam>()->color, light2);
  EXPECT_EQ(s.CompetitionNameBackgroundText->text, "SUNSHINE BEACH CLASSIC");
  // The player's rig is not part of the stage but arrives with the scene change, so its position
  // has to be set to the marked spot.
  EXPECT_EQ(PlayerDontDestroy::instance->gameObject().Position(), s.PlayerPosition->Position());
}

// The intro's marks from its start: city and country at +2, the category at +5, the class at +8,
// then five seconds on each contestant's card; the contest at +25, which names its first round a
// second later.
TEST_F(StadiumTest, TheIntroShowsEachStepAtItsMarkAndHandsOverToTheContestAt25Seconds) {
  ToStadium();
  RunToIntro();
  Stadium& s = Stage();
  Opponent& o1 = *s.Opponent1;
  Opponent& o2 = *s.Opponent2;
  struct Mark {
    double at;
    std::vector<std::string> shown;  // texts on screen just after the mark (just before: none of them)
  };
  // The opponents are drawn at random, so the expected card texts are taken from their fields once
  // the intro has started and both are generated.
  const std::string w1 = platform::Format::F0(o1.bodyWeight), w2 = platform::Format::F0(o2.bodyWeight);
  const Mark marks[] = {
      {2, {"Miami", "USA"}},
      {5, {"Men's PHYSIQUE"}},
      {8, {"Bantamweight"}},
      {10, {o1.name, w1, platform::Format::F0(o1.bodyFatPercent), platform::Format::F0(o1.UpperBodySimmetry)}},
      {15, {o2.name, w2, platform::Format::F0(o2.FullBodySimmetry)}},
      {20, {"Tester", "60", "100"}},
      {26, {"Symmetry round"}},
  };
  double now = 0;
  for (const Mark& m : marks) {
    SCOPED_TRACE("+" + std::to_string(static_cast<int>(m.at)) + " s");
    // Stops 0.05 s short of the mark, then crosses it by as much. From the mark at 2 to the one at
    // 5 this advances 5 - 0.05 - 2.05 = 2.9 s.
    engine().Advance(m.at - 0.05 - now);
    // Only the first text is checked for absence, because the later ones on a card are numbers
    // that may already stand on the card before it.
    EXPECT_FALSE(Shows(m.shown[0])) << Screen();
    engine().Advance(0.1);
    now = m.at + 0.05;
    for (const std::string& t : m.shown) EXPECT_TRUE(Shows(t)) << t << "\n" << Screen();
  }
  // The clock now stands at +26.05, so everything from here on describes the stage after the
  // hand-over.
  EXPECT_FALSE(Shows("Miami")) << "hidden again after two seconds";
  EXPECT_TRUE(s.ContestStarted());
  EXPECT_FALSE(s.CharacterDatasObject->gameObject().ActiveSelf());
  EXPECT_FALSE(s.CameraPlayer->ActiveSelf());
  EXPECT_FALSE(s.CameraMain->ActiveSelf()) << "the stage overview does not come back";
  EXPECT_FALSE(s.Audiance1->ActiveSelf());
  EXPECT_FALSE(s.Enviroment->ActiveSelf());
  EXPECT_EQ(Carrier()->weightCategoryNumber, 1) << "the intro names the class again";
}

TEST_F(StadiumTest, TheCloseUpsFollowTheContestants) {
  ToStadium();
  RunToIntro();
  Stadium& s = Stage();
  // The extra 0.05 s puts each check just past its mark, at +10.05, +15.05 and +20.05, once the
  // switch of camera has happened.
  engine().Advance(10.05);
  EXPECT_TRUE(Live(s.CameraOpponent1));
  engine().Advance(5);
  EXPECT_TRUE(Live(s.CameraOpponent2));
  EXPECT_FALSE(s.Audiance2->ActiveSelf());
  engine().Advance(5);
  EXPECT_TRUE(Live(s.CameraPlayer));
  EXPECT_EQ(CardName(), "Tester");
}

TEST_F(StadiumTest, TheContestTakesTheStadiumsInventoriesOnce) {
  // Takes the place of the real contest: it counts the starts and keeps the two inventories it was
  // given, without running any round.
  struct Probe : StadiumContest {
    int calls = 0;
    std::shared_ptr<PoseInventoryObject> poses;
    std::shared_ptr<CompetitionInventoryObject> competitions;
    void StartContest(std::shared_ptr<PoseInventoryObject> p, std::shared_ptr<CompetitionInventoryObject> c) override {
      ++calls;
      poses = p;
      competitions = c;
    }
  };
  ToStadium();
  Stadium& s = Stage();
  Probe* probe = s.gameObject().AddComponent<Probe>();
  // Has to be swapped in before the intro ends, since the hand-over goes to whatever object is set
  // at +25.
  s.StadiumMiniGameObject = probe;
  RunToIntro();
  engine().Advance(25.1);
  ASSERT_EQ(probe->calls, 1);
  auto* owner = engine().FindComponent<StadiumCompetitionInventory>(true);
  // Comparing the shared pointers checks that the contest works on the stadium's own inventories
  // and not on copies.
  EXPECT_EQ(probe->poses, owner->inventoryPoses);
  EXPECT_EQ(probe->competitions, owner->inventoryCompetition);
  EXPECT_EQ(probe->competitions->Container.size(), 7u) << "read from the stored inventory";
  // A further call after the hand-over must not start the contest a second time.
  s.ShowFirstPose();
  EXPECT_EQ(probe->calls, 1);
}

// The markers the rounds show follow their contestants on the screen; the player's follows the
// rig's indicator point.
TEST_F(StadiumTest, EachMarkerFollowsItsContestantThroughTheCamera) {
  ToStadium();
  RunToIntro();
  Stage().ShowIndicators();
  EXPECT_EQ(Stage().IndicatorCanvasGroup->alpha, 1);
  engine().Advance(0.1);
  auto* camera = platform::Camera::Main();
  ASSERT_NE(camera, nullptr);
  const std::vector<StadiumIndicator*> indicators = engine().FindComponents<StadiumIndicator>();
  ASSERT_EQ(indicators.size(), 3u);
  // Whatever moves, the markers are where their contestants are seen at the next frame.
  platform::GameObject* rival = indicators.back()->target->Root();
  struct Move {
    const char* what;
    std::function<void()> change;
  };
  const Move moves[] = {
      {"nothing", [] {}},
      {"the camera zooms", [&] { camera->fieldOfView = 40; }},
      {"the shot moves", [&] {
         platform::GameObject& shot = camera->GetComponent<platform::CameraBrain>()->ActiveCamera()->gameObject();
         shot.localPosition = shot.localPosition + platform::Vector3{0.5f, 0, 0};
       }},
      {"a contestant steps aside", [&] { rival->localPosition = rival->localPosition + platform::Vector3{-1, 0, 0}; }},
  };
  for (const Move& move : moves) {
    SCOPED_TRACE(move.what);
    move.change();
    // The brain places the camera after the frame's updates: the markers see it from the next.
    engine().Step(1.0f / 60);
    engine().Step(1.0f / 60);
    for (StadiumIndicator* m : indicators) {
      ASSERT_TRUE(m->target) << m->gameObject().name;
      if (m->isPlayer) {
        EXPECT_EQ(m->target, LoadSave::instance->PlayerIndicatorTransform);
      }
      const platform::Vector3 p = camera->WorldToScreenPoint(m->target->Position());
      const platform::Vector2 at = platform::RectTransform::Of(m->gameObject()).anchoredPosition;
      EXPECT_NEAR(at.x, p.x, 0.01f) << m->gameObject().name;
      EXPECT_NEAR(at.y, p.y, 0.01f) << m->gameObject().name;
    }
  }
  EXPECT_NE(Screen().find("image \"IndicatorPlayer\" sprite \"GFX/Stadium/Indicator\""), std::string::npos) << Screen();
}

// Needs no engine or scene, as the title depends on the number alone. 3 and -1 lie just outside
// the valid range of 0 to 2 and give an empty title.
TEST(StadiumTitles, EachCategoryHasItsTitleAndOthersNone) {
  EXPECT_EQ(Stadium::GetCategoryName(0), "Men's PHYSIQUE");
  EXPECT_EQ(Stadium::GetCategoryName(1), "Men's CLASSIC PHYSIQUE");
  EXPECT_EQ(Stadium::GetCategoryName(2), "Men's BODYBUILDING");
  EXPECT_EQ(Stadium::GetCategoryName(3), "");
  EXPECT_EQ(Stadium::GetCategoryName(-1), "");
}

// An engine closed in the stadium leaves nothing to the next game in the same process: a new
// engine on a fresh folder starts with the shipped, empty inventories, not the last game's.
TEST_F(StadiumTest, NoStateOfAGameOutlivesItsEngine) {
  ToStadium();
  engine().Advance(1);
  TearDown();
  SetUp();
  using platform::Assets;
  std::vector<std::pair<std::string, size_t>> held;
  auto look = [&held](auto inventory, const char* path) { held.emplace_back(path, inventory->Container.size()); };
  look(Assets::Load<FoodInventoryObject>(FoodInventoryObject::kAssetPath), FoodInventoryObject::kAssetPath);
  look(Assets::Load<NutritionInventoryObject>(NutritionInventoryObject::kAssetPath), NutritionInventoryObject::kAssetPath);
  look(Assets::Load<HairInventoryObject>(HairInventoryObject::kAssetPath), HairInventoryObject::kAssetPath);
  look(Assets::Load<TattooInventoryObject>(TattooInventoryObject::kAssetPath), TattooInventoryObject::kAssetPath);
  look(Assets::Load<ClothInventoryObject>(ClothInventoryObject::kAssetPath), ClothInventoryObject::kAssetPath);
  look(Assets::Load<PoseInventoryObject>(PoseInventoryObject::kAssetPath), PoseInventoryObject::kAssetPath);
  look(Assets::Load<CompetitionInventoryObject>(CompetitionInventoryObject::kAssetPath),
       CompetitionInventoryObject::kAssetPath);
  for (const char* path : WorkoutInventoryObject::kAssetPaths) look(Assets::Load<WorkoutInventoryObject>(path), path);
  for (const auto& [path, slots] : held) EXPECT_EQ(slots, 0u) << path;
}

}  // namespace torvaline
