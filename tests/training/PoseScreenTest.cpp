// The pose screen walked as a player does: the carousel, unlocking for diamonds, practising a pose
// round by round with gestures on the screen halves, leaving practice, and the screenshot share.
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "PixelContrast.h"
#include "ShopsFixture.h"
#include "TempDir.h"
#include "platform/avatar/Avatar.h"
#include "platform/avatar/FigureScene.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/device/Share.h"
#include "platform/media/Animator.h"
#include "platform/media/Texture2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/ScreenModel.h"
#include "platform/ui/Text.h"
#include "training/MenuShare.h"

using platform::GameObject;
using platform::ScreenSide;
using platform::SwipeDirection;
namespace Application = platform::Application;

namespace torvaline {

namespace {

// Drives the pose screen through the hub with taps, swipes and simulated time, then checks what is
// on show, the screen's own state and the stored preferences. The usual order is Enter, OnePose to
// swap the catalogue, then OpenPoses, because an open screen keeps the inventory it was given.
// Practice runs on the engine clock: a completed strip starts the pose on the avatar, the clip's
// length decides when the next round comes, and the last round fades back to the carousel. The
// constants say how far to advance for a pose and for that fade.
constexpr double kPoseSeconds = 2.8;  // the clip "Pose_FrontRelaxed" at speed 1
constexpr double kFadeBack = 0.7;     // to black and back, 0.3 s each

std::vector<uint8_t> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Calls `f` with each pixel of `picture` (of the whole screen) inside `box`, in reference-screen
// pixels.
template <class F>
void ForEachPixelIn(const platform::Texture2D& picture, platform::Rect box, F f) {
  const float scale = static_cast<float>(picture.width()) / Application::kReferenceWidth;
  for (int y = static_cast<int>(box.y * scale); y < static_cast<int>((box.y + box.height) * scale); ++y)
    for (int x = static_cast<int>(box.x * scale); x < static_cast<int>((box.x + box.width) * scale); ++x)
      f(picture.GetPixel(x, y));
}

class PoseScreenTest : public ShopsFixture {
 protected:
  // The pose screen without the trainer's introduction.
  void OpenPoses() {
    prefs().SetInt("PoseDuma", 1);
    Tap("POSES");
    ASSERT_TRUE(Poses()) << Screen();
  }
  // The pose screen of a level-12 player, its shared pictures going to `cache`.
  void OpenPosesSharingTo(const TempDir& cache) {
    Application::SetTemporaryCachePath(cache.path());
    platform::Share::ClearRequests();
    Enter({.level = 12});
    OpenPoses();
    engine().Advance(1.1);
  }
  // Taps SHARE as the first share: `before` gets what the screen showed, and the picture it sent
  // comes back (none when it sent other than one).
  std::optional<platform::Texture2D> ShareOnce(platform::ScreenModel& before) {
    before = platform::DescribeScreen(engine());
    Tap("SHARE", 0);
    engine().Step(1.0f / 60);
    if (platform::Share::Requests().size() != 1u) return std::nullopt;
    return platform::Texture2D::DecodePNG(ReadBytes(platform::Share::Requests()[0].file));
  }
  menuShare* Poses() {
    GameObject* g = hub().share.get();
    return g ? g->GetComponent<menuShare>() : nullptr;
  }
  menuShare& S() { return *Poses(); }
  // One pose of these moves in place of the shipped catalogue, unlocked or not.
  void OnePose(std::vector<int> moves, bool owned, int diamondPrice = 2, float speed = 1) {
    PoseObject pose;
    pose.PoseName = "TestPose";
    pose.PoseNameText = "TEST POSE";
    pose.animNum = 109;
    pose.animName = "Pose_FrontRelaxed";
    pose.animSpeed = speed;
    pose.Huzasok = std::move(moves);
    pose.diamondPrice = diamondPrice;
    Replace(hub().databasePose, hub().inventoryPose, "PoseInventory", std::vector<PoseObject>{pose},
            owned ? std::vector<int>{0} : std::vector<int>{}, 1);
    if (!owned) hub().inventoryPose->AddItem(hub().databasePose->GetItem(0), false, 0);
  }
  // The gesture of move `index` (0 to 7) on its half.
  void DoMove(int index) {
    ScreenSide side = index < 4 ? ScreenSide::Left : ScreenSide::Right;
    switch (index % 4) {
      case 0: platform::SimulateTap(engine(), side); break;
      case 1: platform::SimulateSwipe(engine(), side, SwipeDirection::Up); break;
      case 2: platform::SimulateSwipe(engine(), side, SwipeDirection::Down); break;
      case 3: platform::SimulateSwipe(engine(), side, index < 4 ? SwipeDirection::Right : SwipeDirection::Left); break;
    }
  }
  // The gesture pictures of the strip's tiles still to do, left to right.
  std::vector<std::string> TilesShown() {
    std::vector<std::string> out;
    const platform::ScreenModel model = platform::DescribeScreen(engine());
    for (const platform::ScreenItem* i : model.Items())
      if (i->kind == platform::ScreenItemKind::Image && i->name == "MoveImage" && i->visible)
        out.push_back(i->sprite.substr(i->sprite.rfind('/') + 1));
    return out;
  }
  int AnimNum() { return save().avatar->gameObject().GetComponent<platform::Animator>()->GetInteger("AnimNum"); }
  bool Black() { return hub().ImageMenuDarkBackground || Shows("Background"); }
};

}  // namespace

// Round n hides the last n - 1 tiles, so three moves take 3 + 1 = 4 rounds, from nothing hidden to
// everything hidden. The gestures to perform stay 1, 6, 4 throughout.
TEST_F(PoseScreenTest, APoseOfThreeMovesIsLearnedInFourRoundsEachHidingOneMoreTile) {
  Enter({.diamond = 0});
  OnePose({1, 6, 4}, true);
  OpenPoses();
  engine().Advance(0.5);
  ASSERT_TRUE(Shows("TEST POSE") && CanTap("PRACTISE")) << Screen();
  // Taken once the screen is open, so that what entering and opening stored does not count as a
  // change made by practising.
  const std::string recordBefore = prefs().GetString("GameData");
  const std::string posesBefore = prefs().GetString("PoseInventory");

  Tap("PRACTISE", 0.6);
  EXPECT_FALSE(hub().HUD->ActiveSelf()) << "the HUD makes room for the strip";
  EXPECT_FALSE(CanTap("<")) << "the carousel is hidden while practising";
  const std::vector<std::vector<std::string>> rounds = {
      {"MoveLeftUp", "MoveRightDown", "MoveRightTap"},
      {"MoveLeftUp", "MoveRightDown", "MoveRightQ"},
      {"MoveLeftUp", "MoveRightQ", "MoveRightQ"},
      {"MoveLeftQ", "MoveRightQ", "MoveRightQ"},
  };
  std::vector<std::string> cheers;
  for (size_t round = 0; round < rounds.size(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    ASSERT_EQ(TilesShown(), rounds[round]) << Screen();
    // Wrong gestures change nothing: the other half, another direction, a swipe away from the
    // middle, and the gesture a hidden tile's picture might suggest.
    for (int wrong : {0, 5, 2})
      DoMove(wrong);
    // This swipe has no vocabulary entry at all, unlike the three wrong moves before it.
    platform::SimulateSwipe(engine(), ScreenSide::Left, SwipeDirection::Left);
    EXPECT_EQ(S().Row.active, 0);
    DoMove(1);
    // Move 4 is the strip's third, so this also shows that a later tile cannot be done ahead of
    // its turn.
    DoMove(4);  // a right tap while the right swipe down is expected, hidden or not
    EXPECT_EQ(S().Row.active, 1);
    DoMove(6);
    DoMove(4);
    engine().Advance(0.1);
    EXPECT_FALSE(S().canSwipe) << "the avatar poses: gestures wait";
    EXPECT_EQ(AnimNum(), 109) << "the pose on the avatar";
    cheers.push_back(S().CoolText->text);
    EXPECT_TRUE(Shows(cheers.back())) << Screen();
    // Move 1 would fit the first tile of the next round. The next pass still finds active at 0, so
    // the gesture is not saved up either.
    DoMove(1);
    EXPECT_EQ(S().Row.active, 3) << "gestures during the pose are ignored";
    // With the 0.1 s above this makes 2.9 s, just past the 2.8 s clip, so the next round has begun
    // when the loop repeats.
    engine().Advance(kPoseSeconds);
  }
  // The first two cheers may be any of three texts. The last two depend on the rounds left: one
  // after the third round, none after the fourth.
  for (size_t i = 0; i < 2; ++i)
    EXPECT_THAT(std::vector<std::string>({"NICE!!!!!!!!!!!", "WOOOOOOOW!!!!!!!!!!", "GREAT!!!!!!!!!!!!!!!!!!!!!!!!!!"}),
                ::testing::Contains(cheers[i]));
  EXPECT_EQ(cheers[2], "LAST ONE!!!!!!!");
  EXPECT_EQ(cheers[3], "POSE LEARNED!!!");

  engine().Advance(kFadeBack);
  EXPECT_TRUE(CanTap("PRACTISE")) << "back on the carousel\n" << Screen();
  EXPECT_TRUE(Shows("POSING"));
  EXPECT_FALSE(Black());
  EXPECT_FALSE(S().InPractice());
  EXPECT_EQ(prefs().GetString("GameData"), recordBefore) << "practising stores nothing";
  EXPECT_EQ(prefs().GetString("PoseInventory"), posesBefore);
  EXPECT_TRUE(platform::GestureManager::Instance()->Reporting()) << "the gesture component stays on";
}

TEST_F(PoseScreenTest, APoseUnlocksForExactlyItsDiamonds) {
  Enter({.diamond = 1});
  OnePose({0}, false, 2);
  OpenPoses();
  ASSERT_TRUE(CanTap("UNLOCK FOR 2") && Shows("LOCKED")) << Screen();
  EXPECT_FALSE(CanTap("PRACTISE"));
  Tap("UNLOCK FOR 2");
  EXPECT_TRUE(Shows("NOT ENOUGH DIAMONDS")) << Screen();
  Tap("OK");
  // This changes the running record, not the stored one. Record() below reads the store, so its 0
  // also shows that the purchase was saved.
  save().saveData.Diamond = 2;
  Tap("UNLOCK FOR 2");
  EXPECT_TRUE(Shows("Want to unlock this pose?")) << Screen();
  Tap("YES", 1.2);
  EXPECT_EQ(Record().Diamond, 0);
  const auto poses = Stored<PoseInventoryObject>("PoseInventory");
  ASSERT_EQ(poses.Container.size(), 1u);
  EXPECT_TRUE(poses.Container[0].owned);
  EXPECT_EQ(poses.Container[0].number, 1);
  EXPECT_TRUE(CanTap("PRACTISE")) << Screen();
  EXPECT_FALSE(Shows("LOCKED"));
}

TEST_F(PoseScreenTest, TheCarouselWrapsOverEveryPose) {
  Enter({});
  OpenPoses();
  ASSERT_TRUE(Shows("FRONT DOUBLE BICEPS")) << Screen();
  Tap("<");
  EXPECT_TRUE(Shows("VACUUM")) << "before the first comes the last\n" << Screen();
  EXPECT_TRUE(CanTap("UNLOCK FOR 5"));
  Tap(">");
  EXPECT_TRUE(Shows("FRONT DOUBLE BICEPS")) << Screen();
  Tap(">");
  EXPECT_TRUE(Shows("FRONT LAT SPREAD") && CanTap("UNLOCK FOR 2")) << Screen();
}

TEST_F(PoseScreenTest, LeavingPracticeStopsItsRoundsAndLeavesNoBlackImage) {
  Enter({});
  OnePose({1, 6}, true);
  OpenPoses();
  Tap("PRACTISE", 0.6);
  DoMove(1);
  // Only 0.1 s passes, less than the 0.3 s to black, so the second leave and the next gesture both
  // fall inside the running fade.
  Tap("BACK", 0.1);
  S().BackFromPoseTraining();  // a second leave while the first one fades
  EXPECT_FALSE(S().canSwipe);
  // The strip expects exactly this move, so active would become 2 if gestures were still taken.
  DoMove(6);
  EXPECT_EQ(S().Row.active, 1) << "no gesture counts once leaving has begun";
  engine().Advance(kFadeBack);
  EXPECT_FALSE(Black()) << Screen();
  EXPECT_TRUE(CanTap("PRACTISE")) << Screen();

  // Leaving while the avatar poses: the countdown stops, no next round starts.
  Tap("PRACTISE", 0.6);
  DoMove(1);
  DoMove(6);
  engine().Advance(0.5);
  ASSERT_FALSE(S().canSwipe);
  Tap("BACK");
  // These 3.8 s outlast the rest of the pose, so a round still pending would have had time to
  // start.
  engine().Advance(kPoseSeconds + 1);
  EXPECT_TRUE(CanTap("PRACTISE")) << Screen();
  EXPECT_FALSE(S().InPractice());
  EXPECT_TRUE(TilesShown().empty()) << Screen();
  EXPECT_FALSE(Black());

  // Leaving the screen in the middle of a round.
  Tap("PRACTISE", 0.6);
  DoMove(1);
  // The handle turns false once the screen is destroyed, which a plain pointer could not tell.
  platform::Handle<menuShare> screen(&S());
  hub().SetMenu("Main");
  engine().Advance(0.5);
  EXPECT_FALSE(screen);
  EXPECT_TRUE(MainScreenOpen()) << Screen();
  EXPECT_FALSE(hub().PoseCamera->ActiveSelf());
  EXPECT_EQ(AnimNum(), 0);
  // Waits out another whole pose, so that a round or fade outliving its screen would have time to
  // show.
  engine().Advance(kPoseSeconds);
  EXPECT_FALSE(Black()) << Screen();
}

TEST_F(PoseScreenTest, APoseTheGameCannotPlayIsRefused) {
  // Each case breaks one rule: at least one move, indices within 0 to 7, a speed above zero. Clip
  // length is divided by speed, so 0 gives no finite time and -2 a negative one.
  struct Case {
    std::vector<int> moves;
    float speed;
  } cases[] = {{{}, 1}, {{1, 9}, 1}, {{1, -1}, 1}, {{1, 6}, 0}, {{1, 6}, -2}};
  Enter({});
  OpenPoses();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.moves) + " at speed " + std::to_string(c.speed));
    OnePose(c.moves, true, 1, c.speed);
    // The screen is already open and still holds the earlier inventory. It has to be given the new
    // one, and SetPose then shows the pose from it.
    S()._inventory = hub().inventoryPose;
    S().SetPose();
    // Cleared for each case, so the count of 1 below belongs to this tap alone.
    platform::Log::ClearCaptured();
    Tap("PRACTISE", 0.6);
    EXPECT_FALSE(S().InPractice());
    EXPECT_TRUE(CanTap("PRACTISE")) << "still on the carousel\n" << Screen();
    EXPECT_EQ(platform::Log::CountCaptured("cannot be practised"), 1);
  }
}

