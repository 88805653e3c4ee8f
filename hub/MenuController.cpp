#include "hub/MenuController.h"

#include "hub/BlackOverlay.h"
#include "hub/Character.h"
#include "hub/HUDScript.h"
#include "hub/HubScreen.h"
#include "hub/LevelUp.h"
#include "hub/Places.h"
#include "hub/PopUp.h"
#include "hub/Sounds.h"
#include "platform/core/Application.h"
#include "platform/media/CameraBrain.h"
#include "platform/ui/Image.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"
#include "platform/tween/Tween.h"
#include "progress/LoadSave.h"
#include "progress/SettingKeys.h"

using platform::CameraBrain;
namespace Debug = platform::Debug;
using platform::Destroy;
using platform::Engine;
using platform::GameObject;
using platform::Handle;
using platform::Image;
using platform::Quaternion;
using platform::TemplateRef;
namespace Application = platform::Application;

namespace torvaline {

namespace {
struct NamedScreen {
  Screen screen;
  const char* name;
};
constexpr NamedScreen kScreenNames[] = {
    {Screen::Main, "Main"},       {Screen::Food, "Food"},       {Screen::Supplement, "Supplement"},
    {Screen::Barber, "Barber"},   {Screen::Tattoo, "Tattoo"},   {Screen::Clothes, "Clothes"},
    {Screen::WorkoutSelector, "WorkoutSelector"}, {Screen::Share, "Share"},
};
const char* NameOf(Screen screen) {
  for (const NamedScreen& n : kScreenNames)
    if (n.screen == screen) return n.name;
  return "";
}
const NamedScreen* Named(const std::string& name) {
  for (const NamedScreen& n : kScreenNames)
    if (name == n.name) return &n;
  return nullptr;
}
}  // namespace

Hub* Hub::Live() { return MenuController::Live(); }

void MenuController::Awake() {
  instance = this;
  LoadInventories();
}

void MenuController::OnDestroy() { EmptyInventories(); }

void MenuController::OnApplicationQuit() { EmptyInventories(); }

// ---------------------------------------------------------------- screen switch

void MenuController::SetMenu(const std::string& _newMenuName) {
  if (_newMenuName != menuName || _newMenuName == "Main") {
    const NamedScreen* named = Named(_newMenuName);
    fade_.Run("SetMenu(" + _newMenuName + ")", this, ImageMenuDarkBackgroundPrefab, HUDCanvas.get(),
              &ImageMenuDarkBackground, [this, named, _newMenuName] {
                DestroyAllMenu();
                if (named) Show(named->screen);
                else Debug::LogError("SetMenu: no screen named '" + _newMenuName + "'");
              });
    return;
  }
  if (GameObject* h = home.get()) Destroy(h);
}

void MenuController::Open(Screen screen, Switch how) {
  if (how == Switch::kFade) SetMenu(NameOf(screen));
  else Show(screen);
}

void MenuController::Show(Screen screen) {
  switch (screen) {
    case Screen::Main: ShowMenuMain(); break;
    case Screen::Food: ShowFoodMenu(); break;
    case Screen::Supplement: ShowSupplementMenu(); break;
    case Screen::Barber: ShowHairMenu(); break;
    case Screen::Tattoo: ShowTattooMenu(); break;
    case Screen::Clothes: ShowClothesMenu(); break;
    case Screen::WorkoutSelector: ShowWorkoutSelectorMenu(); break;
    case Screen::Share: ShowShare(); break;
  }
}

// The home panel is in this list, so a shop chosen there closes it without further work. The
// settings panel is not, and stays through a switch.
void MenuController::DestroyAllMenu() {
  for (auto* field : {&menuFood, &menuSupplement, &menuBarber, &menuTattoo, &menuClothes, &menuMain, &home,
                      &menuWorkoutSelector, &menuNutritionSelector, &share})
    if (GameObject* g = field->get()) Destroy(g);
}

GameObject* MenuController::PlaceScreen(const TemplateRef& prefab, GameObject* parent, Handle<GameObject>& field,
                                        bool switchOn) {
  if (!prefab || !parent) {
    // A screen this build lacks leads back to the main screen, never to a black overlay.
    Debug::LogError("MenuController: a screen template or its canvas is missing; back to the main screen");
    // The comparison stops endless recursion: when the main screen itself cannot be placed, there
    // is nothing left to fall back to.
    if (prefab != MenuMainPrefab) ShowMenuMain();
    return nullptr;
  }
  GameObject* g = engine().Instantiate(*prefab, parent, prefab->startsActive);
  // The handle is set before the copy is switched on, so code that runs on activation can already
  // find it.
  field = g;
  if (switchOn) g->SetActive(true);
  return g;
}

void Hub::SetBlendTime(float seconds) {
  if (auto* brain = Engine::Get().FindComponent<CameraBrain>()) brain->defaultBlendTime = seconds;
}

// Places serve as indexes into Trainers; one outside the list gives null rather than a bad read.
Character* MenuController::TrainerAt(int place) const {
  return place >= 0 && place < static_cast<int>(Trainers.size()) ? Trainers[static_cast<size_t>(place)].get() : nullptr;
}

// A missing beach inventory counts as not owned, while one with no slots counts as complete.
bool MenuController::EveryBeachWorkoutOwned() const {
  if (static_cast<int>(inventoryWorkout.size()) <= kBeach || !inventoryWorkout[kBeach]) return false;
  for (const auto& slot : inventoryWorkout[kBeach]->Container)
    if (!slot.owned) return false;
  return true;
}

namespace {
void ShowScreen(GameObject* g) {
  if (!g) return;
  if (auto* s = g->GetComponent<HubScreen>()) s->Show();
}
}  // namespace

void MenuController::ShowMenuMain() {
  GameObject* anchor = nullptr;
  // Places other than the two gyms use the street workout anchor, and both gym objects are then
  // off.
  switch (where) {
    case kOutsideGym: anchor = PlayerTransformOutsideGym.get(); break;
    case kInsideGym: anchor = PlayerTransformInsideGym.get(); break;
    default: anchor = PlayerTransformStreetWorkout.get(); break;
  }
  if (GameObject* inside = InsideGymObject.get()) inside->SetActive(where == kInsideGym);
  if (GameObject* outside = OutsideGymObject.get()) outside->SetActive(where == kOutsideGym);
  if (GameObject* player = PlayerDCA.get(); player && anchor) {
    player->SetPosition(anchor->Position());
    player->SetRotation(anchor->Rotation());
  }
  // The barber's interior is switched off here whatever screen came before.
  if (GameObject* barber = BarberShopInterior.get()) barber->SetActive(false);
  SetBlendTime(0);
  menuName = "Main";
  ShowScreen(PlaceScreen(MenuMainPrefab, MainCanvas.get(), menuMain));
}

void MenuController::OpenShop(const char* name, const TemplateRef& prefab, GameObject* parent,
                              Handle<GameObject>& field) {
  SetBlendTime(0);
  // Set before placing the screen: if the template is missing, PlaceScreen falls back to the main
  // screen and sets the name to "Main", which a later assignment would overwrite.
  menuName = name;
  ShowScreen(PlaceScreen(prefab, parent, field));
}

void MenuController::ShowFoodMenu() { OpenShop("Food", MenuFoodPrefab, &gameObject(), menuFood); }
void MenuController::ShowSupplementMenu() {
  OpenShop("Supplement", MenuSupplementPrefab, MainCanvas.get(), menuSupplement);
}
void MenuController::ShowHairMenu() { OpenShop("Barber", MenuBarberPrefab, MainCanvas.get(), menuBarber); }
void MenuController::ShowTattooMenu() { OpenShop("Tattoo", menuTattooPrefab, MainCanvas.get(), menuTattoo); }
void MenuController::ShowClothesMenu() { OpenShop("Clothes", menuClothesPrefab, MainCanvas.get(), menuClothes); }

void MenuController::ShowWorkoutSelectorMenu() {
  GameObject* g = PlaceScreen(menuWorkoutSelectorPrefab, MainCanvas.get(), menuWorkoutSelector);
  if (!g) return;
  if (auto* s = g->GetComponent<HubScreen>()) {
    // The place has to be known before Show runs.
    s->SetWhere(where);
    s->Show();
  }
}

void MenuController::ShowShare() {
  if (Read(engine().settings(), SettingKeys::kPoseDuma) != 0) {
    ShowPoseSelector();
    return;
  }
  Character* trainer = TrainerAt(where);
  if (!trainer) {
    Debug::LogError("ShowShare: no trainer at place " + std::to_string(where));
    return;
  }
  trainer->gameObject().SetActive(true);
  trainer->ShowPoseTalking();
  if (GameObject* dca = trainer->DCA.get()) {
    dca->localPosition = {};
    dca->localRotation = Quaternion::Identity();
  }
}

void MenuController::ShowPoseSelector() {
  if (Character* trainer = TrainerAt(where)) trainer->Hide();
  SetBlendTime(2);
  menuName = "Share";
  // Passing false leaves the copy in the active state its template starts with.
  ShowScreen(PlaceScreen(SharePrefab, MainCanvas.get(), share, false));
}

void MenuController::SetSceneToMap() {
  fade_.FadeToScene("Map", this, ImageMenuDarkBackgroundPrefab, HUDCanvas.get(), &ImageMenuDarkBackground);
}

void MenuController::ShowHome() {
  if (home) return;  // one home panel at a time
  PlaceScreen(HomePrefab, HUDCanvas.get(), home);
}

void MenuController::ShowSettings() {
  // One settings panel at a time, as with the home panel.
  if (settings) return;
  PlaceScreen(SettingsPrefab, HUDCanvas.get(), settings);
}

void MenuController::MoveCameraToCharacter() {
  if (GameObject* intro = ShotVcamIntro.get()) intro->SetActive(false);
  if (GameObject* free = FreeLookCamera.get()) free->SetActive(true);
  // The HUD follows two seconds after the camera change; the link ties the timer to this
  // controller, so it does not fire once that is gone.
  engine().tweens().Timer(2.0f).SetLink(this).OnComplete([this] {
    if (GameObject* hud = HUD.get()) hud->SetActive(true);
  });
}

void MenuController::HideHUD() {
  if (GameObject* hud = HUD.get()) hud->SetActive(false);
}

// Only brings the HUD back, as the counterpart of HideHUD; no screen is destroyed here.
void MenuController::CloseMenu() {
  if (GameObject* hud = HUD.get()) hud->SetActive(true);
}

void MenuController::SetHairMenuToFace() {
  // Goes through the HubScreen hook, so the barber's own type is not needed; with no barber screen
  // open, nothing happens.
  if (GameObject* barber = menuBarber.get())
    if (auto* s = barber->GetComponent<HubScreen>()) s->SetCameraToFace();
}

// ---------------------------------------------------------------- dialogs, banner, rate prompt

PopUp* MenuController::ShowPopUp(const std::string& _headerText, const std::string& _descriptionText,
                                 std::function<void()> method) {
  return PopUp::Open(PopUpPrefab, HUDCanvas.get(), _headerText, _descriptionText, std::move(method),
                     SoundType::PopUpOpen);
}

PopUp* MenuController::ShowPopUpOk(const std::string& _headerText, const std::string& _descriptionText) {
  // Same dialog as ShowPopUp, but with no action to run and with the error sound.
  return PopUp::Open(PopUpPrefab, HUDCanvas.get(), _headerText, _descriptionText, nullptr, SoundType::PopUpError);
}

void MenuController::ShowLevelUp() {
  // A main screen rebuilt while the banner runs shows no second banner (and no second prompt).
  if (levelUp) return;
  if (!levelUpPrefab || !HUDCanvas) return;
  GameObject* g = engine().Instantiate(*levelUpPrefab, HUDCanvas.get(), levelUpPrefab->startsActive);
  // The handle is what the check at the top tests; it empties when the banner destroys itself,
  // which allows the next one.
  levelUp = g;
  if (auto* banner = g->GetComponent<LevelUp>()) banner->Show();
}

void MenuController::ShowRateIt() {
  if (Read(engine().settings(), SettingKeys::kRated) != 0) return;
  LoadSave* save = LoadSave::instance.get();
  int level = save ? save->characterLevel : 0;
  if (level == 2 || level == 5 || level == 10 || level == 15 || level == 20)
    ShowPopUp("LIKE THE GAME?", "Do you like the game so much that you rate it?", [this] { RateIt(); });
}

void MenuController::RateIt() {
  Store(engine().settings(), SettingKeys::kRated, 1);
  Application::OpenURL("market://details?id=" + Application::Identifier());
}

}  // namespace torvaline
