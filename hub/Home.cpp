/*
 * Fills the home panel and routes its buttons. Start copies the new-item flags already worked out
 * by the HUD's menu button onto the badges, and the two lockable shops read their lock levels from
 * that same button, so no catalogue is checked here. Shop buttons end in the hub's SetMenu, which
 * also removes this panel; dialogs and settings go through the hub too, while page buttons open a
 * stored address. MakeTemplate builds the layout and ties each button and badge to its member.
 */
#include "hub/Home.h"

#include "hub/HUDScript.h"
#include "hub/MenuButton.h"
#include "hub/MenuController.h"
#include "hub/Sounds.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Widgets.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"
#include "progress/LoadSave.h"

namespace Debug = platform::Debug;
using platform::Engine;
using platform::GameObject;
using platform::Handle;
namespace Application = platform::Application;
using platform::TemplateRef;
using platform::Button;
using platform::Color;
using platform::Image;
using platform::RectTransform;
using platform::Vector2;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace {
// Follows save, HUD and menu button in turn and gives null as soon as one link is missing, so
// callers have to check the result.
MenuButton* TheMenuButton() {
  LoadSave* save = LoadSave::instance.get();
  HUDScript* hud = save ? save->hudScript.get() : nullptr;
  return hud ? hud->menuButton.get() : nullptr;
}
// Without a save the level counts as 0, which still passes a lock level of 0.
int PlayerLevel() {
  LoadSave* save = LoadSave::instance.get();
  return save ? save->characterLevel : 0;
}
void Open(const std::string& screen) {
  Sounds::Play(SoundType::MenuClick);
  if (MenuController* hub = MenuController::Live()) hub->SetMenu(screen);
}
// The address stored under `key` takes the place of `fallback`; an empty one is logged and never
// reaches OpenURL.
void OpenPage(const char* key, const char* fallback) {
  std::string url = Engine::Get().settings().GetString(key, fallback);
  if (url.empty()) {
    Debug::LogError(std::string("Home: no address stored under \"") + key + "\"");
    return;
  }
  Application::OpenURL(url);
}
}  // namespace

void Home::Start() {
  Sounds::Play(SoundType::MenuClick);
  // All badges go off first, so that the early return below leaves none showing when there is no
  // menu button to ask.
  for (auto* badge : {&NewFood, &NewSupplement, &NewBarber, &NewTattoo, &NewCloth})
    if (GameObject* g = badge->get()) g->SetActive(false);
  MenuButton* m = TheMenuButton();
  if (!m) return;
  // The flags are read once, when the panel starts; a later check by the menu button does not
  // change badges already on screen.
  auto show = [](Handle<GameObject>& badge, bool on) {
    if (GameObject* g = badge.get()) g->SetActive(on);
  };
  show(NewFood, m->menuNewFood);
  show(NewBarber, m->menuNewHair);
  show(NewSupplement, m->menuNewSupplement);
  show(NewTattoo, m->menuNewTattoo);
  show(NewCloth, m->menuNewCloth);
}

void Home::ShowFood() { Open("Food"); }
void Home::ShowBarber() { Open("Barber"); }
void Home::ShowClothes() { Open("Clothes"); }

namespace {
// A shop that stays locked below its lock level answers with an OK dialog instead.
void OpenLocked(const std::string& screen, int lockLevel, const char* header, const char* textBeforeLevel) {
  // Reaching the lock level is enough: with a lock level of 5, a player at 5 gets the shop, while
  // one at 4 gets the dialog with 5 added to the end of its text.
  if (PlayerLevel() >= lockLevel) {
    Open(screen);
  } else if (MenuController* hub = MenuController::Live()) {
    hub->ShowPopUpOk(header, textBeforeLevel + std::to_string(lockLevel));
  }
}
}  // namespace

void Home::ShowSupplement() {
  MenuButton* m = TheMenuButton();
  // The lock level is the one left by the menu button's last supplement check. With no menu button
  // it falls back to 0, which leaves the shop open.
  OpenLocked("Supplement", m ? m->menuNewSupplementLevel : 0, "SUPPLEMENT SHOP LOCKED",
             "You can buy supplements on Level ");
}