TEST_F(PoseScreenTest, AShortPoseLeavesTheNextRoundsStripFullyShown) {
  // A clip the animator lacks lasts 0 s: the next round's strip fades in while the last one's fade
  // out would still run.
  Enter({});
  OnePose({1, 6}, true);
  // OnePose has just built this catalogue, so the change does not reach the shared assets.
  hub().databasePose->Items[0]->animName.clear();
  OpenPoses();
  Tap("PRACTISE", 0.6);
  DoMove(1);
  DoMove(6);
  engine().Advance(1.5);
  ASSERT_TRUE(S().canSwipe) << "the next round is on";
  // A fade out still running would pull the alpha below 1 after the fade in had finished.
  EXPECT_FLOAT_EQ(S().MovesPanel->GetComponent<platform::CanvasGroup>()->alpha, 1);
  EXPECT_EQ(TilesShown(), (std::vector<std::string>{"MoveLeftUp", "MoveRightQ"})) << Screen();
}

// The shared picture shows the athlete: the screen's own capture draws no body, so his skin in
// the picture is his figure, standing in the right part of it.
TEST_F(PoseScreenTest, TheSharedPictureHoldsTheAthletesFigure) {
  TempDir cache("torvaline-share-figure");
  OpenPosesSharingTo(cache);
  Tap("SHARE", 0);
  engine().Step(1.0f / 60);
  ASSERT_EQ(platform::Share::Requests().size(), 1u);
  auto png = platform::Texture2D::DecodePNG(ReadBytes(platform::Share::Requests()[0].file));
  ASSERT_TRUE(png);
  platform::Avatar* player = engine().FindObject("PlayerDCA")->GetComponent<platform::Avatar>();
  const platform::FigureLook look = platform::FigureLookOf(*player);
  const platform::Rgb24 skin = platform::Rgb24::From(look.skin);
  // Pixels of his skin colour in the left and the right half of a picture.
  auto skinPixels = [&skin](const platform::Texture2D& picture) {
    std::pair<int, int> halves;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (picture.GetPixel(x, y) == skin) ++(x < picture.width() / 2 ? halves.first : halves.second);
    return halves;
  };
  const auto [left, right] = skinPixels(*png);
  EXPECT_EQ(left, 0) << "the middle and the left keep the screen's texts";
  EXPECT_GT(right, png->width() * png->height() / 200) << "a figure a person can see";
  // With no body on screen the picture is the screen alone.
  player->hide = true;
  Tap("SHARE", 0.1);
  ASSERT_EQ(platform::Share::Requests().size(), 2u);
  auto bare = platform::Texture2D::DecodePNG(ReadBytes(platform::Share::Requests()[1].file));
  ASSERT_TRUE(bare);
  EXPECT_EQ(skinPixels(*bare), std::make_pair(0, 0));
  Application::SetTemporaryCachePath({});
}

