#include "app/DemoScene.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/store/Settings.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace app {

namespace {

using platform::GameObject;
using platform::Vector2;

platform::Text* AddText(GameObject& parent, std::string name, std::string text, Vector2 center, Vector2 size) {
  GameObject* g = parent.CreateChild(std::move(name));
  platform::RectTransform::Of(*g).SetAnchored({0.5f, 0.5f}, center, size);
  platform::Text* t = g->AddComponent<platform::Text>();
  t->text = std::move(text);
  t->raycastTarget = false;
  return t;
}

GameObject* AddPanel(GameObject& parent, std::string name, Vector2 center, Vector2 size, platform::Image** image) {
  GameObject* g = parent.CreateChild(std::move(name));
  platform::RectTransform::Of(*g).SetAnchored({0.5f, 0.5f}, center, size);
  *image = g->AddComponent<platform::Image>();
  return g;
}

platform::Toggle* AddToggle(GameObject& parent, std::string label, Vector2 center, Vector2 size) {
  platform::Image* background = nullptr;
  GameObject* g = AddPanel(parent, label, center, size, &background);
  platform::Toggle* toggle = g->AddComponent<platform::Toggle>();
  toggle->targetGraphic = background;
  platform::Image* check = nullptr;
  AddPanel(*g, "Checkmark", {-size.x / 2 + size.y / 2, 0}, {size.y * 0.6f, size.y * 0.6f}, &check);
  check->raycastTarget = false;
  toggle->graphic = check;
  AddText(*g, "Label", std::move(label), {size.y / 2, 0}, {size.x - size.y, size.y});
  return toggle;
}

platform::Slider* AddSlider(GameObject& parent, std::string name, Vector2 center, Vector2 size) {
  platform::Image* background = nullptr;
  GameObject* g = AddPanel(parent, std::move(name), center, size, &background);
  platform::Slider* slider = g->AddComponent<platform::Slider>();
  slider->targetGraphic = background;
  platform::Image* fill = nullptr;
  GameObject* f = AddPanel(*g, "Fill", {}, size, &fill);
  platform::RectTransform::Of(*f).SetStretch();
  fill->type = platform::Image::Type::Filled;
  fill->fillMethod = platform::Image::FillMethod::Horizontal;
  fill->raycastTarget = false;
  slider->fillImage = fill;
  return slider;
}

platform::InputField* AddField(GameObject& parent, std::string name, std::string hint, Vector2 center, Vector2 size) {
  platform::Image* background = nullptr;
  GameObject* g = AddPanel(parent, std::move(name), center, size, &background);
  platform::InputField* field = g->AddComponent<platform::InputField>();
  field->targetGraphic = background;
  field->characterLimit = 16;
  field->textComponent = AddText(*g, "Text", "", {}, size);
  field->placeholder = AddText(*g, "Placeholder", std::move(hint), {}, size);
  return field;
}

GameObject* AddCanvas(platform::Engine& engine, std::string name, int sortingOrder) {
  GameObject* g = engine.CreateObject(std::move(name));
  g->AddComponent<platform::Canvas>()->sortingOrder = sortingOrder;
  platform::RectTransform::Of(*g);
  return g;
}

// Hears a tap and the four swipes on each screen half and names the last one on a label.
class DemoGestures final : public platform::Component {
 public:
  platform::Handle<platform::Text> label;

  void Awake() override {
    platform::GestureManager* manager = gameObject().GetComponent<platform::GestureManager>();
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
    for (auto& g : gestures_) manager->AddGesture(g.get());
  }

 private:
  void Listen(platform::Gesture& g, platform::ScreenSide side, std::string name) {
    g.area = platform::ScreenSideArea(side);
    g.StateChanged.AddListener(this, [this, name](platform::GestureState s) {
      if (s == platform::GestureState::Ended && label) label->text = "Last gesture: " + name;
    });
  }

