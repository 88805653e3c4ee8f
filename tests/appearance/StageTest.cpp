// The intro stage as the new athlete lives it: the record's name and look, the contest look, the
// loading bar that counts three avatars and lifts the cover, the timeline that brings the
// show-down, one row of six moves played by gesture, then the closing fade and the hub. The
// stage stores nothing; a missing record or a missing shape value never stops it.
#include <algorithm>
#include <cctype>
#include <functional>

#include "platform/core/Json.h"
#include "appearance/LoadStageCharacter.h"
#include "appearance/PoseShowDown.h"
#include "appearance/StageCharacterShine.h"
#include "appearance/StageLoader.h"
#include "hub/HubFixture.h"
#include "platform/avatar/Avatar.h"
#include "platform/media/Animator.h"
#include "platform/media/Audio.h"
#include "platform/media/SkinnedMeshRenderer.h"
#include "platform/media/Timeline.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/ProgressFixture.h"
#include "training/Move.h"

using platform::Avatar;
using platform::GameObject;
namespace Log = platform::Log;
using platform::ScreenSide;
using platform::SwipeDirection;

namespace torvaline {

namespace {

// The look the creator saved: a face, a hairstyle, swim shorts and a lean body.
constexpr const char* kSavedLook =
    R"({"race":"G8M","slots":[{"slot":"Hair","recipe":"G8M_Hair_Jake_Recipe"},)"
    R"({"slot":"Pant","recipe":"G8M_SwimShort_Recipe"}],"colors":[],)"
    R"("shapes":[{"name":"X_Christopher","value":1.0},{"name":"Fat","value":0.3},{"name":"SWOLE","value":0.2},)"
    R"({"name":"Biceps","value":0.4}]})";

class Stage : public HubFixture {
 protected:
  std::string StoreZed() {
    SaveData d;
    d.Name = "Zed";
    d.Money = 100;
    d.Energy = 100;
    d.recipe = kSavedLook;
    d.Muscles = DefaultMuscles();
    const std::string text = platform::ToJsonText(d);
    prefs().SetString("GameData", text);
    return text;
  }
  Avatar& Player() { return *engine().FindObject("PlayerDCA")->GetComponent<Avatar>(); }
  LoadStageCharacter& Load() { return *engine().FindComponent<LoadStageCharacter>(); }
  StageLoader& Loader() { return *engine().FindComponent<StageLoader>(); }
  PoseShowDown* ShowDown() { return engine().FindComponent<PoseShowDown>(); }
  int AnimNum(const char* avatar) {
    return engine().FindObject(avatar)->GetComponent<platform::Animator>()->GetInteger("AnimNum");
  }
  // Runs the clock a frame at a time until `done`, at most `limit` seconds; the time it took.
  double RunUntil(const std::function<bool()>& done, double limit) {
    const double start = engine().time().time;
    while (!done() && engine().time().time - start < limit) engine().RunFrames(1);
    return engine().time().time - start;
  }
  bool Ready() { return Loader().charcterNumber == StageLoader::kStageAvatars; }