void Home::ShowTattoo() {
  MenuButton* m = TheMenuButton();
  OpenLocked("Tattoo", m ? m->menuNewTattooLevel : 0, "TATTOO SALOON LOCKED", "You can get on Level ");
}

void Home::ShowCompetitions() {
  if (MenuController* hub = MenuController::Live()) hub->ShowPopUpOk("COMPETITIONS", "Story mode comming soon!");
}

void Home::ShowSettings() {
  if (MenuController* hub = MenuController::Live()) hub->ShowSettings();
}

// The addresses are settings, so a build can point them elsewhere without a code change.
void Home::OpenPhotoPage() { OpenPage("SocialPhotoPage", "https://example.com/torvaline/photos"); }
void Home::OpenSocialPage() { OpenPage("SocialNetworkPage", "https://example.com/torvaline/community"); }
void Home::OpenVideoPage() { OpenPage("SocialVideoPage", "https://example.com/torvaline/videos"); }

// Destroying the panel also empties the hub's `home` handle, which is what lets ShowHome place a
// new one.
void Home::Close() { Destroy(&gameObject()); }

TemplateRef Home::MakeTemplate() {
  return platform::MakeTemplate("Home", [](GameObject& root) {
    RectTransform::Of(root).SetStretch();
    Home* h = root.AddComponent<Home>();
    Widgets::FullScreenImage(root, "Background", Color{0, 0, 0, 0.8f});
    Widgets::AddText(root, "Title", "HOME", {0, 380}, {800, 100}, 64);
    // One row per button, with member pointers for its handler and badge; a null badge means the
    // button never shows "NEW". Columns are 500 apart and rows 160, so buttons of 420 by 120 keep
    // gaps of 80 and 40.
    struct Entry {
      const char* name;
      const char* label;
      void (Home::*fn)();
      Handle<GameObject> Home::*badge;
      Vector2 at;
    } entries[] = {
        {"ButtonFood", "FOOD TRUCK", &Home::ShowFood, &Home::NewFood, {-500, 180}},
        {"ButtonSupplement", "SUPPLEMENTS", &Home::ShowSupplement, &Home::NewSupplement, {0, 180}},
        {"ButtonBarber", "BARBER", &Home::ShowBarber, &Home::NewBarber, {500, 180}},
        {"ButtonTattoo", "TATTOO", &Home::ShowTattoo, &Home::NewTattoo, {-500, 20}},
        {"ButtonClothes", "CLOTHES", &Home::ShowClothes, &Home::NewCloth, {0, 20}},
        {"ButtonCompetitions", "COMPETITIONS", &Home::ShowCompetitions, nullptr, {500, 20}},
        {"ButtonSettings", "SETTINGS", &Home::ShowSettings, nullptr, {-500, -140}},
        {"ButtonInstagram", "PHOTOS", &Home::OpenPhotoPage, nullptr, {0, -140}},
        {"ButtonFacebook", "COMMUNITY", &Home::OpenSocialPage, nullptr, {500, -140}},
        {"ButtonYoutube", "VIDEOS", &Home::OpenVideoPage, nullptr, {0, -300}},
        {"ButtonClose", "CLOSE", &Home::Close, nullptr, {500, -300}},
    };
    for (const Entry& e : entries) {
      Button* b = Widgets::AddButton(root, e.name, e.label, e.at, {420, 120});
      // `fn` is captured by value because the table is local to the builder and gone by the time a
      // click arrives.
      b->onClick.AddListener(h, [h, fn = e.fn] { (h->*fn)(); });
      if (e.badge) {
        // The badge sits in the button's top right corner: 180 + 30 is half the width of 420, and
        // 45 + 15 half the height of 120.
        Image* badge = Widgets::AddImage(b->gameObject(), "New", Color{1, 0.2f, 0.2f}, {180, 45}, {60, 30});
        badge->describe = true;
        Widgets::AddText(badge->gameObject(), "Label", "NEW", {0, 0}, {60, 30}, 20);
        // Stores the new badge in the panel's own handle, where Start looks for it.
        h->*e.badge = &badge->gameObject();
      }
    }
  });
}

}  // namespace torvaline
