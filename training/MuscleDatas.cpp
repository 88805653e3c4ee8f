#include "training/MuscleDatas.h"

#include <cmath>

#include "appearance/AllDNA.h"
#include "appearance/SetCamPos.h"
#include "hub/Hub.h"
#include "platform/avatar/Avatar.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/media/Mesh.h"
#include "platform/media/SkinnedMeshRenderer.h"
#include "platform/media/VirtualCamera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "progress/LoadSave.h"
#include "progress/XpTable.h"
#include "training/EdzesEndScreen.h"

using platform::Color;
namespace Debug = platform::Debug;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::SkinnedMeshRenderer;
using platform::Text;
using platform::Tween;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace {
void SetText(const platform::Handle<Text>& h, const std::string& s) {
  if (Text* t = h.get()) t->text = s;
}
GameObject* PlayerObject() {
  Hub* hub = Hub::Live();
  return hub ? hub->PlayerDCA.get() : nullptr;
}
}  // namespace

// Points into the record's own vector, so it is fetched anew in each step instead of being kept
// across a tween, where a resize of the vector would leave it dangling. Null without a record or
// for a number outside the list.
MuscleData* MuscleDatas::Muscle() const {
  LoadSave* save = LoadSave::instance.get();
  if (!save || muscleNumber < 0 || muscleNumber >= static_cast<int>(save->saveData.Muscles.size())) return nullptr;
  return &save->saveData.Muscles[static_cast<size_t>(muscleNumber)];
}

// Sets the XP range of the level that `xp` falls in. ShowXP and the boundary tests read this
// stored range, not the XP table, so it stays as it is until the next call.
void MuscleDatas::Bounds(int xp) {
  LoadSave* save = LoadSave::instance.get();
  std::array<int, 3> level = MuscleLevelOf(xp, save ? save->MaxXpArray : MakeXpTable());
  minXP_ = level[1];
  maxXP_ = level[2];
}

int MuscleDatas::LevelOf(int xp) const {
  LoadSave* save = LoadSave::instance.get();
  return MuscleLevelOf(xp, save ? save->MaxXpArray : MakeXpTable())[0];
}

// ---------------------------------------------------------------- the flight and the panel

void MuscleDatas::SetCamPosToMuscle(int _muscleNumber) {
  muscleNumber = _muscleNumber;
  gameObject().SetActive(false);
  Hub* hub = Hub::Live();
  GameObject* cam = hub ? hub->ShotVcamEdzesSelector.get() : nullptr;
  if (hub)
    if (GameObject* free = hub->FreeLookCamera.get()) free->SetActive(false);
  if (cam) {
    cam->SetActive(true);
    if (auto* v = cam->GetComponent<platform::VirtualCamera>()) v->lookAt = nullptr;
  }
  SetCamPos* markers = hub ? hub->setCamPos.get() : nullptr;
  GameObject* marker = markers ? markers->MuscleMarker(_muscleNumber) : nullptr;
  if (!cam || !marker) {
    Debug::LogError("MuscleDatas: no camera or marker for muscle " + std::to_string(_muscleNumber) +
                    "; the panel shows where the camera is");
    ShowMuscleData(_muscleNumber);
    return;
  }
  platform::DOMove(*cam, marker->Position(), kCameraSeconds);
  platform::DORotate(*cam, marker->Rotation().EulerAngles(), kCameraSeconds)
      .SetLink(this)
      .OnComplete([this, _muscleNumber] { ShowMuscleData(_muscleNumber); });
}

void MuscleDatas::ShowMuscleData(int _muscleNumber) {
  muscleNumber = _muscleNumber;
  gameObject().SetActive(true);
  // A muscle that cannot be found still goes through Finish, otherwise the chain of panels would
  // stop here.
  if (!Muscle()) {
    Debug::LogError("MuscleDatas: the record has no muscle " + std::to_string(_muscleNumber) + "; skipped");
    Finish();
    return;
  }
  // The start values must be in place before the pulse, since its completion starts the counting
  // from them.
  SetDefaultDatas();
  Tween bar;
  Pulse(&bar);
  bar.OnComplete([this, _muscleNumber] { XPLevelCounter(_muscleNumber); });
}

