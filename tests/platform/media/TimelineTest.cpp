// The timeline player's activation tracks over a simulated clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/media/Timeline.h"

using platform::Component;
using platform::Destroy;
using platform::Engine;
using platform::GameObject;
using platform::Handle;
using platform::PostPlayback;
using platform::Timeline;
using platform::TimelineWrap;

namespace {

struct TimelineScene : ::testing::Test {
  Engine engine;
  Timeline* timeline = nullptr;
  int finished = 0;

  void SetUp() override {
    GameObject* loader = engine.CreateObject("Loader");
    timeline = loader->AddComponent<Timeline>();
    // The loader owns this listener, and it is also the object that carries the timeline.
    timeline->Finished.AddListener(loader, [this] { ++finished; });
  }
  // Objects start switched off by default, so a name turning up in Shown means that a track
  // switched it on.
  GameObject* Obj(const char* name, bool on = false) {
    GameObject* g = engine.CreateObject(name);
    g->SetActive(on);
    return g;
  }
  // Joins the names in argument order, not in the order of activation. It reads each object's own
  // switch and ignores parents.
  static std::string Shown(std::initializer_list<GameObject*> objs) {
    std::string s;
    for (GameObject* g : objs)
      if (g->ActiveSelf()) s += g->name;
    return s;
  }
};

TEST_F(TimelineScene, ActivationTracksSwitchObjectsOverTheirClips) {
  // The stage intro: the animation setter first, panels in the middle, the show-down to the end.
  GameObject* a = Obj("A");
  GameObject* p = Obj("P");
  GameObject* s = Obj("S");
  timeline->AddActivationTrack(a).AddClip(0, 1);
  // The gap between the two clips, 2 to 2.5, is what the sample at 2.2 checks: the object goes off
  // and later comes back.
  timeline->AddActivationTrack(p).AddClip(1, 2).AddClip(2.5, 3);
  timeline->AddActivationTrack(s).AddClip(2.5, 4);
  // With no duration set, the length is the latest clip end: the largest of 1, 3 and 4.
  EXPECT_DOUBLE_EQ(timeline->Duration(), 4);
  EXPECT_EQ(Shown({a, p, s}), "");

  timeline->Play();
  EXPECT_EQ(Shown({a, p, s}), "A");  // placed at once
  const std::pair<double, const char*> table[] = {
      {0.5, "A"}, {1.05, "P"}, {2.2, ""}, {2.6, "PS"}, {3.5, "S"}, {3.95, "S"}};
  double at = 0;
  for (auto [t, shown] : table) {
    // Advance takes a step, not a target time: the first three calls pass 0.5, 0.55 and 1.15.
    engine.Advance(t - at);
    at = t;
    EXPECT_NEAR(timeline->time(), t, 1e-6) << t;
    EXPECT_EQ(Shown({a, p, s}), shown) << "at " << t;
    EXPECT_TRUE(timeline->IsPlaying());
  }
  EXPECT_EQ(finished, 0);
  // This carries the clock from 3.95 past the end at 4, where the player finishes once and rewinds
  // to 0.
  engine.Advance(0.1);
  EXPECT_FALSE(timeline->IsPlaying());
  EXPECT_EQ(finished, 1);
  EXPECT_DOUBLE_EQ(timeline->time(), 0);
  EXPECT_EQ(Shown({a, p, s}), "S");  // the show-down ran to the end and stays
  engine.Advance(1);
  EXPECT_EQ(finished, 1);
}

TEST_F(TimelineScene, TheTracksEndSaysWhatStopsAndFinishesLeave) {
  GameObject* leave = Obj("L");
  GameObject* on = Obj("O");
  GameObject* off = Obj("F", true);
  GameObject* revertOff = Obj("R");
  GameObject* revertOn = Obj("V", true);
  timeline->AddActivationTrack(leave).AddClip(0, 5);
  // The clip starts at 4, so when the player is stopped at 1 this object is still off, and only
  // its end rule can switch it on.
  timeline->AddActivationTrack(on, PostPlayback::Active).AddClip(4, 5);
  timeline->AddActivationTrack(off, PostPlayback::Inactive).AddClip(0, 5);
  timeline->AddActivationTrack(revertOff, PostPlayback::Revert).AddClip(0, 5);
  timeline->AddActivationTrack(revertOn, PostPlayback::Revert).AddClip(4, 5);
  // The length runs past the last clip end at 5, so at the finish every clip is already over.
  timeline->duration = 10;

  timeline->Play();
  // V began switched on, but its clip starts at 4, so playing switches it off at once.
  EXPECT_EQ(Shown({leave, on, off, revertOff, revertOn}), "LFR");
  engine.Advance(1);
  timeline->Stop();  // stopping is not finishing
  EXPECT_EQ(finished, 0);
  EXPECT_FALSE(timeline->IsPlaying());
  EXPECT_DOUBLE_EQ(timeline->time(), 0);
  // L keeps the state its running clip gave it, O is forced on, F is forced off, and R and V
  // return to their states from before Play.
  EXPECT_EQ(Shown({leave, on, off, revertOff, revertOn}), "LOV");

  // Played to its end: the clips are long over, then each end rule applies.
  timeline->Play();
  engine.Advance(10.1);
  EXPECT_EQ(finished, 1);
  // L is off now because its clip ended at 5 and its track leaves that state alone.
  EXPECT_EQ(Shown({leave, on, off, revertOff, revertOn}), "OV");
}

TEST_F(TimelineScene, PauseKeepsTheTimeAndSetTimeJumps) {
  GameObject* a = Obj("A");
  timeline->AddActivationTrack(a).AddClip(2, 3);
  timeline->Play();
  engine.Advance(1);
  timeline->Pause();
  engine.Advance(5);
  EXPECT_NEAR(timeline->time(), 1, 1e-6);
  EXPECT_FALSE(timeline->IsPlaying());
  // A jump applies the tracks at once, even while paused and without a frame being run.
  timeline->SetTime(2.5);
  EXPECT_TRUE(a->ActiveSelf());
  timeline->Play();
  engine.Advance(0.25);
  // Play after a pause goes on from the current time, 2.5 + 0.25, and does not rewind.
  EXPECT_NEAR(timeline->time(), 2.75, 1e-6);
  timeline->SetTime(99);
  // The jump is clamped to the duration of 3, and the finish is reported by the next frame.
  EXPECT_DOUBLE_EQ(timeline->time(), 3);
  engine.Step(1.0f / 60);
  EXPECT_EQ(finished, 1);
}

TEST_F(TimelineScene, LoopStartsOverAndHoldStaysAtTheEnd) {
  GameObject* a = Obj("A");
  timeline->AddActivationTrack(a).AddClip(0, 0.5);
  timeline->duration = 1;
  timeline->wrapMode = TimelineWrap::Loop;
  timeline->Play();
  engine.Advance(1.25);
  EXPECT_TRUE(timeline->IsPlaying());
  // The time wraps at the duration, 1.25 to 0.25, which is inside the clip again.
  EXPECT_NEAR(timeline->time(), 0.25, 1e-6);
  EXPECT_TRUE(a->ActiveSelf());

  timeline->Stop();
  timeline->wrapMode = TimelineWrap::Hold;
  timeline->Play();
  engine.Advance(3);
  // Hold keeps the player running at its last moment, so Finished is not raised. The object is off
  // because its clip ended at 0.5.
  EXPECT_TRUE(timeline->IsPlaying());
  EXPECT_DOUBLE_EQ(timeline->time(), 1);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_EQ(finished, 0);
}

TEST_F(TimelineScene, SwitchingThePlayerOnPlaysAndOffStops) {
  // The pose camera: its timeline player is enabled when the screen opens.
  GameObject* a = Obj("A");
  timeline->AddActivationTrack(a).AddClip(0, 2);
  // The player is switched off before playOnAwake is set, so that the next SetEnabled is a real
  // change from off to on.
  timeline->SetEnabled(false);
  timeline->playOnAwake = true;
  timeline->SetEnabled(true);
  EXPECT_TRUE(timeline->IsPlaying());
  EXPECT_TRUE(a->ActiveSelf());
  engine.Advance(1);
  timeline->gameObject().SetActive(false);
  EXPECT_FALSE(timeline->IsPlaying());
  timeline->gameObject().SetActive(true);
  EXPECT_TRUE(timeline->IsPlaying());
  // Switching the object back on plays from the start, not from the second where it was stopped.
  EXPECT_DOUBLE_EQ(timeline->time(), 0);
}

// Destroys its timeline's object when it is switched on.
class DestroyOnEnable : public Component {
 public:
  explicit DestroyOnEnable(GameObject* victim) : victim_(victim) {}
  void OnEnable() override {
    // The handle reads as none once the victim is dead, so a later enable does nothing.
    if (victim_) Destroy(victim_.get());
  }

 private:
  Handle<GameObject> victim_;
};

TEST_F(TimelineScene, ObjectsThatDieOrKillTheTimelineAreSafe) {
  GameObject* dead = Obj("D");
  GameObject* killer = Obj("K");
  GameObject* after = Obj("Z");
  timeline->AddActivationTrack(dead).AddClip(0, 1);
  timeline->AddActivationTrack(killer).AddClip(1, 2);
  // This track comes after the killer's and its clip also starts at 1, so the player reaches both
  // in one pass and must stop between them.
  timeline->AddActivationTrack(after).AddClip(1, 2);
  killer->AddComponent<DestroyOnEnable>(&timeline->gameObject());
  // The track still refers to this object, so Play has to skip a target that is already dead.
  Destroy(dead);
  timeline->Play();
  engine.Advance(1.1);
  EXPECT_TRUE(killer->ActiveSelf());
  EXPECT_FALSE(after->ActiveSelf());  // the timeline died before it got there
  engine.Advance(1);
  EXPECT_EQ(finished, 0);
}

}  // namespace
