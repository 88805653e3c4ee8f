/*
 * Builds a small demo screen whose controls read their starting values from the engine's settings
 * and write changes straight back. BuildDemo creates the gesture object first, then the canvas,
 * and connects the two by giving DemoGestures its label. Listeners reach labels and the dialog
 * through handles that they test before use. The count has no copy in memory: each press works on
 * the stored number.
 */
#include "app/DemoScene.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/store/Settings.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/Widgets.h"

namespace app {

namespace {

constexpr int kNameLimit = 16;

using platform::GameObject;
namespace Widgets = platform::Widgets;

// Hears a tap and the four swipes on each screen half and names the last one on a label.
class DemoGestures final : public platform::Component {
 public:
  // Empty until BuildDemo has made the label; the listeners test it, so a gesture that ends
  // earlier changes nothing.
  platform::Handle<platform::Text> label;

  void Awake() override {
    platform::GestureManager* manager = gameObject().GetComponent<platform::GestureManager>();
    // Two halves with one tap and four swipes each make ten recognisers, each with its own area
    // and name.
    for (platform::ScreenSide side : {platform::ScreenSide::Left, platform::ScreenSide::Right}) {
      const std::string half = side == platform::ScreenSide::Left ? "left" : "right";
      auto tap = std::make_unique<platform::TapGesture>();
      Listen(*tap, side, half + " tap");
      gestures_.push_back(std::move(tap));
      for (platform::SwipeDirection d : {platform::SwipeDirection::Up, platform::SwipeDirection::Down,
                                         platform::SwipeDirection::Left, platform::SwipeDirection::Right}) {
        auto swipe = std::make_unique<platform::SwipeGesture>(d);
        Listen(*swipe, side, half + " swipe " + platform::ToString(d));
        gestures_.push_back(std::move(swipe));
      }
    }
    // The manager is handed plain pointers while `gestures_` keeps ownership. Growth of the vector
    // moves only the unique_ptrs, so the recognisers stay at the same address.
    for (auto& g : gestures_) manager->AddGesture(g.get());
  }

 private:
  void Listen(platform::Gesture& g, platform::ScreenSide side, std::string name) {
    g.area = platform::ScreenSideArea(side);
    // `name` is captured by value because the parameter is gone by the time the listener runs.
    // States other than Ended are ignored, so an unfinished gesture leaves the label alone.
    g.StateChanged.AddListener(this, [this, name](platform::GestureState s) {
      if (s == platform::GestureState::Ended && label) label->text = "Last gesture: " + name;
    });
  }

  std::vector<std::unique_ptr<platform::Gesture>> gestures_;
};

void BuildDemo(platform::Engine& engine) {
  platform::Settings& settings = engine.settings();

  GameObject* gestures = engine.CreateObject("Gestures");
  // DemoGestures::Awake looks for the manager on this same object, so it has to be added before
  // DemoGestures.
  gestures->AddComponent<platform::GestureManager>();
  DemoGestures* heard = gestures->AddComponent<DemoGestures>();

  GameObject* canvas = Widgets::AddCanvas(engine, "Demo Canvas", 0);
  Widgets::AddText(*canvas, "Title", "TORVALINE DEMO", {0, 450}, {1200, 100}, 72);
  platform::Handle<platform::Text> counter(Widgets::AddText(*canvas, "Counter", "", {0, 330}, {800, 80}));
  // The button listeners store their own copies of this lambda, which is why it holds the handle
  // by value: the locals of BuildDemo end long before a button is pressed.
  auto showCount = [counter](int n) {
    if (counter) counter->text = "Count: " + std::to_string(n);
  };
  showCount(settings.GetInt("DemoCount"));

  platform::Button* plus = Widgets::AddButton(*canvas, "PLUS", "PLUS", {-280, 180}, {240, 90});
  plus->onClick.AddListener(plus, [&settings, showCount] {
    // Reading the stored number on each press keeps PLUS and RESET in step: after 4, PLUS stores
    // 5, RESET stores 0 and the next PLUS gives 1.
    int n = settings.GetInt("DemoCount") + 1;
    settings.SetInt("DemoCount", n);
    showCount(n);
  });
  platform::Button* reset = Widgets::AddButton(*canvas, "RESET", "RESET", {0, 180}, {240, 90});
  reset->onClick.AddListener(reset, [&settings, showCount] {
    settings.SetInt("DemoCount", 0);
    showCount(0);
  });
  platform::Button* info = Widgets::AddButton(*canvas, "INFO", "INFO", {280, 180}, {240, 90});

  // Swipes start and end at the middle of each half; the controls keep clear of those paths.
  platform::Toggle* sound = Widgets::AddToggle(*canvas, "Sound", "Sound", {-160, 30}, {260, 80});
  // The silent setter, and adding the listener only afterwards, keep loading the scene from
  // writing the value back. The same order is used for the slider and the name field. With nothing
  // stored the toggle starts on.
  sound->SetIsOnWithoutNotify(settings.GetInt("DemoSound", 1) != 0);
  sound->onValueChanged.AddListener(sound, [&settings](bool on) { settings.SetInt("DemoSound", on ? 1 : 0); });

  platform::Slider* volume = Widgets::AddSlider(*canvas, "Volume", {160, 30}, {260, 40});
  volume->SetValueWithoutNotify(settings.GetFloat("DemoVolume", 0.5f));
  volume->onValueChanged.AddListener(volume, [&settings](float v) { settings.SetFloat("DemoVolume", v); });

  platform::InputField* name = Widgets::AddInputField(*canvas, "Name", "Your name", {0, -130}, {600, 80}, kNameLimit);
  name->SetTextWithoutNotify(settings.GetString("DemoName"));
  // Stores the name when editing ends, not on each typed character.
  name->onEndEdit.AddListener(name, [&settings](const std::string& text) { settings.SetString("DemoName", text); });

  // Completes the link to the gesture object made at the top; the label could not be set there
  // because the canvas did not exist yet.
  heard->label = Widgets::AddText(*canvas, "Gesture", "Last gesture: none", {0, -300}, {1200, 80});

  // The dialog covers the whole screen, so nothing under it can be pressed while it shows.
  GameObject* dialog = Widgets::AddCanvas(engine, "Info Dialog", 10);
  Widgets::FullScreenImage(*dialog, "Blocker", platform::Color{0, 0, 0, 0.6f});
  GameObject& panel = Widgets::AddImage(*dialog, "Panel", platform::Color::White(), {}, {900, 500}, true)->gameObject();
  Widgets::AddText(panel, "Message", "This is the demo dialog.", {0, 100}, {800, 100});
  platform::Button* ok = Widgets::AddButton(panel, "OK", "OK", {0, -120}, {240, 90});
  platform::Handle<GameObject> dialogHandle(dialog);
  // OK only deactivates the dialog, so INFO can show the same object again without rebuilding it.
  ok->onClick.AddListener(ok, [dialogHandle] {
    if (dialogHandle) dialogHandle->SetActive(false);
  });
  info->onClick.AddListener(info, [dialogHandle] {
    if (dialogHandle) dialogHandle->SetActive(true);
  });
  // Hidden last, once its contents and both listeners are in place, so the scene opens without the
  // dialog.
  dialog->SetActive(false);
}

}  // namespace

// Hands over the builder without calling it, so no demo object is created here.
void RegisterDemoScene(platform::Engine& engine) { engine.RegisterScene(kDemoSceneName, BuildDemo); }

}  // namespace app