// Two yoyo loops scale up and back, so each pulse ends at the starting size after 2 x 0.5 = 1
// second. The bar's tween is handed back through `done` so that the caller can hang its next step
// on it.
void MuscleDatas::Pulse(Tween* done) {
  if (Text* level = TextMuscleLevel.get())
    platform::DOScale(level->gameObject(), kLevelPulseScale, kPulseSeconds).SetLoops(2, platform::LoopType::Yoyo);
  // The bar's pulse carries what comes next; without a bar, a timer of the same length does.
  platform::Slider* slider = SliderPercent.get();
  *done = (slider ? platform::DOScale(slider->gameObject(), kBarPulseScale, kPulseSeconds)
                  : engine().tweens().Timer(kPulseSeconds))
              .SetLoops(2, platform::LoopType::Yoyo)
              .SetLink(this);
}

void MuscleDatas::SetDefaultDatas() {
  const MuscleData* m = Muscle();
  if (!m) return;
  xp_ = xpBefore;
  Bounds(xp_);
  xpDefault_ = static_cast<float>(xp_);
  SetText(TextMuscleName, m->name);
  SetText(TextMuscleLevel, std::to_string(LevelOf(xp_)));
  ShowXP();
  LoadBlendShapes(PlayerObject());
}

void MuscleDatas::ShowXP() {
  const float span = static_cast<float>(maxXP_ - minXP_);
  // The share of the present level, not of the total: 120 XP in a range of 100 to 200 gives 20 /
  // 100 = 0.2. An empty range shows a full bar instead of dividing by zero.
  const float value = span > 0 ? (xpDefault_ - static_cast<float>(minXP_)) / span : 1;
  if (platform::Slider* bar = SliderPercent.get()) bar->SetValueWithoutNotify(value);
  // The colour follows the value the slider holds after the write, or the computed one when there
  // is no slider.
  const Color colour = Color::Lerp(color1, color2, SliderPercent ? SliderPercent->value() : value);
  if (Image* fill = SliderPercentImage.get()) fill->color = colour;
  if (Image* handle = SliderHandleImage.get()) handle->color = colour;
  SetText(TextXPPer, platform::Format::F0(xpDefault_) + "/" + std::to_string(maxXP_));
}

void MuscleDatas::LoadBlendShapes(GameObject* obj) { muscleBlendshapeNumber = getBlendShapeNames(obj); }

int MuscleDatas::getBlendShapeNames(GameObject* obj) {
  // The mesh found here is also kept in skinnedMesh, which XPLevelCounter later hands to
  // BlendshapeVillog together with the index.
  SkinnedMeshRenderer* body = obj ? obj->GetComponentInChildren<SkinnedMeshRenderer>(true) : nullptr;
  skinnedMesh = body;
  const MuscleData* m = Muscle();
  auto mesh = body ? body->sharedMesh() : nullptr;
  if (!mesh || !m) return 0;
  const int index = mesh->GetBlendShapeIndex(m->description);
  return index < 0 ? 0 : index;
}

// ---------------------------------------------------------------- counting

void MuscleDatas::CountUp(int to, float seconds, void (MuscleDatas::*then)()) {
  engine()
      .tweens()
      .To([this] { return xpDefault_; }, [this](float v) { xpDefault_ = v; }, static_cast<float>(to), seconds)
      .OnUpdate([this] { ShowXP(); })
      .SetLink(this)
      .OnComplete([this, then] { (this->*then)(); });
}

void MuscleDatas::XPLevelCounter(int _muscleNumber) {
  muscleNumber = _muscleNumber;
  MuscleData* m = Muscle();
  if (!m) {
    Finish();
    return;
  }
  const int x0 = xp_;
  xpDefault_ = static_cast<float>(x0);
  BlendshapeVillog(skinnedMesh.get());
  Bounds(x0);
  if (x0 + plusXP <= maxXP_ || LevelOf(x0) >= kTopLevel) {
    xp_ = x0 + plusXP;
    plusXP = 0;
    CountUp(xp_, kCountSeconds, &MuscleDatas::Finish);
    return;
  }
  // The gain crosses the level's top: count to it (one past it when standing on it already).
  if (x0 == maxXP_) {
    xp_ += 1;
    plusXP -= 1;
  }
  plusXP -= maxXP_ - x0;
  xp_ += maxXP_ - x0;
  Bounds(xp_);
  const int rise = xp_ - x0;
  CountUp(xp_, rise > 1 ? kCountSeconds : kOneXpSeconds, &MuscleDatas::TweenVillan);
}

