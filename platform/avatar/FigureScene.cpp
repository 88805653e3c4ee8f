#include "platform/avatar/FigureScene.h"

#include <algorithm>
#include <map>

#include "platform/avatar/Avatar.h"
#include "platform/avatar/FigureText.h"
#include "platform/core/Application.h"
#include "platform/media/Animator.h"
#include "platform/media/Camera.h"
#include "platform/media/SkinnedMeshRenderer.h"
#include "platform/media/Texture2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TreeCache.h"

namespace platform {

namespace {

bool Has(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

Color ColorOr(const Avatar& avatar, const char* name, Color fallback) {
  return avatar.GetColor(name).value_or(fallback);
}

float Value(const Avatar& avatar, const char* name) { return avatar.GetShapeValue(name).value_or(0.5f); }

// Heights of the body a camera must see some of: feet, hips, chest, head.
constexpr float kBodyPoints[] = {0.05f, 0.55f, 0.8f, 0.95f};

// Where the avatar stands on the screen (x from the left), or nothing when the camera sees none
// of it.
std::optional<float> ScreenX(const Avatar& avatar, const Camera* camera) {
  const GameObject& g = avatar.gameObject();
  if (!camera) return g.Position().x;
  float stature = 1.85f;
  if (auto race = avatar.Race()) {
    const auto b = race->body.MeshBounds();
    if (b.size.y > 0) stature = b.center.y + b.size.y * 0.5f;
  }
  for (float share : kBodyPoints) {
    const Vector3 at = camera->WorldToScreenPoint(g.TransformPoint({0, stature * share, 0}));
    if (at.z > camera->nearClipPlane && at.x >= 0 && at.x <= Application::kReferenceWidth && at.y >= 0 &&
        at.y <= Application::kReferenceHeight)
      return at.x;
  }
  return std::nullopt;
}

// The avatars and cameras of the scene, listed again only when the tree changes: the terminal asks
// for the figures on screen every frame.
class FigureLookups : public EngineSystem {
 public:
  const std::vector<Handle<Avatar>>& Avatars(const Engine& engine) { return avatars_.Get(engine); }
  // The camera Camera::Main picks, from the cameras kept here.
  const Camera* MainCamera(const Engine& engine) { return Camera::PickMain(cameras_.Get(engine)); }

 private:
  TreeList<Avatar> avatars_;
  TreeList<Camera> cameras_;
};

// A race's proportions, worked out once per loaded race (its data never changes once loaded).
const FigureProportions& ProportionsOf(const std::shared_ptr<const AvatarRace>& race) {
  static std::weak_ptr<const AvatarRace> last;
  static FigureProportions proportions;
  if (last.lock() != race) {
    proportions = FigureProportions::Of(*race);
    last = race;
  }
  return proportions;
}

// The picture's figures: drawn this many pixels tall, scaled to this share (percent) of the
// picture's height at most, the line-up within this share of its width.
constexpr int kPictureFigurePixels = 60;
constexpr int kPictureHeightShare = 80;
constexpr int kPictureWidthShare = 45;
constexpr int kPictureMarginShare = 30;  // the margin: the picture's height over this

}  // namespace

FigureLook FigureLookOf(const Avatar& avatar) {
  FigureLook look;
  FigureMuscles& m = look.muscles;
  m.Abs = Value(avatar, "Abs");
  m.Biceps = Value(avatar, "Biceps");
  m.Forearm = Value(avatar, "Forearm");
  m.Chest = Value(avatar, "Chest");
  m.Shoulder = Value(avatar, "Shoulder");
  m.Back = Value(avatar, "Back");
  m.Triceps = Value(avatar, "Triceps");
  m.Neck = Value(avatar, "Neck");
  m.Thigh = Value(avatar, "Thigh");
  m.Calf = Value(avatar, "Calf");
  m.Gluteus = Value(avatar, "Gluteus");
  m.SWOLE = Value(avatar, "SWOLE");
  m.Fat = Value(avatar, "Fat");
  m.MuscleTones = Value(avatar, "MuscleTones");
  if (auto race = avatar.Race()) look.proportions = ProportionsOf(race);

  look.skin = ColorOr(avatar, "Skin", look.skin);
  look.hair = ColorOr(avatar, "Hair", look.hair);
  look.eyes = ColorOr(avatar, "Eyes", look.eyes);
  look.trunksColor = ColorOr(avatar, "Pant", look.trunksColor);
  look.topColor = ColorOr(avatar, "Underwear", look.topColor);
  look.shoeColor = ColorOr(avatar, "Shoe", look.shoeColor);
  look.soleColor = ColorOr(avatar, "ShoeSole", look.soleColor);
  look.watchColor = ColorOr(avatar, "WatchStrap", look.watchColor);

  const std::string hair = avatar.GetWardrobeItemName("Hair");
  if (Has(hair, "Afro")) look.hairStyle = FigureHair::Afro;
  else if (Has(hair, "Mohawk")) look.hairStyle = FigureHair::Mohawk;
  else if (Has(hair, "Bun")) look.hairStyle = FigureHair::Bun;
  else if (!hair.empty()) look.hairStyle = FigureHair::Short;
  else look.hairStyle = avatar.GetWardrobeItemName("HairTexture").empty() ? FigureHair::None : FigureHair::Buzz;

  const std::string pant = avatar.GetWardrobeItemName("Pant");
  look.trunks = pant.empty()            ? FigureTrunks::None
                : Has(pant, "Tanga")    ? FigureTrunks::Posing
                : Has(pant, "Physique") ? FigureTrunks::Board
                                        : FigureTrunks::Shorts;
  const std::string top = avatar.GetWardrobeItemName("Underwear");
  look.top = top.empty()                 ? FigureTop::None
             : Has(top, "Stringer")      ? FigureTop::Stringer
             : Has(top, "TShirt")        ? FigureTop::TShirt
             : Has(top, "Compression")   ? FigureTop::Compression
                                         : FigureTop::Tank;
  const std::string shoe = avatar.GetWardrobeItemName("Shoe");
  look.shoes = shoe.empty() ? FigureShoes::None : Has(shoe, "FlipFlops") ? FigureShoes::Sandals : FigureShoes::Shoes;
  look.watch = !avatar.GetWardrobeItemName("Watch").empty();
  return look;
}

FigureStance FigureStanceOf(const Avatar& avatar) {
  const Animator* animator = avatar.GetComponent<Animator>();
  if (!animator || !animator->IsActiveAndEnabled() || !animator->controller()) return FigureStance::Standing;
  const std::string& state = animator->GetCurrentStateName();
  if (state.empty()) return FigureStance::Standing;
  const AnimatorGraph& graph = animator->controller()->Graph();
  const int index = graph.FindState(state);
  const bool lift = index >= 0 && graph.states[static_cast<size_t>(index)].timeParam >= 0;
  return FigureStanceOfState(state, lift);
}

std::vector<ShownFigure> FiguresOnScreen(Engine& engine) {
  FigureLookups& lookups = engine.System<FigureLookups>();
  const Camera* camera = lookups.MainCamera(engine);
  std::vector<std::pair<float, Avatar*>> seen;
  for (const Handle<Avatar>& h : lookups.Avatars(engine)) {
    Avatar* a = h.get();
    if (!a || !a->IsActiveAndEnabled() || !a->IsBuilt() || a->hide) continue;
    const SkinnedMeshRenderer* body = a->BodyRenderer();
    if (body && !body->enabled()) continue;
    if (auto x = ScreenX(*a, camera)) seen.emplace_back(*x, a);
  }
  std::stable_sort(seen.begin(), seen.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
  if (seen.size() > static_cast<size_t>(kMaxShownFigures)) seen.resize(static_cast<size_t>(kMaxShownFigures));
  std::vector<ShownFigure> out;
  for (const auto& [x, a] : seen) out.push_back({Handle<Avatar>(a), FigureLookOf(*a), FigureStanceOf(*a)});
  return out;
}

void PaintShownFigures(Engine& engine, Texture2D& picture) {
  const std::vector<ShownFigure> figures = FiguresOnScreen(engine);
  if (figures.empty()) return;
  const int n = static_cast<int>(figures.size());
  // The figures stand in the right part of the picture, leaving the middle to the screen's texts.
  const int margin = picture.height() / kPictureMarginShare;
  const int pixels = kPictureFigurePixels;
  const int width = FigureWidthFor(pixels);
  int scale = (picture.height() - 2 * margin) * kPictureHeightShare / 100 / pixels;
  while (scale > 1 && n * width * scale > picture.width() * kPictureWidthShare / 100) --scale;
  if (scale < 1 || n * width * scale > picture.width() * kPictureWidthShare / 100) return;
  for (int f = 0; f < n; ++f) {
    const ShownFigure& shown = figures[static_cast<size_t>(f)];
    const int x = picture.width() - margin - (n - f) * width * scale;
    PaintFigure(picture, DrawFigure(shown.look, shown.stance, pixels), shown.look, x, margin, scale);
  }
}

const FigureImage& FigureCache::Draw(size_t place, const FigureLook& look, FigureStance stance, int heightPixels) {
  if (entries_.size() <= place) entries_.resize(place + 1);
  Entry& e = entries_[place];
  if (e.height != heightPixels || e.stance != stance || !(e.look == look) || e.image.pixels.empty()) {
    e.look = look;
    e.stance = stance;
    e.height = heightPixels;
    e.image = DrawFigure(look, stance, heightPixels);
    ++redraws_;
  }
  return e.image;
}

}  // namespace platform