TEST_F(PoseScreenTest, AShareSendsTheScreenAsTorvalinePngWithThePlayerLevel) {
  TempDir cache("torvaline-share-cache");
  OpenPosesSharingTo(cache);
  Tap("SHARE", 0);
  EXPECT_FALSE(hub().HUD->ActiveSelf()) << "the picture is taken without the HUD";
  EXPECT_FALSE(CanTap("SHARE")) << "and without the button";
  engine().Step(1.0f / 60);
  EXPECT_TRUE(hub().HUD->ActiveSelf());
  EXPECT_TRUE(CanTap("SHARE"));
  ASSERT_EQ(platform::Share::Requests().size(), 1u);
  const platform::ShareRequest r = platform::Share::Requests()[0];
  EXPECT_EQ(r.file, cache.path() / "Torvaline.png");
  EXPECT_EQ(r.subject, "Torvaline - Be the champion");
  EXPECT_EQ(r.text, "LEVEL 12");
  auto png = platform::Texture2D::DecodePNG(ReadBytes(r.file));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width(), static_cast<int>(Application::ScreenSize().x));
  EXPECT_EQ(png->height(), static_cast<int>(Application::ScreenSize().y));

  // A second share replaces the file.
  std::filesystem::last_write_time(r.file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  const auto before = std::filesystem::last_write_time(r.file);
  Tap("SHARE", 0.1);
  EXPECT_EQ(platform::Share::Requests().size(), 2u);
  EXPECT_GT(std::filesystem::last_write_time(r.file), before);

  // A file that cannot be written shares nothing and gives the controls back.
  Application::SetTemporaryCachePath(cache.path() / "Torvaline.png" / "not-a-folder");
  Tap("SHARE", 0.1);
  EXPECT_EQ(platform::Share::Requests().size(), 2u);
  EXPECT_TRUE(hub().HUD->ActiveSelf());
  EXPECT_TRUE(CanTap("SHARE"));
  Application::SetTemporaryCachePath({});
}

