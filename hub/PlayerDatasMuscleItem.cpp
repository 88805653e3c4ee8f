/*
 * Fills one muscle row from the player record and animates its bar. SetMuscleDatas writes the
 * texts, turns the xp into a fraction with SpanFraction and hands it to AnimateBar, whose tween
 * moves tweenFloat and calls ValueChange after each update to bring the slider along. MakeTemplate
 * builds the row and wires the handles that the other methods read.
 */
#include "hub/PlayerDatasMuscleItem.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Widgets.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "progress/LoadSave.h"

using platform::Color;
using platform::Component;
namespace Debug = platform::Debug;
using platform::GameObject;
using platform::Image;
namespace Mathf = platform::Mathf;
using platform::RectTransform;
using platform::Slider;
using platform::TemplateRef;
using platform::Text;
using platform::TextAlignment;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace {
constexpr float kBarSeconds = 2;
}

// The tween holds value by reference, so value has to live as long as owner; a member of owner
// does, and the link ends the tween with it.
void AnimateBar(Component& owner, float& value, float target, std::function<void()> step) {
  owner.engine()
      .tweens()
      .To([&value] { return value; }, [&value](float v) { value = v; }, target, kBarSeconds)
      .SetLink(&owner)
      .OnUpdate(std::move(step));
}

float SpanFraction(int value, int low, int high) {
  if (high <= low) return 1;
  // With low 100 and high 300, a value of 150 gives 50 / 200 = 0.25; values outside the span end
  // at 0 or 1.
  return Mathf::Clamp01(static_cast<float>(value - low) / static_cast<float>(high - low));
}

void PlayerDatasMuscleItem::SetMuscleDatas(int muscle) {
  LoadSave* save = LoadSave::instance.get();
  if (!save) {
    Debug::LogError("PlayerDatasMuscleItem: no progress owner; the row stays empty");
    return;
  }
  const auto& muscles = save->saveData.Muscles;
  if (muscle < 0 || muscle >= static_cast<int>(muscles.size())) {
    Debug::LogError("PlayerDatasMuscleItem: the record has no muscle " + std::to_string(muscle));
    return;
  }
  const MuscleData& m = muscles[static_cast<size_t>(muscle)];
  if (Text* t = TextMuscleName.get()) t->text = m.name;
  // level[0] is the number shown; level[1] and level[2] serve as the lower and upper xp bounds of
  // the bar.
  const std::array<int, 3> level = m.GetLevel(save->MaxXpArray);
  if (Text* t = TextMuscleLevel.get()) t->text = "LEVEL " + std::to_string(level[0]);
  AnimateBar(*this, tweenFloat, SpanFraction(m.xp, level[1], level[2]), [this] { ValueChange(); });
}

void PlayerDatasMuscleItem::ValueChange() {
  Slider* bar = SliderMuscle.get();
  if (!bar) return;
  // A missing image skips only the colour; the bar still moves.
  if (Image* fill = sliderImage.get()) fill->color = Color::Lerp(color1, color2, bar->value());
  bar->SetValue(tweenFloat);
}

TemplateRef PlayerDatasMuscleItem::MakeTemplate() {
  return platform::MakeTemplate("PlayerDatasMuscleItem", [](GameObject& root) {
    RectTransform::Of(root).SetAnchored({0.5f, 0.5f}, {0, 0}, {760, 90});
    PlayerDatasMuscleItem* row = root.AddComponent<PlayerDatasMuscleItem>();
    Text* name = Widgets::AddText(root, "TextMuscleName", "", {-250, 0}, {260, 80}, 34);
    name->alignment = TextAlignment::Left;
    row->TextMuscleName = name;
    row->TextMuscleLevel = Widgets::AddText(root, "TextMuscleLevel", "", {-40, 0}, {180, 80}, 30);
    Slider* bar = Widgets::AddSlider(root, "SliderMuscle", {230, 0}, {300, 30});
    bar->interactable = false;
    row->SliderMuscle = bar;
    row->sliderImage = bar->fillImage;
  });
}

}  // namespace torvaline