  std::vector<std::unique_ptr<platform::Gesture>> gestures_;
};

void BuildDemo(platform::Engine& engine) {
  platform::Settings& settings = engine.settings();

  GameObject* gestures = engine.CreateObject("Gestures");
  gestures->AddComponent<platform::GestureManager>();
  DemoGestures* heard = gestures->AddComponent<DemoGestures>();

  GameObject* canvas = AddCanvas(engine, "Demo Canvas", 0);
  AddText(*canvas, "Title", "TORVALINE DEMO", {0, 450}, {1200, 100})->fontSize = 72;
  platform::Handle<platform::Text> counter(AddText(*canvas, "Counter", "", {0, 330}, {800, 80}));
  auto showCount = [counter](int n) {
    if (counter) counter->text = "Count: " + std::to_string(n);
  };
  showCount(settings.GetInt("DemoCount"));

  platform::Button* plus = platform::Button::Create(*canvas, "PLUS", "PLUS", {-280, 180}, {240, 90});
  plus->onClick.AddListener(plus, [&settings, showCount] {
    int n = settings.GetInt("DemoCount") + 1;
    settings.SetInt("DemoCount", n);
    showCount(n);
  });
  platform::Button* reset = platform::Button::Create(*canvas, "RESET", "RESET", {0, 180}, {240, 90});
  reset->onClick.AddListener(reset, [&settings, showCount] {
    settings.SetInt("DemoCount", 0);
    showCount(0);
  });
  platform::Button* info = platform::Button::Create(*canvas, "INFO", "INFO", {280, 180}, {240, 90});

  // Swipes start and end at the middle of each half; the controls keep clear of those paths.
  platform::Toggle* sound = AddToggle(*canvas, "Sound", {-160, 30}, {260, 80});
  sound->SetIsOnWithoutNotify(settings.GetInt("DemoSound", 1) != 0);
  sound->onValueChanged.AddListener(sound, [&settings](bool on) { settings.SetInt("DemoSound", on ? 1 : 0); });

  platform::Slider* volume = AddSlider(*canvas, "Volume", {160, 30}, {260, 40});
  volume->SetValueWithoutNotify(settings.GetFloat("DemoVolume", 0.5f));
  volume->onValueChanged.AddListener(volume, [&settings](float v) { settings.SetFloat("DemoVolume", v); });

  platform::InputField* name = AddField(*canvas, "Name", "Your name", {0, -130}, {600, 80});
  name->SetTextWithoutNotify(settings.GetString("DemoName"));
  name->onEndEdit.AddListener(name, [&settings](const std::string& text) { settings.SetString("DemoName", text); });

  heard->label = AddText(*canvas, "Gesture", "Last gesture: none", {0, -300}, {1200, 80});

  // The dialog covers the whole screen, so nothing under it can be pressed while it shows.
  GameObject* dialog = AddCanvas(engine, "Info Dialog", 10);
  platform::Image* blocker = nullptr;
  GameObject* shade = AddPanel(*dialog, "Blocker", {}, {1920, 1080}, &blocker);
  platform::RectTransform::Of(*shade).SetStretch();
  blocker->color = platform::Color{0, 0, 0, 0.6f};
  platform::Image* panelImage = nullptr;
  GameObject* panel = AddPanel(*dialog, "Panel", {}, {900, 500}, &panelImage);
  AddText(*panel, "Message", "This is the demo dialog.", {0, 100}, {800, 100});
  platform::Button* ok = platform::Button::Create(*panel, "OK", "OK", {0, -120}, {240, 90});
  platform::Handle<GameObject> dialogHandle(dialog);
  ok->onClick.AddListener(ok, [dialogHandle] {
    if (dialogHandle) dialogHandle->SetActive(false);
  });
  info->onClick.AddListener(info, [dialogHandle] {
    if (dialogHandle) dialogHandle->SetActive(true);
  });
  dialog->SetActive(false);
}

}  // namespace

void RegisterDemoScene(platform::Engine& engine) { engine.RegisterScene(kDemoSceneName, BuildDemo); }

}  // namespace app