// The picture carries what the screen says: the pose's name, and the game's title and the level
// over it, drawn in letters (neither black nor one filled block where each text stands).
TEST_F(PoseScreenTest, TheSharedPictureShowsThePoseNameTheTitleAndTheLevelInLetters) {
  TempDir cache("torvaline-share-letters");
  OpenPosesSharingTo(cache);
  platform::ScreenModel before;
  const std::optional<platform::Texture2D> png = ShareOnce(before);
  ASSERT_TRUE(png);
  // The share of lit pixels in a reference-screen box.
  auto litShare = [&](platform::Rect box) {
    int lit = 0, all = 0;
    ForEachPixelIn(*png, box, [&](platform::Rgb24 p) {
      lit += p != platform::Rgb24{} ? 1 : 0;
      ++all;
    });
    return all ? static_cast<float>(lit) / static_cast<float>(all) : 0.0f;
  };
  const platform::ScreenItem* name = nullptr;
  for (const platform::ScreenItem* i : before.Items())
    if (i->kind == platform::ScreenItemKind::Text && i->label == "FRONT DOUBLE BICEPS") name = i;
  ASSERT_NE(name, nullptr) << Screen();
  const platform::Rect title{960 - 400, 540 + menuShare::kShareTitleAt.y - 60, 800, 120};
  const platform::Rect level{960 - 200, 540 + menuShare::kShareLevelAt.y - 40, 400, 80};
  for (const auto& [what, box] : {std::pair{"pose name", name->rect}, std::pair{"title", title}, std::pair{"level", level}}) {
    const float share = litShare(box);
    EXPECT_GT(share, 0.05f) << what;
    EXPECT_LT(share, 0.7f) << what << ": letters, not a filled block";
  }
  EXPECT_FALSE(engine().FindObject("ShareCaption", true)) << "the caption is only in the picture";
  Application::SetTemporaryCachePath({});
}

