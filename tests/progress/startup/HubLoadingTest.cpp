// The way into the game: the splash's routing, the new game stored in "Main", and the hub's
// loading screen from a stored record: bar steps, trainer order, the start cover and button, and a
// return from the world map.
#include <cmath>

#include "platform/core/Json.h"
#include "HubLoadingFixture.h"
#include "app/RunCommand.h"
#include "hub/Music.h"
#include "hub/MenuMain.h"
#include "platform/media/CameraBrain.h"
#include "progress/startup/Splash.h"
#include "progress/startup/StartGame.h"
#include "progress/startup/SzigetStarted.h"

using platform::Avatar;
using platform::CameraBrain;
using platform::FromJsonText;
namespace Log = platform::Log;
using platform::Slider;
using platform::ToJsonText;

namespace torvaline {

namespace {

// The tests store a record, load the hub scene "Sziget" and run the simulated clock until Loading
// reports its end, then check what is on screen, in the preferences and in the log. Listeners on
// the bar and on the trainers' avatars record the course of the loading. They have to be attached
// after the scene is loaded, which creates those objects, and before the clock moves, or the first
// events are missed. The two TorvalineStart tests at the end follow the same way in with the built
// program, each on its own temporary data directory.
class HubLoading : public HubLoadingFixture {
 protected:
  // Every value the loading bar takes, in order, from the hub's load on.
  std::vector<float> WatchBar() {
    std::vector<float> values;
    engine().LoadSceneNow("Sziget");
    Slider* bar = Loading::instance->LoadingSlider.get();
    EXPECT_NE(bar, nullptr);
    if (!bar) return values;
    bar->onValueChanged.AddListener(bar, [&values](float v) { values.push_back(v); });
    EXPECT_TRUE(RunLoading());
    return values;
  }
  // The values of `steps` appear in `values` in this order, and the bar never goes back.
  static void ExpectSteps(const std::vector<float>& values, const std::vector<float>& steps) {
    // `next` points at the first step not yet seen and moves by at most one per value, so steps
    // must appear in order, with other values allowed between them. For steps 0.2 and 0.25, the
    // values 0.1, 0.2, 0.22, 0.25 bring it to 2, the full count.
    size_t next = 0;
    for (size_t i = 0; i < values.size(); ++i) {
      if (i > 0) {
        EXPECT_GE(values[i], values[i - 1] - 1e-6f) << "the bar went back at value " << i;
      }
      if (next < steps.size() && std::fabs(values[i] - steps[next]) < 1e-5f) ++next;
    }
    EXPECT_EQ(next, steps.size()) << "the bar did not rest at every step";
    // back() on an empty vector is undefined, so the helper returns here if the bar reported
    // nothing.
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.back(), 1.0f);
  }
  // Trainer places in the order their avatars were built.
  std::vector<int> WatchTrainerBuilds(std::vector<int>& order) {
    // `place` is captured by value because the loop variable is gone when the avatar is built.
    // `order` is captured by reference, so the caller's vector has to outlive the loading. A place
    // without an avatar gets no listener and stays out of the order.
    for (int place = 0; place < 3; ++place)
      if (Avatar* a = TrainerAvatar(place))
        a->CharacterCreated.AddListener(a, [&order, place](Avatar&) { order.push_back(place); });
    return order;
  }
};

TEST_F(HubLoading, AFreshDataDirectoryOpensTheCreatorWithTheNewGameStored) {
  engine().LoadSceneNow(torvaline::FirstSceneName());
  EXPECT_EQ(engine().ActiveScene(), "Splash");
  engine().Advance(0.3);
  EXPECT_EQ(engine().ActiveScene(), "Main");
  engine().Advance(0.3);
  SaveData d;
  // The stored name is still empty, and that is what sends the second start below back to "Main",
  // although a readable record now exists.
  ASSERT_TRUE(FromJsonText(prefs().GetString("GameData"), d)) << "the new game is stored at once";
  EXPECT_EQ(d.Name, "");
  EXPECT_EQ(d.Money, 100);
  EXPECT_EQ(d.Energy, 100);
  EXPECT_EQ(d.Muscles.size(), 11u);
  EXPECT_TRUE(Shows("CHARACTER CREATOR")) << Screen();
  // Until the creator stores a name, the next start comes back here.
  engine().LoadSceneNow(torvaline::FirstSceneName());
  engine().Advance(0.3);
  EXPECT_EQ(engine().ActiveScene(), "Main");
}

TEST_F(HubLoading, TheSplashOpensTheHubOnlyForANamedRecord) {
  SaveData named;
  named.Name = "Tester";
  SaveData unnamed;
  // Being readable is not enough: an unnamed record and "{}" both lead to the creator, just as no
  // text and broken text do. The name alone separates the last two ToJsonText cases.
  struct Case {
    std::string text;
    const char* scene;
  } cases[] = {
      {"", "Main"},
      {"not a record", "Main"},
      {ToJsonText(unnamed), "Main"},
      {"{}", "Main"},
      {ToJsonText(named), "Sziget"},
  };
  for (const Case& c : cases) EXPECT_EQ(Splash::SceneFor(c.text), c.scene) << c.text;

  // The same rule again, this time through the running splash scene instead of the static
  // function.
  StoreRecord(0);
  engine().LoadSceneNow(torvaline::FirstSceneName());
  engine().Advance(0.3);
  EXPECT_EQ(engine().ActiveScene(), "Sziget");
  EXPECT_EQ(Log::CountCaptured("Van Mentés"), 1);
}

TEST_F(HubLoading, TheBarStepsOncePerAvatarTheLevelCounts) {
  // The total is the player plus the trainers that will be built: 1 + 2 = 3 below level 10 and 1 +
  // 3 = 4 from it. After 0.25 the steps are counted avatars over the total, so 2/3 and 3/3 in the
  // first case and 2/4, 3/4 and 4/4 in the second. Levels 9 and 10 are the two sides of the
  // threshold.
  struct Case {
    int level;
    std::vector<float> steps;
    std::vector<int> trainersBuilt;  // in build order
    int total;
    const char* logLine;
  } cases[] = {
      // Below level 10: the player, trainer 0 and trainer 2; the outside gym's trainer waits.
      {9, {0.2f, 0.25f, 2.0f / 3.0f, 1.0f}, {0, 2}, 3, "Level under 10"},
      // From level 10 the outside gym's trainer is built after the inside one.
      {10, {0.2f, 0.25f, 0.5f, 0.75f, 1.0f}, {0, 2, 1}, 4, "Level upper 10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    // Each case needs its own fresh fixture, since a loading that has finished leaves state and
    // captured log lines that would spoil the next. The framework's own SetUp and TearDown still
    // pair up around these calls.
    TearDown();
    SetUp();
    StoreRecord(XpForLevel(c.level));
    std::vector<int> built;
    engine().LoadSceneNow("Sziget");
    // Attached between the scene load and the first clock step, so that no build is missed.
    WatchTrainerBuilds(built);
    Slider* bar = Loading::instance->LoadingSlider.get();
    std::vector<float> values;
    bar->onValueChanged.AddListener(bar, [&values](float v) { values.push_back(v); });
    ASSERT_TRUE(RunLoading());
    ExpectSteps(values, c.steps);
    EXPECT_EQ(built, c.trainersBuilt);
    // Trainer 1 is switched off as a whole below level 10, which agrees with its absence from both
    // the build order and the total.
    EXPECT_EQ(hub().Trainers[1]->gameObject().ActiveSelf(), c.level >= 10);
    EXPECT_EQ(Loading::instance->Total(), c.total);
    EXPECT_EQ(Log::CountCaptured(c.logLine), 1);
  }
}

TEST_F(HubLoading, ARepeatedBuiltNoticeIsCountedOnceAndTheLoadingStillEnds) {
  StoreRecord(XpForLevel(3));
  engine().LoadSceneNow("Sziget");
  // Long enough for the player to be counted and too short for any trainer, so the next calls are
  // notices without a new avatar behind them.
  engine().Advance(0.1);
  Loading* loading = Loading::instance.get();
  ASSERT_EQ(loading->Counted(), 1);
  // The count follows the avatars that are really built, not the number of calls. If each notice
  // counted, the loading could reach its total while a trainer was still missing.
  loading->PlayerCreated();
  loading->OneCharacterLoaded();  // no trainer is built yet
  EXPECT_EQ(loading->Counted(), 1);
  engine().Advance(1.0);  // the bar's first step and trainer 0's build
  ASSERT_EQ(loading->Counted(), 2);
  loading->OneCharacterLoaded();
  loading->OneCharacterLoaded();
  EXPECT_EQ(loading->Counted(), 2);
  ASSERT_TRUE(RunLoading());
  EXPECT_EQ(loading->Counted(), loading->Total());
  // A late notice, after the end, must neither push the count past the total nor finish the
  // loading a second time, which would leave a second SzigetStarted.
  loading->OneCharacterLoaded();
  EXPECT_EQ(loading->Counted(), loading->Total());
  EXPECT_EQ(engine().FindComponents<SzigetStarted>().size(), 1u);
}

TEST_F(HubLoading, TheFirstEntryWaitsForTheCoverThenATapLeadsToTheMainScreen) {
  StoreRecord(XpForLevel(2));
  // A precondition: with "loadedOnce" already set, the check two lines down would prove nothing.
  ASSERT_FALSE(prefs().HasKey("loadedOnce"));
  LoadHub();
  EXPECT_EQ(prefs().GetInt("loadedOnce"), 1);
  EXPECT_TRUE(SzigetStarted::instance->isStarted);
  music* m = engine().FindComponent<music>(true);
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->isPlayingMusic) << "music starts with the cover's fade";
  EXPECT_FALSE(CanTap("TAP TO START")) << Screen();
  // 2.8 s is just short of the 3 s fade, and the 0.3 s added below makes 3.1 s, just past it. The
  // pair pins the moment at which the button appears.
  engine().Advance(2.8);
  EXPECT_FALSE(CanTap("TAP TO START")) << "the button waits for the whole 3 s fade";
  EXPECT_FALSE(hub().menuMain);
  engine().Advance(0.3);
  ASSERT_TRUE(CanTap("TAP TO START")) << Screen();
  Tap("TAP TO START", 0.1);
  EXPECT_FALSE(CanTap("TAP TO START")) << "the start object hides at once";
  CameraBrain* brain = engine().FindComponent<CameraBrain>();
  ASSERT_NE(brain, nullptr);
  // The blend time set here is the reason for the 3 s wait below: the intro shot is already off,
  // but menuMain stays false until the blend has run.
  EXPECT_FLOAT_EQ(brain->defaultBlendTime, 3);
  EXPECT_FALSE(hub().ShotVcamIntro->ActiveSelf());
  EXPECT_FALSE(hub().menuMain) << "the main screen waits for the 3 s camera blend";
  engine().Advance(3.0);
  EXPECT_TRUE(hub().menuMain);
  EXPECT_EQ(engine().FindComponent<StartGame>(true), nullptr) << "the start object is gone";
  EXPECT_TRUE(Shows("The Beach")) << Screen();
}

TEST_F(HubLoading, LaterFirstEntriesKeepLoadedOnceAtOne) {
  StoreRecord(0);
  prefs().SetInt("loadedOnce", 1);
  LoadHub();
  // The entry is a flag and not a counter: a further loading leaves it at 1. The log line below
  // comes from the branch that skips the move of old workouts.
  EXPECT_EQ(prefs().GetInt("loadedOnce"), 1);
  EXPECT_EQ(Log::CountCaptured("Nincs Workouts mentés"), 1);
}

TEST_F(HubLoading, AReturnFromTheMapOpensTheMainScreenAtOnce) {
  StoreRecord(XpForLevel(2));
  LoadHub();
  engine().Advance(3.1);
  Tap("TAP TO START");
  engine().Advance(3.0);
  // The return is meaningful only if the first entry was completed, so the test stops here
  // otherwise.
  ASSERT_TRUE(hub().menuMain);
  Tap("COMPETITION", 0.5);
  ASSERT_EQ(engine().ActiveScene(), "Map");
  engine().Advance(0.3);
  Tap("BACK", 0.5);
  // The map's back button brought the hub back; its loading counts a new player.
  ASSERT_EQ(engine().ActiveScene(), "Sziget");
  // Runs just the clock, without LoadHub, because the back button has already loaded the scene and
  // another load would be a different entry.
  ASSERT_TRUE(RunLoading());
  EXPECT_TRUE(hub().menuMain) << "no cover and no tap on a return";
  EXPECT_EQ(engine().FindComponent<StartGame>(true), nullptr);
  EXPECT_FALSE(hub().ShotVcamIntro->ActiveSelf());
  EXPECT_TRUE(hub().ShotVcamMainCam->ActiveSelf());
  // With a blend time of 0 the change to the main camera is a cut, in contrast to the 3 s of a
  // first entry.
  EXPECT_FLOAT_EQ(engine().FindComponent<CameraBrain>()->defaultBlendTime, 0);
  EXPECT_TRUE(engine().FindComponent<music>(true)->isPlayingMusic);
  EXPECT_EQ(engine().FindComponents<SzigetStarted>().size(), 1u) << "one run marker for the run";
  EXPECT_EQ(engine().FindComponents<PlayerDontDestroy>().size(), 1u) << "the old rig is gone";
  engine().Advance(0.5);
  EXPECT_TRUE(Shows("The Beach")) << Screen();
}

// ---------------------------------------------------------------- the real binary

std::string RunGame(const TempDir& data, const std::string& script) {
  // The binary's path and the directory are quoted for the shell, so a temporary path with spaces
  // stays one argument. The exit code is checked with EXPECT because an ASSERT cannot be used in a
  // function that returns a value.
  CommandResult r = RunCommand(ShellQuoted(TORVALINE_BINARY) + " --data-dir " + ShellQuoted(data.path().string()),
                               script);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return r.out;
}

TEST(TorvalineStart, AFreshDataDirectoryGoesThroughTheSplashToTheCreator) {
  TempDir data("torvaline-start");
  // The whole output is compared, so a passing "expect" must print nothing and the scene's name is
  // the one line left.
  const std::string out = RunGame(data, "wait 0.5\nscene\nexpect \"CHARACTER CREATOR\"\n");
  EXPECT_EQ(out, "Main\n");
  // A second process reads the record, which shows that the new game reached the data directory
  // and did not live just in the first run's memory.
  CommandResult stored =
      RunCommand(ShellQuoted(TORVALINE_BINARY) + " prefs get GameData --data-dir " + ShellQuoted(data.path().string()));
  EXPECT_EQ(stored.exitCode, 0) << stored.err;
  EXPECT_NE(stored.out.find("\"Money\":100"), std::string::npos) << stored.out;
}

TEST(TorvalineStart, AStoredGameGoesThroughTheLoadingScreenAndItsStartButton) {
  TempDir data("torvaline-start");
  SaveData d;
  // Without a name the splash would open the creator instead of the hub.
  d.Name = "Tester";
  d.Money = 250;
  d.Energy = 90;
  d.basicWeightKg = 60;
  d.Muscles = DefaultMuscles();
  // The record is full of double quotes, which the shell would strip if the text were not quoted
  // as a whole.
  CommandResult set = RunCommand(ShellQuoted(TORVALINE_BINARY) + " prefs set GameData " +
                                 ShellQuoted(ToJsonText(d)) + " --data-dir " + ShellQuoted(data.path().string()));
  ASSERT_EQ(set.exitCode, 0) << set.err;
  // The 6.5 s have to cover the rest of the loading and the 3 s cover fade, and the 3.5 s after
  // the tap the 3 s camera blend. Shorter waits would tap a button that is not there yet or look
  // for the main screen too soon.
  const std::string out = RunGame(data,
                              "wait 0.5\nscene\n"
                              "wait 6.5\ntap \"TAP TO START\"\nwait 3.5\n"
                              "expect \"The Beach\"\nexpect Tester\nexpect \"LEVEL 1\"\npref loadedOnce\n");
  EXPECT_EQ(out, "Sziget\nloadedOnce = 1\n");
}

}  // namespace

}  // namespace torvaline
