// The trainers' talks walked as a player does: the opener starts a talk behind the black overlay,
// each bubble is read and its NEXT tapped, and the last step's event opens the screen.
#include <optional>

#include "HubFixture.h"
#include "hub/Character.h"
#include "hub/Communications.h"
#include "hub/TalkEvents.h"
#include "hub/Talking.h"
#include "platform/avatar/Avatar.h"
#include "platform/media/Animator.h"
#include "platform/media/VirtualCamera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/TalkData.h"
#include "scenes/SzigetScene.h"

using platform::Animator;
using platform::Avatar;
using platform::GameObject;
using platform::Handle;
using platform::Image;
using platform::Quaternion;
using platform::TemplateRef;
using platform::Vector3;
using platform::VirtualCamera;

namespace torvaline {

namespace {

constexpr float kFade = 0.35f;  // the screen switch's black fade, and a frame

// A step with a bubble, the first field being showBubble. Events given here matter on a talk's
// first step alone: the case table below shows that a later bubble's events do not fire.
DumaData Say(const std::string& header, const std::string& text, int anim = 0, std::vector<std::string> events = {}) {
  return DumaData{true, anim, header, text, std::move(events)};
}
// A step without a bubble: with events it ends the talk, without them it still shows its texts.
DumaData Quiet(std::vector<std::string> events, const std::string& header = "", const std::string& text = "",
               int anim = 0) {
  return DumaData{false, anim, header, text, std::move(events)};
}

// The workout selector as far as the talks see it: opening it starts the place's trainer's
// talk number `talk`, as the selector does once it has counted the newly opened workouts.
TemplateRef SelectorStartingTalk(int talk) {
  // The lambda holds its own copy of the number, since the template builds its object long after
  // this function has returned.
  return platform::MakeTemplate("WorkoutSelector", [talk](GameObject& root) {
    // A local struct cannot reach the lambda's captured number, so it carries a field of its own,
    // filled in right after AddComponent and before the hub calls Show.
    struct Selector : HubScreen {
      int talk = 0;
      int where = 0;
      void SetWhere(int w) override { where = w; }
      void Show() override {
        Character* trainer = MenuController::Live()->Trainers.at(static_cast<size_t>(where)).get();
        // The number must be set before ShowDCA, which starts the talk it selects. Numbers outside
        // Talkings are passed on as they are, which the test with -1, 8 and 99 relies on.
        trainer->TalkingNum = talk;
        trainer->gameObject().SetActive(true);
        trainer->ShowDCA();
      }
    };
    root.AddComponent<Selector>()->talk = talk;
  });
}

}  // namespace

// Adds to the hub fixture a trainer whose talks a test can replace, a log of fired events, and
// readers for what a running talk changes: the bubble panel, the talk camera, the dim image, the
// HUD and the avatar's animation.
class TalkTest : public HubFixture {
 protected:
  // One recorded event. The camera's state is taken while the event fires, because a test looking
  // after the tap or the wait sees only where things ended up.
  struct Fired {
    std::string op;
    Character* speaker;
    bool talkCameraOn;
  };

  Character& Trainer(int place = 0) { return *hub().Trainers.at(static_cast<size_t>(place)); }

  // The hub's events with the two that do nothing recorded instead, for talks made in a test.
  TalkEvents Recording() {
    // Starts from the hub's full table so that the other event names keep their normal effect. The
    // recorders write into this fixture, so talks made with them must not outlive it.
    TalkEvents events = TalkEvents::Hub();
    for (const char* op : {"DoSomeThing", "HideMenu"})
      events.Bind(op, [this, op](Character& c) { fired.push_back({op, &c, TalkCameraLive()}); });
    return events;
  }
  // Gives the beach trainer these talks (and pose introduction), switched on.
  Character& TrainerWith(std::vector<TalkingData> talks, TalkingData pose = {}) {
    CharacterTalksData data;
    data.screen = "DoSomeThing";
    data.Talkings = std::move(talks);
    data.PoseTalking = std::move(pose);
    Character& t = Trainer();
    // The talks go in before the trainer is switched on. The caller still has to set TalkingNum
    // and call ShowDCA, or call ShowPoseTalking, to start one.
    t.SetTalks(data, Recording());
    t.gameObject().SetActive(true);
    return t;
  }
  std::vector<std::string> FiredOps() const {
    std::vector<std::string> out;
    for (const Fired& f : fired) out.push_back(f.op);
    return out;
  }