// The picture's buttons are white with white labels, as on the screen: each label stands out
// from its button there (outlined), in letters, and the button keeps its colour round it.
TEST_F(PoseScreenTest, EveryButtonInTheSharedPictureShowsItsLabel) {
  TempDir cache("torvaline-share-buttons");
  OpenPosesSharingTo(cache);
  platform::ScreenModel before;
  const std::optional<platform::Texture2D> png = ShareOnce(before);
  ASSERT_TRUE(png);
  std::vector<std::string> seen;
  const auto pose = std::find_if(before.layers.begin(), before.layers.end(),
                                 [](const platform::ScreenLayer& l) { return l.canvas == "MainCanvas"; });
  ASSERT_NE(pose, before.layers.end()) << Screen();
  for (const platform::ScreenItem& c : pose->items) {  // the HUD is not in the picture, nor SHARE
    if (!c.IsControl() || !c.visible || c.label == "SHARE") continue;
    seen.push_back(c.label);
    constexpr float kInset = 3;  // the button's own colour, clear of its edge and its label
    platform::Rgb24 button;
    ForEachPixelIn(*png, {c.rect.x + kInset, c.rect.y + kInset, 1, 1}, [&](platform::Rgb24 p) { button = p; });
    int standOut = 0, all = 0;
    ForEachPixelIn(*png, c.rect, [&](platform::Rgb24 p) {
      standOut += ContrastOf(p, button) >= kReadableContrast;
      ++all;
    });
    EXPECT_GT(standOut, all / 200) << c.label << ": its letters stand out from its button";
    EXPECT_LT(standOut, all / 2) << c.label << ": letters, not a block";
  }
  EXPECT_THAT(seen, testing::IsSupersetOf({"<", ">"})) << Screen();
  EXPECT_EQ(seen.size(), 3u) << "and PRACTISE or UNLOCK FOR n\n" << Screen();
  Application::SetTemporaryCachePath({});
}

}  // namespace torvaline
