#include "progress/startup/Loading.h"

#include "hub/Character.h"
#include "hub/Hub.h"
#include "hub/Places.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/store/Settings.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiTweens.h"
#include "progress/LoadSave.h"
#include "progress/startup/StartGame.h"
#include "progress/startup/SzigetStarted.h"
#include "progress/startup/Version.h"

using platform::Avatar;
using platform::Button;
using platform::Color;
using platform::DOValue;
namespace Debug = platform::Debug;
using platform::GameObject;
using platform::Image;
using platform::LoopType;
using platform::RectTransform;
using platform::Slider;
using platform::TemplateRef;
using platform::Text;
namespace Widgets = platform::Widgets;
namespace Random = platform::Random;

namespace torvaline {

namespace {
constexpr float kStepMin = 0.3f;
constexpr float kStepMax = 0.8f;
// The player's step is a fixed value because the total is not known until this step has ended and
// the level has been read.
constexpr float kPlayerStep = 0.2f;
constexpr float kCoverSeconds = 3;
constexpr float kBlinkSeconds = 1;
}  // namespace

void Loading::Awake() { instance = this; }

void Loading::Start() {
  // A marker left by an earlier hub loading of this run is kept, so its isStarted can still tell
  // AfterTrainerStep which ending to take.
  if (SzigetStarted::instance) return;
  if (!SzigetStartedPrefab) {
    Debug::LogError("Loading: no run-marker template; every hub entry of this run takes the first-entry path");
    return;
  }
  engine().Instantiate(SzigetStartedPrefab, nullptr);
}

void Loading::MoveBar(float value, std::function<void()> then) {
  const float seconds = Random::Range(kStepMin, kStepMax);
  Slider* bar = LoadingSlider.get();
  // Without a bar a timer of the same length runs the follow-up, so the loading goes on even when
  // the slider is missing.
  if (!bar) {
    engine().tweens().Timer(seconds).SetLink(this).OnComplete(std::move(then));
    return;
  }
  DOValue(*bar, value, seconds).SetLink(this).OnComplete(std::move(then));
}

int Loading::PlayerLevel() {
  LoadSave* save = LoadSave::instance.get();
  if (!save) {
    Debug::LogError("Loading: no progress owner; counting as level 1");
    return 1;
  }
  return save->GetFullBodyLevel()[0];
}

void Loading::PlayerCreated() {
  if (playerCounted_) {
    Debug::Log("Loading: the player was already counted; notice ignored");
    return;
  }
  // Set before the bar moves, so a second notice that comes during the step is turned away.
  playerCounted_ = true;
  LoadedCharacters += 1;
  MoveBar(kPlayerStep, [this] {
    // The total must be set before the first trainer is switched on, because OneCharacterLoaded
    // compares with it and divides by it. Level 9 gives 3 (player, beach, inside gym); level 10
    // adds the outside gym and gives 4.
    if (!LevelOpens(kOutsideGym, PlayerLevel())) {
      AllLoadingCharactersNumber = 3;
      Debug::Log("Level under 10");
    } else {
      AllLoadingCharactersNumber = 4;
      Debug::Log("Level upper 10");
    }
    SwitchTrainerOn(kBeach);
    LoadOldWorkoutDatas();
  });
}

void Loading::SwitchTrainerOn(int place) {
  Hub* hub = Hub::Live();
  Character* trainer = hub ? hub->TrainerAt(place) : nullptr;
  if (!trainer) {
    Debug::LogError("Loading: no trainer at place " + std::to_string(place) + "; the loading cannot end");
    return;
  }
  switchedOn_.push_back(trainer);
  trainer->gameObject().SetActive(true);
}

void Loading::OneCharacterLoaded() {
  // The trainer this notice belongs to: the first one switched on whose avatar is built and that
  // has not been counted yet. None: a repeated notice.
  Character* fresh = nullptr;
  for (const auto& t : switchedOn_) {
    Character* c = t.get();
    if (!c) continue;
    bool seen = false;
    for (const auto& k : counted_) seen = seen || k.get() == c;
    GameObject* dca = c->DCA.get();
    Avatar* avatar = dca ? dca->GetComponentInChildren<Avatar>(true) : nullptr;
    if (!seen && avatar && avatar->IsBuilt()) {
      fresh = c;
      break;
    }
  }
  // A trainer notice that comes before the player's step has finished also ends here, since
  // switchedOn_ is still empty then.
  if (!fresh || ended_ || LoadedCharacters >= AllLoadingCharactersNumber) {
    Debug::Log("Loading: a built notice of an avatar already counted; ignored");
    return;
  }
  counted_.push_back(fresh);
  LoadedCharacters += 1;
  // Both counts are floats, so this is no integer division: 2 of 3 gives about 0.67 and 3 of 4
  // gives 0.75. The last avatar gives 1.
  const float target = LoadedCharacters / AllLoadingCharactersNumber;
  MoveBar(target, [this] { AfterTrainerStep(); });
}

void Loading::AfterTrainerStep() {
  Debug::Log("Loading: " + std::to_string(static_cast<int>(LoadedCharacters)) + " of " +
             std::to_string(static_cast<int>(AllLoadingCharactersNumber)) + " avatars");
  if (LoadedCharacters < AllLoadingCharactersNumber) {
    // Count 2 means the player and the beach trainer are in; count 3 adds the inside gym. With a
    // total of 3, count 3 does not get here, because the test above has already failed.
    if (LoadedCharacters == 2) SwitchTrainerOn(kInsideGym);
    else if (LoadedCharacters == 3 && LevelOpens(kOutsideGym, PlayerLevel())) SwitchTrainerOn(kOutsideGym);
    return;
  }
  if (ended_) return;
  // Set before either ending runs, so neither can run a second time; OneCharacterLoaded checks it
  // too.
  ended_ = true;
  SzigetStarted* marker = SzigetStarted::instance.get();
  if (marker && marker->isStarted) {
    // The class is written with its namespace because Loading's own StartGame method hides the
    // plain name.
    if (torvaline::StartGame* start = StartGameObject.get()) start->ClickToStartFromWorldMap();
    else Debug::LogError("Loading: no start object; the main screen cannot open");
    return;
  }
  StartGame();
}

void Loading::StartGame() {
  // Later hub loadings of this run find the flag set and skip the cover. Without a marker this
  // ending still runs, but nothing remembers it.
  if (SzigetStarted* marker = SzigetStarted::instance.get()) marker->isStarted = true;
  if (LoadedOnce == 0) engine().settings().SetInt(kLoadedOnceKey, 1);
  if (Slider* bar = LoadingSlider.get()) bar->gameObject().SetActive(false);
  // The start button shows at once but takes no tap until the cover has faded.
  if (Button* start = ButtonStart.get()) start->gameObject().SetActive(true);
  // One colour field serves both tweens in turn: black for the cover while its alpha falls from 1
  // to 0, then white for the start text. The change to white waits for the end of the fade, as an
  // earlier one would turn the cover white.
  color0Alpha = Color::Black();
  auto applyCover = [this](float a) {
    color0Alpha.a = a;
    if (Image* cover = BackroundImage.get()) cover->color = color0Alpha;
  };
  engine().tweens().To(1.0f, 0.0f, kCoverSeconds, applyCover).SetLink(this).OnComplete([this] {
    if (Button* start = ButtonStart.get()) start->interactable = true;
    color0Alpha = Color::White();
    engine()
        .tweens()
        .To(0.0f, 1.0f, kBlinkSeconds,
            [this](float a) {
              color0Alpha.a = a;
              if (Text* t = TextStart.get()) t->color = color0Alpha;
            })
        .SetLoops(-1, LoopType::Yoyo)
        .SetLink(TextStart.get());
  });
  torvaline::StartGame::StartMusic();
}

// ---------------------------------------------------------------- the screen

TemplateRef Loading::MakeTemplate() {
  // SetUp finds the parts by the names given here, so a renamed part must be renamed there too.
  return platform::MakeTemplate("LoadingScreen", [](GameObject& root) {
    RectTransform::Of(root).SetStretch();
    root.AddComponent<torvaline::StartGame>();
    Image* cover = Widgets::FullScreenImage(root, "Cover", Color::Black(), false);
    cover->describe = true;
    Widgets::AddText(root, "TextTitle", "TORVALINE", {0, 250}, {1200, 200}, 120)->SetGradientPreset("Gold");
    // The bar only shows progress: it takes no taps.
    Slider* bar = Widgets::AddSlider(root, "LoadingSlider", {0, -200}, {1000, 40});
    bar->interactable = false;
    if (Image* back = bar->GetComponent<Image>()) back->raycastTarget = false;
    Button* start = Widgets::AddButton(root, "ButtonStart", "", {0, -250}, {520, 120});
    start->interactable = false;
    Text* label = Widgets::AddText(start->gameObject(), "TextStart", "TAP TO START", {0, 0}, {520, 120}, 56);
    // Alpha 0 keeps the text unseen until the blinking begins in StartGame, after the cover has
    // faded.
    label->color = Color{1, 1, 1, 0};
    start->gameObject().SetActive(false);
    Text* version = Widgets::AddText(root, "Version", "", {820, -500}, {240, 60}, 28);
    version->gameObject().AddComponent<Version>();
  });
}

void Loading::SetUp(GameObject& screen) {
  // Read first, because the button's listener below captures this pointer.
  StartGameObject = screen.GetComponent<torvaline::StartGame>();
  if (GameObject* g = screen.FindDeep("Cover")) BackroundImage = g->GetComponent<Image>();
  if (GameObject* g = screen.FindDeep("LoadingSlider")) LoadingSlider = g->GetComponent<Slider>();
  if (GameObject* g = screen.FindDeep("ButtonStart")) {
    ButtonStart = g->GetComponent<Button>();
    if (Button* b = ButtonStart.get()) {
      torvaline::StartGame* start = StartGameObject.get();
      b->onClick.AddListener(start, [start] { start->ClickToStart(); });
    }
  }
  if (GameObject* g = screen.FindDeep("TextStart")) TextStart = g->GetComponent<Text>();
}

}  // namespace torvaline
