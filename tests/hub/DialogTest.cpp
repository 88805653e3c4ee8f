// The dialogs' timing, stacking and the order of a yes action.
#include "HubFixture.h"
#include "hub/PopUp.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenModel.h"
#include "platform/tween/Tween.h"

using platform::Destroy;
using platform::GameObject;
using platform::Handle;
using platform::Vector3;

namespace torvaline {

TEST_F(HubFixture, DialogFadesItsBackgroundWhileItsBoxGrows) {
  StoreRecord(0);
  EnterHub();
  hub().ShowPopUpOk("HEADER", "Body");
  PopUp* p = engine().FindComponent<PopUp>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->CanvasGroupObject->localScale, (Vector3{0, 0, 0}));
  EXPECT_EQ(p->ImageBackground->color.a, 0);
  engine().Advance(0.1);
  EXPECT_NEAR(p->ImageBackground->color.a, 0.996f * 0.75f, 0.02f);
  EXPECT_GT(p->CanvasGroupObject->localScale.x, 0.3f);
  engine().Advance(0.1);
  EXPECT_NEAR(p->ImageBackground->color.a, 0.996f, 1e-4);
  EXPECT_LT(p->CanvasGroupObject->localScale.x, 0.9f);
  engine().Advance(0.21);
  EXPECT_NEAR(p->CanvasGroupObject->localScale.x, 1, 1e-4);
  EXPECT_TRUE(Shows("HEADER"));
  EXPECT_FALSE(CanTap("YES"));
  Tap("OK");
  EXPECT_EQ(engine().FindComponent<PopUp>(), nullptr);
}

// A player who taps OK as soon as the dialog shows is heard: from its first drawn frame the box
// is on screen and its button takes a tap at its centre, never its own background.
TEST_F(HubFixture, ADialogsButtonTakesATapFromTheFirstFrameItIsSeen) {
  StoreRecord(0);
  EnterHub();
  for (int frames : {1, 2, 6, 12, 13, 24}) {
    hub().ShowPopUpOk("LOCKED", "Not yet.");
    for (int f = 0; f < frames; ++f) engine().Step(1.0f / 60);
    const platform::ScreenModel model = platform::DescribeScreen(engine());
    const platform::ScreenItem* ok = model.FindControl("OK");
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->visible) << frames;
    std::string why;
    EXPECT_TRUE(platform::TapLabel(engine(), "OK", &why)) << "after " << frames << " frames: " << why;
    engine().Step(1.0f / 60);
    EXPECT_EQ(engine().FindComponent<PopUp>(), nullptr) << frames;
  }
}

TEST_F(HubFixture, YesRunsTheActionFirstAndANewDialogStaysOnTop) {
  StoreRecord(0);
  EnterHub();
  std::vector<std::string> order;
  hub().ShowPopUp("FIRST", "one", [&] {
    order.push_back("action");
    hub().ShowPopUpOk("SECOND", "two");
  });
  engine().Advance(0.5);
  Tap("YES");
  EXPECT_EQ(order, std::vector<std::string>{"action"});
  EXPECT_FALSE(Shows("FIRST"));
  EXPECT_TRUE(Shows("SECOND"));
  Tap("OK");
  EXPECT_FALSE(Shows("SECOND"));
}

TEST_F(HubFixture, DialogsStackNewestOnTopAndNoCloseOnlyTheTopOne) {
  StoreRecord(0);
  EnterHub();
  bool yes = false;
  hub().ShowPopUp("BOTTOM", "b", [&] { yes = true; });
  hub().ShowPopUp("TOP", "t", [&] {});
  engine().Advance(0.5);
  EXPECT_EQ(engine().FindComponents<PopUp>().size(), 2u);
  Tap("NO#2");  // the newer dialog's, drawn over the first
  EXPECT_FALSE(Shows("TOP"));
  EXPECT_TRUE(Shows("BOTTOM"));
  Tap("YES");
  EXPECT_TRUE(yes);
}

TEST_F(HubFixture, ADialogDestroyedMidFadeStopsItsTweensSafely) {
  StoreRecord(0);
  EnterHub();
  hub().ShowPopUpOk("GONE", "soon");
  engine().Advance(0.05);
  PopUp* p = engine().FindComponent<PopUp>();
  Handle<GameObject> box = p->CanvasGroupObject;
  Destroy(&p->gameObject());
  engine().Advance(0.5);  // the tweens die with the dialog: nothing writes to freed objects
  EXPECT_FALSE(box);
  EXPECT_EQ(engine().FindComponent<PopUp>(), nullptr);
}

}  // namespace torvaline