  // Answers false when the camera object or its component is gone, so it can be called at any
  // point of a talk, from inside an event too.
  bool TalkCameraLive() {
    GameObject* cam = hub().ShotVcamTalking.get();
    VirtualCamera* v = cam ? cam->GetComponent<VirtualCamera>() : nullptr;
    return v && v->IsLive();
  }
  bool HudShown() { return hub().HUD->ActiveSelf(); }
  Image* Dark() { return Trainer().DarkBackgroundImage.get(); }
  // Looks at the whole hierarchy: an image that is on under a switched-off parent counts as not
  // shown.
  bool DarkShown() { return Dark() && Dark()->gameObject().ActiveInHierarchy(); }
  // Null when no bubble panel exists, which is how the tests tell that a talk has closed its
  // bubble.
  Communications* Panel() { return engine().FindComponent<Communications>(); }
  std::string BubbleHeader() {
    // A missing panel reads as "", matching the empty header that stands for "no bubble" in the
    // walk tables.
    Communications* p = Panel();
    return p && p->BubbleHeader ? p->BubbleHeader->text : "";
  }
  int AnimNum(Character& c) { return c.DCA->GetComponent<Animator>()->GetInteger("AnimNum"); }
  bool Hidden(Character& c) { return c.DCA->GetComponent<Avatar>()->hide; }