void MuscleDatas::TweenVillan() {
  if (!Muscle()) {
    Finish();
    return;
  }
  if (xp_ == maxXP_) {
    xp_ += 1;
    plusXP -= 1;
  }
  SetText(TextMuscleLevel, std::to_string(LevelOf(xp_)));
  Tween pulse;
  Pulse(&pulse);
  wait_ = 0;
  engine()
      .tweens()
      .To([this] { return wait_; }, [this](float v) { wait_ = v; }, 1.0f, kFlourishWaitSeconds)
      .SetLink(this)
      .OnComplete([this] {
        if (Muscle() && xp_ != maxXP_) XPLevelCounter(muscleNumber);
        else Finish();
      });
}

void MuscleDatas::BlendshapeVillog(SkinnedMeshRenderer* _skinnedMesh) {
  if (!_skinnedMesh) return;
  const float level = Muscle() ? static_cast<float>(LevelOf(xp_)) : 0;
  platform::Handle<SkinnedMeshRenderer> mesh(_skinnedMesh);
  const int index = muscleBlendshapeNumber;
  flash_ = level;
  engine()
      .tweens()
      .To([this] { return flash_; },
          [this, mesh, index](float v) {
            flash_ = v;
            if (SkinnedMeshRenderer* r = mesh.get()) r->SetBlendShapeWeight(index, v);
          },
          static_cast<float>(kTopLevel), kFlashSeconds)
      .SetLoops(kFlashLoops, platform::LoopType::Yoyo)
      .SetLink(this);
}

void MuscleDatas::Finish() {
  Hub* hub = Hub::Live();
  LoadSave* save = LoadSave::instance.get();
  GameObject* player = PlayerObject();
  if (const MuscleData* m = Muscle()) {
    const int level = m->GetLevel(save ? save->MaxXpArray : MakeXpTable())[0];
    AllDNA* dna = player ? player->GetComponentInChildren<AllDNA>(true) : nullptr;
    if (!dna || !dna->SetDNA(m->dnaName, ShapeValueOf(level)))
      Debug::LogError("MuscleDatas: the shape value \"" + m->dnaName + "\" could not be set; going on");
  }
  if (LastItem) {
    if (platform::Avatar* avatar = player ? player->GetComponentInChildren<platform::Avatar>(true) : nullptr) {
      avatar->MarkChanged(true, true, true);
      avatar->BuildCharacter(true);
    }
    if (save) save->SaveGame();
    else Debug::LogError("MuscleDatas: no progress owner; the muscles' XP is not stored");
    if (hub) {
      if (GameObject* cam = hub->ShotVcamEdzesSelector.get()) cam->SetActive(false);
      hub->Open(Screen::Main);
    }
  } else if (EdzesEndScreen* parent = gameObject().GetComponentInParent<EdzesEndScreen>()) {
    parent->ShowEdzesEndScreen();
  } else {
    Debug::LogError("MuscleDatas: no results screen above the panel; saving and back to the main screen");
    if (save) save->SaveGame();
    if (hub) hub->Open(Screen::Main);
  }
  platform::Destroy(&gameObject());
}

// ---------------------------------------------------------------- template

platform::TemplateRef MuscleDatas::MakeTemplate() {
  return platform::MakeTemplate("MuscleDatas", [](GameObject& root) {
    RectTransform::Of(root).SetAnchored({0.5f, 0.5f}, {-560, -300}, {700, 300});
    MuscleDatas* p = root.AddComponent<MuscleDatas>();
    Widgets::AddImage(root, "Backdrop", Color{0, 0, 0, 0.55f}, {0, 0}, {700, 300});
    p->TextMuscleName = Widgets::AddText(root, "TextMuscleName", "", {-80, 90}, {460, 80}, 52);
    Widgets::AddText(root, "LevelLabel", "LEVEL", {220, 110}, {180, 50}, 30);
    p->TextMuscleLevel = Widgets::AddText(root, "TextMuscleLevel", "1", {220, 55}, {180, 70}, 56);
    platform::Slider* bar = Widgets::AddSlider(root, "SliderPercent", {0, -30}, {600, 44});
    // The bar only displays; its value comes from ShowXP.
    bar->interactable = false;
    p->SliderPercent = bar;
    p->SliderPercentImage = bar->fillImage;
    Image* handle = Widgets::AddImage(bar->gameObject(), "Handle", color1, {300, 0}, {24, 60});
    p->SliderHandleImage = handle;
    // Like the level's "1", this text is a placeholder until SetDefaultDatas writes the real
    // numbers.
    p->TextXPPer = Widgets::AddText(root, "TextXPPer", "0/100", {0, -105}, {600, 70}, 44);
  });
}

}  // namespace torvaline