  // The move of the first tile not yet done, read off the moves panel as a player reads it: a
  // tile to do shows its move's picture, a done one its glow ("" when no tile shows).
  std::string ExpectedMove() {
    const platform::ScreenModel model = platform::DescribeScreen(engine());
    for (const platform::ScreenItem* i : model.Items()) {
      if (i->kind != platform::ScreenItemKind::Image || !i->visible) continue;
      const std::string picture = i->sprite.substr(i->sprite.rfind('/') + 1);
      const auto& moves = MoveVocabulary::Names();
      if (std::find(moves.begin(), moves.end(), picture) != moves.end()) return picture;
    }
    return "";
  }
  int TilesDone() {
    int n = 0;
    const platform::ScreenModel model = platform::DescribeScreen(engine());
    for (const platform::ScreenItem* i : model.Items())
      n += i->kind == platform::ScreenItemKind::Image && i->visible && i->sprite.find("MoveItemGlow") != std::string::npos;
    return n;
  }
  // The hint shown for a move: "MoveRightLeft" reads RIGHT: SWIPE LEFT.
  static std::string HintFor(const std::string& move) {
    const bool left = move.rfind("MoveLeft", 0) == 0;
    std::string what = move.substr(left ? 8 : 9);
    for (char& c : what) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return std::string(left ? "LEFT" : "RIGHT") + ": " + (what == "TAP" ? "TAP" : "SWIPE " + what);
  }
  // Makes the gesture a move names ("MoveLeftUp": a swipe up on the left half).
  void Gesture(const std::string& move) {
    const ScreenSide side = move.rfind("MoveLeft", 0) == 0 ? ScreenSide::Left : ScreenSide::Right;
    const std::string what = move.substr(side == ScreenSide::Left ? 8 : 9);
    if (what == "Tap") return platform::SimulateTap(engine(), side);
    const SwipeDirection d = what == "Up"     ? SwipeDirection::Up
                             : what == "Down" ? SwipeDirection::Down
                             : what == "Left" ? SwipeDirection::Left
                                              : SwipeDirection::Right;
    platform::SimulateSwipe(engine(), side, d);
  }
};

}  // namespace

TEST_F(Stage, TheAthleteWearsTheContestLookAndTheCoverLiftsOnceThreeAreReady) {
  const std::string stored = StoreZed();
  engine().LoadSceneNow("Stage");
  std::vector<float> bar;
  platform::Slider* slider = Loader().LoadingSlider.get();
  slider->onValueChanged.AddListener(slider, [&bar](float v) { bar.push_back(v); });
  engine().RunFrames(2);
  EXPECT_TRUE(Shows("Zed")) << "the record's name, as stored";
  EXPECT_EQ(Player().GetWardrobeItemName("Pant"), "G8M_SwimShort_Recipe") << "the saved look first";
  EXPECT_FALSE(Ready());

  const double wait = RunUntil([&] { return Ready(); }, 3);
  EXPECT_NEAR(wait, 1.0, 0.05) << "the contest look follows the saved look by 1 s";
  EXPECT_EQ(bar, (std::vector<float>{1 / 3.0f, 2 / 3.0f, 1}));
  Avatar& p = Player();
  EXPECT_EQ(p.GetWardrobeItemName("Pant"), "G8M_Tanga_Recipe");
  EXPECT_EQ(p.GetWardrobeItemName("Hair"), "G8M_Hair_Jake_Recipe");
  for (const char* name : LoadStageCharacter::kContestValues) EXPECT_EQ(p.GetShapeValue(name).value_or(-1), 1) << name;
  EXPECT_FLOAT_EQ(p.GetShapeValue("Fat").value_or(-1), 0.3f) << "the fat keeps its loaded value";
  EXPECT_EQ(p.GetShapeValue("X_Christopher").value_or(-1), 1) << "and so does the face";
  EXPECT_EQ(p.BodyRenderer()->sharedMaterial()->shader->name(), StageCharacterShine::kLitShader);

  platform::CanvasGroup* cover = Loader().ImageBlack.get();
  platform::AudioSource* music = Loader().GetComponent<platform::AudioSource>();
  EXPECT_TRUE(Loader().GetComponent<platform::Timeline>()->IsPlaying()) << "the timeline starts with the fade";
  engine().Advance(0.5);
  EXPECT_GT(cover->alpha, 0);
  EXPECT_LT(cover->alpha, 1);
  EXPECT_FALSE(music->enabled());
  engine().Advance(0.55);
  EXPECT_FALSE(cover->gameObject().ActiveSelf()) << "the cover is gone after 1 s";
  EXPECT_TRUE(music->IsPlaying());

  // Later builds and notices start nothing again.
  const double timelineAt = Loader().GetComponent<platform::Timeline>()->time();
  p.SetSlot("G8M_SwimShort_Recipe");
  p.BuildCharacter();
  Loader().StageCharacterLoaded();
  engine().Advance(1.5);
  EXPECT_EQ(p.GetWardrobeItemName("Pant"), "G8M_SwimShort_Recipe") << "the contest look is put on once";
  EXPECT_EQ(Load().characterUpdated, 4);
  EXPECT_GT(Loader().GetComponent<platform::Timeline>()->time(), timelineAt) << "the timeline was not restarted";
  EXPECT_FALSE(cover->gameObject().ActiveSelf());
  EXPECT_EQ(prefs().GetString("GameData"), stored);
}

TEST_F(Stage, OneRowOfSixMovesThenTheClosingLoadsTheHub) {
  const std::string stored = StoreZed();
  engine().LoadSceneNow("Stage");
  RunUntil([&] { return Ready(); }, 3);
  EXPECT_NEAR(RunUntil([&] { return AnimNum("RivalLeft") == 1; }, 1), 0, 0.05) << "on the stage at once";
  const double toPanel = RunUntil([&] { return Shows("FIRST POSE SHOW-DOWN"); }, 2);
  EXPECT_NEAR(toPanel, 0.5, 0.05);
  const double toShowDown = RunUntil([&] { return ShowDown() != nullptr; }, 5);
  EXPECT_NEAR(toPanel + toShowDown, 3.5, 0.05);
  EXPECT_FALSE(Shows("FIRST POSE SHOW-DOWN"));
  engine().RunFrames(2);
  EXPECT_EQ(AnimNum("PlayerDCA"), 2);
  EXPECT_EQ(AnimNum("RivalRight"), 1);

  // The row shows after 1 s and a 0.5 s fade; moves before then are not taken.
  engine().Advance(1.0);
  const std::string first = ExpectedMove();
  ASSERT_FALSE(first.empty()) << Screen();
  Gesture(first);
  EXPECT_EQ(TilesDone(), 0) << "the row takes no move while it fades in";
  engine().Advance(0.5);

  // A wrong move costs nothing and hides the hint until the next right one.
  EXPECT_TRUE(Shows(HintFor(first))) << Screen();
  Gesture(first == "MoveLeftTap" ? "MoveRightTap" : "MoveLeftTap");
  Gesture("MoveLeftLeft");  // a move no row expects
  EXPECT_EQ(TilesDone(), 0);
  EXPECT_FALSE(Shows(HintFor(first)));
  for (int k = 0; k < 6; ++k) {
    const std::string move = ExpectedMove();
    ASSERT_FALSE(move.empty()) << "move " << k << "\n" << Screen();
    Gesture(move);
    EXPECT_EQ(TilesDone(), k + 1) << move;
    if (k < 5) {
      EXPECT_TRUE(Shows(HintFor(ExpectedMove()))) << "the next move's hint";
    }
  }
  const double lastMove = engine().time().time;
  EXPECT_EQ(TilesDone(), 6) << "one row of six, every tile glowing";
  EXPECT_TRUE(ExpectedMove().empty()) << "and no seventh move";

  // The show-down shows nothing of a workout: no clock, countdown, rating or XP.
  const std::string screen = Screen();
  for (const char* workout : {"EXCELLENT", "GOOD", "LATE", " XP", "REPS", "TIME", "Countdown", "\"30\"", "+"})
    EXPECT_EQ(screen.find(workout), std::string::npos) << workout << "\n" << screen;

  // The row is hidden in 0.5 s; then the closing pose and the black.
  const double hidden = RunUntil([&] { return ShowDown()->alpha > 0; }, 2);
  EXPECT_NEAR(hidden, 0.5, 0.05);
  engine().RunFrames(2);
  EXPECT_EQ(AnimNum("PlayerDCA"), 3);
  EXPECT_EQ(TilesDone(), 0) << "the row is gone\n" << Screen();
  Gesture("MoveLeftTap");
  EXPECT_FALSE(Shows(HintFor("MoveLeftTap"))) << "nothing more is taken";
  RunUntil([&] { return ShowDown()->isShowLogo; }, 10);
  EXPECT_NEAR(engine().time().time - lastMove, 0.5 + 3.87, 0.05) << "the logo's last fade starts as the black passes 0.8";
  EXPECT_GT(ShowDown()->alpha, PoseShowDown::kLogoAt);

  RunUntil([&] { return engine().ActiveScene() == "Sziget"; }, 10);
  EXPECT_EQ(engine().ActiveScene(), "Sziget");
  EXPECT_NEAR(engine().time().time - lastMove, 9.37, 0.05) << "5 s after the black passed 0.8";
  EXPECT_EQ(prefs().GetString("GameData"), stored) << "the stage stores nothing";
}

TEST_F(Stage, AMissingOrUnreadableRecordStillPlaysTheStage) {
  for (const char* text : {"", "{not a record"}) {
    SCOPED_TRACE(std::string("\"") + text + "\"");
    prefs().SetString("GameData", text);
    engine().LoadSceneNow("Stage");
    RunUntil([&] { return Ready(); }, 3);
    ASSERT_TRUE(Ready()) << "the avatar still reaches its contest look";
    EXPECT_EQ(Load().saveData.Name, "");
    EXPECT_EQ(engine().FindObject("TextPlayerName")->GetComponent<platform::Text>()->text, "");
    EXPECT_EQ(Player().GetWardrobeItemName("Pant"), "G8M_Tanga_Recipe");
    EXPECT_GT(RunUntil([&] { return ShowDown() != nullptr; }, 5), 3.4);
    EXPECT_EQ(prefs().GetString("GameData"), text);
  }
}

// ---------------------------------------------------------------- faults, on small fixtures

class StageParts : public ProgressTest {};

TEST_F(StageParts, AShapeValueTheAvatarLacksIsSkippedAndTheRestStillHappens) {
  // The fixture race has only "SWOLE", "MuscleTones", "MuscleTonesLegs", "Abs" and "Neck" of the
  // fourteen.
  GameObject* g = engine.CreateObject("Player");
  Avatar* avatar = g->AddComponent<Avatar>();
  LoadStageCharacter* load = g->AddComponent<LoadStageCharacter>();
  load->ListenTo(*avatar);
  g->AddComponent<StageCharacterShine>();
  StageLoader* loader = engine.CreateObject("Loader")->AddComponent<StageLoader>();
  g->GetComponent<StageCharacterShine>()->stageLoader = loader;
  settings().SetString("GameData", "{\"Name\":\"Zed\",\"recipe\":\"\"}");
  engine.Advance(1.2);
  EXPECT_EQ(load->saveData.Name, "Zed");
  EXPECT_EQ(avatar->GetWardrobeItemName("Pant"), "G8M_Tanga_Recipe");
  for (const char* name : {"SWOLE", "MuscleTones", "MuscleTonesLegs", "Abs", "Neck"})
    EXPECT_EQ(avatar->GetShapeValue(name).value_or(-1), 1) << name;
  EXPECT_EQ(Log::CountCaptured("has no shape value"), 9);
  EXPECT_EQ(load->characterUpdated, 3) << "the rebuild still came";
  EXPECT_EQ(loader->charcterNumber, 1);
}

TEST_F(StageParts, AnAvatarWithoutABodyMeshStillCounts) {
  StageLoader* loader = engine.CreateObject("Loader")->AddComponent<StageLoader>();
  StageCharacterShine* shine = engine.CreateObject("NoMesh")->AddComponent<StageCharacterShine>();
  shine->stageLoader = loader;
  shine->OnCharacterCreated();
  EXPECT_EQ(loader->charcterNumber, 1);
  EXPECT_EQ(Log::CountCaptured("no body mesh"), 1);
}

TEST_F(StageParts, AShowDownWithoutItsRowGoesStraightToTheClosing) {
  GameObject* g = engine.CreateObject("PoseShowDown");
  g->SetActive(false);
  PoseShowDown* showDown = g->AddComponent<PoseShowDown>();
  g->SetActive(true);
  engine.Advance(1);
  EXPECT_EQ(Log::CountCaptured("no show-down mini-game"), 1);
  EXPECT_GT(showDown->alpha, 0) << "the black is coming";
}

}  // namespace torvaline
