/*
 * Assembles the posing contest and its closing ceremony on objects the stadium scene has already
 * made. AddContest is the entry point: it puts the game on the stadium's own object, builds the
 * contest canvas and then the ceremony, which it stores in the game's TrophysObject. The helpers
 * share one StadiumMiniGame and fill its fields while they create the widgets, so they return
 * little. The opponents must carry their SetAnimatorOpponent before the call, and the "Stage"
 * object should exist too, because the trophy markers are hung on it.
 */
#include "scenes/StadiumContestScene.h"

#include "career/Opponent.h"
#include "career/SetAnimatorOpponent.h"
#include "career/Stadium.h"
#include "career/StadiumCompetitionInventory.h"
#include "career/StadiumMiniGame.h"
#include "career/StadiumReward.h"
#include "career/StadiumTrophys.h"
#include "hub/BlackOverlay.h"
#include "platform/media/Material.h"
#include "platform/media/MeshRenderer.h"
#include "platform/media/Texture2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widgets.h"
#include "progress/CompetitionMedia.h"
#include "scenes/CompetitionScenery.h"
#include "scenes/SceneParts.h"
#include "training/MoveElement.h"
#include "training/SetAnimator.h"
#include "training/SwipeHandler.h"

using platform::Button;
using platform::CanvasGroup;
using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::GestureManager;
using platform::Image;
using platform::Material;
using platform::MeshRenderer;
using platform::RectTransform;
using platform::Shader;
using platform::Text;
using platform::Vector2;
using platform::Vector3;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace StadiumScene {

namespace {

// AddMoves builds the strip once with this many tiles, so seven moves leave one spare and a longer
// pose would need a higher count.
constexpr int kTiles = 8;  // the longest pose has seven moves
constexpr Color kPanelBackdrop{0, 0, 0, 0.35f};
// Columns stand at -620, 0 and 620. The name boxes are 520 wide, which leaves 100 between
// neighbours; names sit 70 above the scores, at -360.
constexpr float kPointsY = -430, kPointsX = 620;
constexpr Color kGold{1, 0.84f, 0, 1}, kSilver{0.75f, 0.75f, 0.78f, 1}, kBronze{0.8f, 0.5f, 0.2f, 1};
// Trophy holders at the contestants' hands, and the point in front of the ceremony cameras.
const Vector3 kTrophyPlayer{0, 1.1f, -0.45f}, kTrophyOpponent1{-2.2f, 1.1f, 0.05f}, kTrophyOpponent2{2.2f, 1.1f, 0.05f};
const Vector3 kTrophyCamera{0, 1.5f, -3.2f};

// The lambda makes one column and gives back two things: the score text as its result and the name
// label through the reference.
void AddPoints(GameObject& panel, StadiumMiniGame& game) {
  auto column = [&panel](const char* name, float x, Text*& label) {
    label = Widgets::AddText(panel, std::string("Name") + name, "", {x, kPointsY + 70}, {520, 60}, 34);
    return Widgets::AddText(panel, std::string("PointsText") + name, "0", {x, kPointsY}, {300, 90}, 64);
  };
  Text* you = nullptr;
  Text* first = nullptr;
  Text* second = nullptr;
  game.PointsTextOpponent1 = column("Opponent1", -kPointsX, first);
  game.PointsText = column("Player", 0, you);
  game.PointsTextOpponent2 = column("Opponent2", kPointsX, second);
  // The player's label isn't stored on the game, so its text is set here. The two opponents'
  // labels stay empty and are handed over for later filling.
  you->text = "YOU";
  game.NameTextOpponent1 = first;
  game.NameTextOpponent2 = second;
}

void AddMoves(GameObject& panels, StadiumMiniGame& game) {
  GameObject* moves = panels.CreateChild("MovesObject");
  RectTransform::Of(*moves).SetStretch();
  Image* strip = MoveElement::CreateStrip(*moves, "MovesPanel", {0, 300}, kTiles, kPanelBackdrop, game.Row.tiles);
  game.MovesPanel = &strip->gameObject();
  // Hidden separately from the parent "Panels", which AddContest also switches off, so showing the
  // panels does not by itself bring up the moves.
  moves->SetActive(false);
  game.MovesObject = moves;
}

// One handler per entry in kSides, each told its side and given the same game. The halves are made
// on the canvas and not under "Panels", so hiding the panels leaves them alone; the disabled
// GestureManager is what holds input back.
void AddHalves(GameObject& canvas, StadiumMiniGame& game) {
  for (const char* side : MoveSwipeHandler::kSides)
    MoveSwipeHandler::ScreenHalf(canvas, side)->AddComponent<StadiumSwipeHandler>()->Serve(side, game);
}

// One trophy template per competition: a renderer wearing the competition's trophy texture.
std::vector<platform::TemplateRef> TrophyTemplates() {
  std::vector<platform::TemplateRef> out;
  // The order of this list sets the order of the templates: the first texture gives "Trophy0", the
  // second "Trophy1".
  auto textures = CompetitionScenery::Textures(&CompetitionPictures::trophy);
  for (size_t n = 0; n < textures.size(); ++n)
    out.push_back(platform::MakeTemplate("Trophy" + std::to_string(n), [texture = textures[n]](GameObject& root) {
      // The texture is captured by value, so the builder does not depend on the local list after
      // this function returns. A new Material is made on each run, which keeps one trophy's
      // texture from showing on another.
      MeshRenderer* r = root.AddComponent<MeshRenderer>();
      r->SetSharedMaterial(std::make_shared<Material>("Trophy", Shader::Find("Standard")));
      r->material().SetMainTexture(texture);
    }));
  return out;
}

StadiumReward* AddRewardPanel(GameObject& canvas) {
  GameObject* g = Widgets::Panel(canvas, "StadiumReward", {0, -120}, {520, 160});
  StadiumReward* reward = g->AddComponent<StadiumReward>();
  Image* icon = Widgets::AddImage(*g, "ImageReward", Color::White(), {-150, 0}, {120, 120});
  icon->describe = true;
  reward->ImageReward = icon;
  reward->TextReward = Widgets::AddText(*g, "TextReward", "", {80, 0}, {320, 130}, 96);
  // Keeps the order of the media list, so a position in awardSprites is the same position in
  // RewardSprites.
  for (const std::string& s : CompetitionScenery::Media().awardSprites) reward->RewardSprites.push_back(platform::Sprite::Named(s));
  // Hidden together with the component it carries; AddCeremony stores the returned pointer on the
  // inventory, and the panel is reached through that.
  g->SetActive(false);
  return reward;
}

StadiumTrophys* AddCeremony(Engine& engine, StadiumCompetitionInventory& owner, StadiumMiniGame& game) {
  GameObject* g = engine.CreateObject("StadiumTrophys");
  StadiumTrophys* trophies = g->AddComponent<StadiumTrophys>();
  trophies->StadiumCompetitionInventoryObject = &owner;
  trophies->StadiumMiniGameObject = &game;
  // StadiumScene's Build creates "Stage" before it calls AddContest. If no such object is found,
  // the markers hang on the ceremony's own object, so the four position fields are filled either
  // way.
  GameObject* stage = engine.FindObject("Stage");
  GameObject& at = stage ? *stage : *g;
  trophies->TrophyPosPlayer = SceneParts::Marker(at, "TrophyPosPlayer", kTrophyPlayer);
  trophies->TrophyPosOpponent1 = SceneParts::Marker(at, "TrophyPosOpponent1", kTrophyOpponent1);
  trophies->TrophyPosOpponent2 = SceneParts::Marker(at, "TrophyPosOpponent2", kTrophyOpponent2);
  trophies->TrophyCameraPos = SceneParts::Marker(at, "TrophyCameraPos", kTrophyCamera);
  trophies->TrophysPrefabs = TrophyTemplates();
  trophies->goldColor = kGold;
  trophies->SilverColor = kSilver;
  trophies->bronzeColor = kBronze;

  // Order 15 puts the ceremony over the contest canvas (10) and under the end overlay (30).
  GameObject* canvas = Widgets::AddCanvas(engine, "CeremonyCanvas", 15);
  // Starts at font size 0 as well as inactive, so activating the object is not enough to make the
  // text readable; its size has to be raised too.
  Text* place = Widgets::AddText(*canvas, "TextPlace", "", {0, 180}, {1600, 300}, 0);
  place->gameObject().SetActive(false);
  trophies->TextPlace = place;
  // A side effect on the inventory, not on the ceremony: the prize panel lives on this canvas but
  // is owned by reference there.
  owner.StadiumRewardObject = AddRewardPanel(*canvas);
  Button* ok = Widgets::AddButton(*canvas, "ButtonOk", "OK", {0, -380}, {360, 120});
  ok->onClick.AddListener(trophies, [trophies] { trophies->ButtonOkClick(); });
  ok->gameObject().SetActive(false);
  trophies->ButtonOk = &ok->gameObject();
  return trophies;
}

}  // namespace

// The opponents are references and must outlive the contest, since the game keeps their addresses.
void AddContest(Engine& engine, Stadium& stadium, StadiumCompetitionInventory& owner, Opponent& first, Opponent& second) {
  GameObject& contest = stadium.gameObject();
  StadiumMiniGame* game = contest.AddComponent<StadiumMiniGame>();
  // Stadium and game point at each other, so both links must be set if either component is ever
  // replaced.
  stadium.StadiumMiniGameObject = game;
  game->StadiumObject = &stadium;
  game->SetAnimatorObject = contest.AddComponent<SetAnimator>();
  game->SetAnimatorOpponent1Object = first.GetComponent<SetAnimatorOpponent>();
  game->SetAnimatorOpponent2Object = second.GetComponent<SetAnimatorOpponent>();
  game->Opponent1 = &first;
  game->Opponent2 = &second;

  GameObject* canvas = Widgets::AddCanvas(engine, "ContestCanvas", 10);
  GestureManager* fingers = canvas->AddComponent<GestureManager>();
  fingers->SetEnabled(false);  // on when the first pose's moves show
  game->FingerScriptCanvas = fingers;
  AddHalves(*canvas, *game);
  GameObject* panels = canvas->CreateChild("Panels");
  RectTransform::Of(*panels).SetStretch();
  game->PoseNameText = Widgets::AddText(*panels, "PoseNameText", "", {0, 440}, {1400, 100}, 64);
  game->PoseNameText->SetGradientPreset("Gold");
  game->PoseNumText = Widgets::AddText(*panels, "PoseNumText", "", {0, 380}, {600, 60}, 36);
  AddMoves(*panels, *game);
  AddPoints(*panels, *game);
  // Switched off once its children are in place; the game gets the pointer and with it the means
  // to show the pose name, moves and points together.
  panels->SetActive(false);
  game->Panels = panels;

  // Left empty on purpose: the game receives the canvas and the dark overlay's template
  // separately. Order 30 is above the loading canvas (20), so the overlay covers the whole scene.
  GameObject* end = Widgets::AddCanvas(engine, "ContestEndCanvas", 30);
  game->CanvasTransform = end;
  game->ImageMenuDarkBackgroundPrefab = BlackOverlay::MakeTemplate();
  // Comes last because the ceremony takes the finished game as its argument and links back to it.
  game->TrophysObject = AddCeremony(engine, owner, *game);
}

}  // namespace StadiumScene

}  // namespace torvaline