  std::vector<Fired> fired;
};

TEST_F(TalkTest, ATrainersTalkWalkedStepByStepOpensTheSelectorsViewAtItsLastStep) {
  StoreRecord(0);
  EnterHub();
  hub().menuWorkoutSelectorPrefab = SelectorStartingTalk(1);  // the first visit: sit-ups come in
  Character& marco = Trainer();
  Talking& talk = *marco.Talkings.at(1);
  ASSERT_GE(talk.duma.size(), 2u);
  int opened = 0;
  // The listener checks the state at the moment of the event: by then the talk must already have
  // released the camera, the dim image and the panel, or the opened view would start underneath
  // them. A last step without an event makes at(0) throw.
  talk.duma.back().EventsEnd.at(0).AddListener([&](Character& c) {
    EXPECT_EQ(&c, &marco);
    EXPECT_FALSE(TalkCameraLive()) << "the opened view takes over the cameras";
    EXPECT_FALSE(DarkShown());
    EXPECT_EQ(Panel(), nullptr);
    ++opened;
  });
  GameObject* free = hub().FreeLookCamera.get();
  // Taken before the tap, as the talk must save the pose the free-look camera had when it started.
  const Vector3 freeAtStart = free->Position();

  Tap("WORKOUT", kFade);
  EXPECT_FALSE(hub().ImageMenuDarkBackground) << "the talk's start removes the switch's black overlay";
  EXPECT_FALSE(HudShown());
  EXPECT_FALSE(marco.Bubble->ActiveSelf()) << "the talk indicator goes off for good";
  EXPECT_FALSE(hub().ShotVcamMainCam->ActiveSelf());
  EXPECT_FALSE(free->ActiveSelf());
  ASSERT_TRUE(talk.DefaultCamPos);
  EXPECT_NEAR((talk.DefaultCamPos->position - freeAtStart).Length(), 0, 1e-5);
  EXPECT_TRUE(TalkCameraLive());
  EXPECT_NEAR((hub().ShotVcamTalking->Position() - marco.CommunicationCamPos->Position()).Length(), 0, 1e-5);
  ASSERT_TRUE(DarkShown());
  EXPECT_FLOAT_EQ(Dark()->color.a, 160.0f / 255.0f);

  // Walks the bubbles and leaves out the last step, which has none. With three steps, i takes 0
  // and 1, and the NEXT tapped at 1 reaches the event.
  for (size_t i = 0; i + 1 < talk.duma.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    const Duma& step = talk.duma[i];
    ASSERT_TRUE(step.showBubble);
    EXPECT_TRUE(Shows(step.header)) << Screen();
    EXPECT_TRUE(Shows(step.text)) << Screen();
    EXPECT_EQ(AnimNum(marco), step.AnimNumber);
    // ConversationState runs one ahead of the step on show: it is 1 while step 0 is read.
    EXPECT_EQ(talk.ConversationState, static_cast<int>(i) + 1);
    EXPECT_EQ(opened, 0);
    // The NEXT that ends the talk is followed by no wait, so the checks after the loop see the
    // state right at the event, before the fade back to the main screen. Earlier taps leave half a
    // second for the next bubble.
    Tap("NEXT", i + 2 < talk.duma.size() ? 0.5 : 0);
  }
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(Shows(talk.duma.front().text));
  // A talk ended by its event keeps its final count; one tapped past its last bubble goes back to
  // 0, as a later test shows.
  EXPECT_EQ(talk.ConversationState, static_cast<int>(talk.duma.size()));
  EXPECT_FALSE(HudShown()) << "the view opened by the event shows the HUD, not the talk";
  // A stand-in selector has no view to open: the trainer's talk leads back to the main screen.
  engine().Advance(kFade);
  EXPECT_TRUE(CanTap("WORKOUT")) << Screen();
  EXPECT_TRUE(HudShown());
}

TEST_F(TalkTest, TheFirstStepDecidesWhetherTheCameraMovesAndLaterBubblesNeverFire) {
  struct After {
    std::string bubble;              // the header on show, "" for no bubble
    std::vector<std::string> fired;  // every event fired so far
    bool talkCamera;
  };
  // The walk may be shorter than the steps: the second case has two steps but one entry, since its
  // first step ends the talk and "NEVER" is not reached.
  struct Case {
    const char* name;
    std::vector<DumaData> steps;
    std::vector<After> walk;  // at the start, then after each NEXT
  } cases[] = {
      {"a first bubble's event fires at once, before the camera moves; later bubbles' never",
       {Say("ONE", "one", 101, {"DoSomeThing"}), Say("TWO", "two", 0, {"HideMenu"}), Quiet({"HideMenu", "DoSomeThing"})},
       {{"ONE", {"DoSomeThing"}, true}, {"TWO", {"DoSomeThing"}, true}, {"", {"DoSomeThing", "HideMenu"}, false}}},
      {"a first step without a bubble fires its event and nothing moves",
       {Quiet({"DoSomeThing"}), Say("NEVER", "never")},
       {{"", {"DoSomeThing"}, false}}},
      {"a first step without a bubble or an event counts as a bubble",
       {Quiet({}, "SILENT", "silent", 102), Say("LOUD", "loud"), Quiet({"HideMenu"})},
       {{"SILENT", {}, true}, {"LOUD", {}, true}, {"", {"HideMenu"}, false}}},
      {"a later step without a bubble or an event shows a bubble too",
       {Say("ONE", "one"), Quiet({}, "MID", "mid", 103), Quiet({"DoSomeThing"})},
       {{"ONE", {}, true}, {"MID", {}, true}, {"", {"DoSomeThing"}, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The test framework sets up the fixture once for the whole test, so every case rebuilds the
    // hub by hand. The fixture's own members survive that, hence the clearing of the event log
    // below.
    TearDown();
    SetUp();
    StoreRecord(0);
    EnterHub();
    fired.clear();
    TalkingData data{c.steps};
    Character& t = TrainerWith({data});
    t.TalkingNum = 0;
    t.ShowDCA();
    engine().Advance(0.1);
    for (size_t i = 0; i < c.walk.size(); ++i) {
      SCOPED_TRACE("after " + std::to_string(i) + " taps");
      const After& a = c.walk[i];
      EXPECT_EQ(BubbleHeader(), a.bubble) << Screen();
      EXPECT_EQ(FiredOps(), a.fired);
      EXPECT_EQ(TalkCameraLive(), a.talkCamera);
      // The dim image and the talk camera go on and off together, so one expected flag serves
      // both.
      EXPECT_EQ(DarkShown(), a.talkCamera);
      EXPECT_FALSE(HudShown());
      if (!a.bubble.empty()) {
        // Each NEXT moves on by one step, so the entry's index is also the index of the step on
        // show.
        const DumaData& shown = c.steps[i];
        EXPECT_TRUE(Shows(shown.text));
        EXPECT_EQ(AnimNum(t), shown.AnimNumber);
      }
      // No tap follows the last entry: three entries mean two taps.
      if (i + 1 < c.walk.size()) Tap("NEXT");
    }
    for (const Fired& f : fired) EXPECT_EQ(f.speaker, &t);
    if (!c.steps.front().showBubble && !c.steps.front().EventsEnd.empty()) {
      EXPECT_FALSE(fired.front().talkCameraOn);
      EXPECT_FALSE(t.Talkings[0]->DefaultCamPos) << "no pose is kept";
      // No bubble was shown, so the count has not moved and the talk can start again from its
      // first step.
      EXPECT_EQ(t.Talkings[0]->ConversationState, 0);
      EXPECT_FALSE(t.Bubble->ActiveSelf());
      t.ShowDCA();  // every later start does the same
      EXPECT_EQ(FiredOps(), (std::vector<std::string>{"DoSomeThing", "DoSomeThing"}));
      EXPECT_EQ(Panel(), nullptr);
    } else if (!fired.empty() && c.steps.front().showBubble) {
      EXPECT_FALSE(fired.front().talkCameraOn) << "the first event fires before the camera moves";
    }
  }
}

TEST_F(TalkTest, TappingPastTheLastBubbleGivesTheFreeLookCameraBackAndFiresNothing) {
  StoreRecord(0);
  EnterHub();
  Character& t = TrainerWith({TalkingData{{Say("ONE", "one", 101), Say("TWO", "two", 104, {"DoSomeThing"})}}});
  GameObject* free = hub().FreeLookCamera.get();
  const Vector3 kept{3, 2, -7};
  free->SetPosition(kept);
  free->SetRotation(Quaternion::Euler(10, 20, 0));
  t.TalkingNum = 0;
  t.ShowDCA();
  // Without this move the camera would already stand at the saved pose, and the return could not
  // be told from doing nothing.
  free->SetPosition({9, 9, 9});  // moved while the talk camera was live
  free->SetRotation(Quaternion::Euler(0, 90, 0));
  Tap("NEXT", 0);
  // This tap goes past "TWO", the last step. Its DoSomeThing stays silent because it belongs to a
  // later bubble.
  Tap("NEXT", 0);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_FALSE(TalkCameraLive());
  EXPECT_TRUE(free->ActiveSelf());
  engine().Advance(0.3);
  const float midway = (free->Position() - kept).Length();
  EXPECT_GT(midway, 0.1f) << "a move, not a cut";
  // The way back from (9, 9, 9) to (3, 2, -7) is about 18.5 units long, so a camera that has not
  // started yet fails here.
  EXPECT_LT(midway, (Vector3{9, 9, 9} - kept).Length());
  // Together with the 0.3 s above this makes 0.52 s, just past the 0.51 s that fade and move take.
  engine().Advance(0.22);  // 0.01 s of fade, then 0.5 s of move, on the 1/60 s clock
  EXPECT_NEAR((free->Position() - kept).Length(), 0, 1e-4);
  // Compares the viewing directions, as a quaternion and its negative describe the same rotation.
  EXPECT_NEAR((free->Forward() - Quaternion::Euler(10, 20, 0) * Vector3{0, 0, 1}).Length(), 0, 1e-3);
  EXPECT_TRUE(fired.empty());
  EXPECT_EQ(AnimNum(t), 0);
  EXPECT_EQ(t.Talkings[0]->ConversationState, 0);
  EXPECT_FALSE(t.Talkings[0]->DefaultCamPos);
  EXPECT_FALSE(DarkShown());
  EXPECT_FALSE(HudShown()) << "a talk without an event leaves the HUD off";
}

TEST_F(TalkTest, ATalkEndedByItsEventStartsAgainWithANewBubbleAndANewSavedPose) {
  StoreRecord(0);
  EnterHub();
  Character& t = TrainerWith({TalkingData{{Say("ONE", "one"), Quiet({"DoSomeThing"})}}});
  t.TalkingNum = 0;
  t.ShowDCA();
  // A handle, not a plain pointer, so that it turns false once the first panel is destroyed.
  Handle<Communications> first = Panel();
  Tap("NEXT");
  ASSERT_EQ(FiredOps(), std::vector<std::string>{"DoSomeThing"});
  EXPECT_FALSE(first);
  GameObject* free = hub().FreeLookCamera.get();
  // Moves the camera between the two talks, so a pose left over from the first start would differ
  // from the one expected below.
  free->SetPosition({4, 5, 6});
  t.ShowDCA();
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(BubbleHeader(), "ONE");
  ASSERT_TRUE(t.Talkings[0]->DefaultCamPos);
  EXPECT_NEAR((t.Talkings[0]->DefaultCamPos->position - Vector3{4, 5, 6}).Length(), 0, 1e-5);
}

TEST_F(TalkTest, AnOpenerAskingForATalkTheCharacterLacksGetsItsScreenAtOnce) {
  // One number below the range, the first one past its end, and one far beyond it.
  for (int asked : {-1, 8, 99}) {  // the beach trainer has talks 0 to 7
    SCOPED_TRACE("talk " + std::to_string(asked));
    TearDown();
    SetUp();
    StoreRecord(0);
    EnterHub();
    ASSERT_EQ(Trainer().Talkings.size(), 8u);
    int opened = 0;
    Trainer().OpenScreen.AddListener([&](Character& c) {
      EXPECT_EQ(&c, &Trainer());
      ++opened;
    });
    hub().menuWorkoutSelectorPrefab = SelectorStartingTalk(asked);
    Tap("WORKOUT", kFade);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_FALSE(TalkCameraLive());
    engine().Advance(kFade);
    EXPECT_FALSE(hub().ImageMenuDarkBackground) << "no black overlay stays";
    EXPECT_TRUE(CanTap("WORKOUT")) << Screen();
  }
}

TEST_F(TalkTest, NextAdvancesTheTalkThatIsRunningWhateverItsFlagAndTheTalkNumber) {
  StoreRecord(0);
  EnterHub();
  Character& t = TrainerWith({TalkingData{{Say("WORKOUT ONE", "w1"), Say("WORKOUT TWO", "w2"), Quiet({"HideMenu"})}}},
                             TalkingData{{Say("POSE ONE", "p1"), Say("POSE TWO", "p2"), Quiet({"DoSomeThing"})}});
  t.PoseTalking->poseTalking = false;  // data that forgot to mark its pose introduction
  // Points at the workout talk while the pose talk runs, so a NEXT that chose its talk by flag or
  // number would advance the wrong one. The final check that the workout talk is still at 0 covers
  // this.
  t.TalkingNum = 0;
  t.ShowPoseTalking();
  EXPECT_EQ(BubbleHeader(), "POSE ONE");
  t.TalkingNum = 5;  // an opener changing the number mid-talk changes nothing either
  Tap("NEXT");
  EXPECT_EQ(BubbleHeader(), "POSE TWO");
  Tap("NEXT");
  EXPECT_EQ(FiredOps(), std::vector<std::string>{"DoSomeThing"});
  EXPECT_EQ(t.Talkings[0]->ConversationState, 0);
}

TEST_F(TalkTest, AShopkeeperMadeFromTheCharacterTemplateTalksAndOpensItsScreen) {
  StoreRecord(0);
  EnterHub();
  // A shop creates its keeper under the characters' transform and starts the talk of its new item.
  TemplateRef keeperTemplate =
      SzigetScene::TalkingCharacterTemplate(hub(), "Keeper", 3, kTrainerTalks[0]);
  // Made from the template at run time, so the links a talk needs, such as the dim image and the
  // camera position, must come with the template.
  GameObject* g = engine().Instantiate(*keeperTemplate, hub().CharactersTransform.get());
  Character* keeper = g->GetComponent<Character>();
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(keeper->DarkBackgroundImage.get(), Trainer().DarkBackgroundImage.get()) << "one dim image for all";
  int opened = 0;
  keeper->Talkings.at(2)->duma.back().EventsEnd.at(0).AddListener([&](Character& c) {
    EXPECT_EQ(&c, keeper);
    ++opened;
  });
  keeper->TalkingNum = 2;
  keeper->ShowDCA();
  engine().Advance(0.6);
  const Talking& talk = *keeper->Talkings[2];
  EXPECT_TRUE(Shows(talk.duma[0].text)) << Screen();
  // The talk camera stands at the keeper's own position, not at the trainer's.
  EXPECT_NEAR((hub().ShotVcamTalking->Position() - keeper->CommunicationCamPos->Position()).Length(), 0, 1e-5);
  // One tap fewer than there are steps: the last tap reaches the step that carries the event.
  for (size_t i = 0; i + 1 < talk.duma.size(); ++i) Tap("NEXT", 0.1);
  EXPECT_EQ(opened, 1);
}

TEST_F(TalkTest, ThePoseButtonLetsTheTrainerIntroduceThePoseScreenOnce) {
  StoreRecord(0);
  EnterHub();
  hub().SharePrefab = StandInScreen("POSING");
  Character& marco = Trainer();
  Talking& intro = *marco.PoseTalking;
  ASSERT_TRUE(intro.poseTalking);
  // 0, also the default for a missing entry, means that the introduction has not been given yet.
  EXPECT_EQ(prefs().GetInt("PoseDuma", 0), 0);

  Tap("POSES", kFade);
  EXPECT_EQ(prefs().GetInt("PoseDuma", 0), 1) << "stored as the introduction starts";
  EXPECT_FALSE(hub().ImageMenuDarkBackground);
  EXPECT_EQ(hub().menuName, "Main") << "the talk opens no screen itself";
  EXPECT_FALSE(Hidden(marco));
  EXPECT_EQ(marco.DCA->localPosition.x, 0);
  size_t step = 0;
  // Stops at the first step without a bubble. The check after the loop then proves that this is
  // the last step, so no bubble is left unread behind it.
  for (; step < intro.duma.size() && intro.duma[step].showBubble; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    EXPECT_TRUE(Shows(intro.duma[step].text)) << Screen();
    EXPECT_FALSE(Shows("POSING"));
    Tap("NEXT");
  }
  ASSERT_EQ(step + 1, intro.duma.size()) << "the introduction ends in the step that opens the pose screen";
  EXPECT_TRUE(Shows("POSING")) << Screen();
  EXPECT_EQ(hub().menuName, "Share");
  EXPECT_TRUE(Hidden(marco));
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_FALSE(DarkShown());

  // Later visits skip the introduction.
  hub().SetMenu("Main");
  engine().Advance(kFade);
  // The same tap as before now leads straight to the pose screen, because PoseDuma was set to 1 on
  // the first visit.
  Tap("POSES", kFade);
  EXPECT_TRUE(Shows("POSING")) << Screen();
  EXPECT_EQ(Panel(), nullptr);
}

}  // namespace torvaline
