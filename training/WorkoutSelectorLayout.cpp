// The workout selector's view, as the hub places it.
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "training/WorkoutSelector.h"

using platform::Button;
using platform::CanvasGroup;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::TemplateRef;
using platform::Vector2;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace {
// Child positions below are offsets inside this view, not screen positions. The backdrop, at {0,
// 0} with the full view size, covers it, so x should stay within ±410 and y within ±450.
constexpr Vector2 kViewCenter{520, -40};
constexpr Vector2 kViewSize{820, 900};
constexpr float kSlotsY = -175;
// Centre to centre: with slots 220 wide this leaves gaps of 40, and the outer edges reach ±370,
// inside the view's half width of 410.
constexpr float kSlotSpacing = 260;
constexpr Vector2 kSlotSize{220, 150};
// One row shared by START (x from -160 to 160), the lock panel (-380 to 140) and UNLOCK (140 to
// 380). START overlaps the lock panel, so the two states must not be shown together.
constexpr float kStartY = -350;
}  // namespace

// Builds the view under the root and stores the parts that change later in the component's
// handles, which the selector's other methods work through. Renaming a handle or dropping an
// assignment here breaks those methods.
TemplateRef WorkoutSelector::MakeTemplate() {
  return platform::MakeTemplate("WorkoutSelector", [](GameObject& root) {
    RectTransform::Of(root).SetStretch();
    WorkoutSelector* s = root.AddComponent<WorkoutSelector>();
    GameObject* view = Widgets::Panel(root, "WorkoutSelectorView", kViewCenter, kViewSize);
    view->AddComponent<CanvasGroup>();
    Widgets::AddImage(*view, "Backdrop", Color{0, 0, 0, 0.45f}, {0, 0}, kViewSize);
    s->WorkoutSelectorObject = view;
    s->WorkoutName = Widgets::AddText(*view, "WorkoutName", "", {0, 380}, {560, 90}, 52);
    s->WorkoutDescription = Widgets::AddText(*view, "WorkoutDescription", "", {0, 280}, {760, 110}, 30);
    // The listener copies s and fn because a click comes long after this builder has returned;
    // capturing them by reference would dangle. The button is returned so that callers can keep
    // its object.
    auto button = [&](const char* name, const char* label, Vector2 at, Vector2 size, auto fn) {
      Button* b = Widgets::AddButton(*view, name, label, at, size);
      b->onClick.AddListener(s, [s, fn] { (s->*fn)(); });
      return b;
    };
    button("ButtonPrev", "PREV", {-340, 380}, {120, 80}, &WorkoutSelector::Prev);
    button("ButtonNext", "NEXT", {340, 380}, {120, 80}, &WorkoutSelector::Next);
    Image* badge = Widgets::AddImage(*view, "ImageNehezseg", Color::White(), {0, 150}, {380, 100});
    s->ImageNehezseg = badge;
    s->TextNehezseg = Widgets::AddText(badge->gameObject(), "TextNehezseg", "EASY", {0, 0}, {360, 90}, 44);
    s->ButtonPrevWeight =
        &button("ButtonPrevWeight", "EASIER", {-300, 150}, {190, 90}, &WorkoutSelector::PrevWeight)->gameObject();
    s->ButtonNextWeight =
        &button("ButtonNextWeight", "HARDER", {300, 150}, {190, 90}, &WorkoutSelector::NextWeight)->gameObject();
    Widgets::AddText(*view, "EnergyLabel", "ENERGY", {-200, 50}, {220, 60}, 34);
    s->TextEnergyMinus = Widgets::AddText(*view, "TextEnergyMinus", "-0", {-200, -10}, {220, 70}, 48);
    Widgets::AddText(*view, "XPLabel", "XP", {200, 50}, {220, 60}, 34);
    s->TextXPplus = Widgets::AddText(*view, "TextXPplus", "+0", {200, -10}, {220, 70}, 48);

    // The three supplement slots: the label reads ADD or REMOVE, the icon shows what is in it.
    for (int i = 0; i < kSlots; ++i) {
      // Centres the row on the middle slot: i = 0, 1, 2 gives x = -260, 0, 260.
      const Vector2 at{kSlotSpacing * static_cast<float>(i - 1), kSlotsY};
      Button* b = Widgets::AddButton(*view, "NutritionSlot" + std::to_string(i + 1), "ADD", at, kSlotSize);
      // The index is copied per slot and counts from 0, while the object names count from 1:
      // NutritionSlot1 calls AddNutrtition(0).
      b->onClick.AddListener(s, [s, i] { s->AddNutrtition(i); });
      // Must be a reference, or the handles would land in a copy. The vector already holds kSlots
      // entries, so the index is in range.
      NutritionWorkoutSeletor& slot = s->NutritionsInWorkoutSeletor[static_cast<size_t>(i)];
      slot.ImageAddRemove = b->gameObject().GetComponent<Image>();
      platform::Text* label = b->gameObject().GetComponentInChildren<platform::Text>(true);
      // Moves the label to the bottom edge to make room for the icon: it takes heights 5 to 55 of
      // the 150, and the icon 55 to 145.
      RectTransform::Of(label->gameObject()).SetAnchored({0.5f, 0}, {0, 30}, {kSlotSize.x, 50});
      label->fontSize = 30;
      slot.TextAddRemove = label;
      Image* icon = Widgets::AddImage(b->gameObject(), "ImageNutrition", Color::White(), {0, 25}, {90, 90});
      icon->describe = true;
      slot.ImageNutrition = icon;
      // Comes last, once the slot's three handles are set.
      slot.SetToDefault();
    }

    GameObject* lock = Widgets::Panel(*view, "ImageLocked", {-120, kStartY}, {520, 130});
    s->TextLevel = Widgets::AddText(*lock, "TextLevel", "LEVEL 1", {-100, 0}, {300, 90}, 44);
    s->TextDiamond = Widgets::AddText(*lock, "TextDiamond", "0", {140, 0}, {140, 90}, 44);
    s->ImageLocked = lock;
    s->ButtonUnlock = &button("ButtonUnlock", "UNLOCK", {260, kStartY}, {240, 110}, &WorkoutSelector::Unlock)->gameObject();
    s->ButtonStart = &button("ButtonStart", "START", {0, kStartY}, {320, 120}, &WorkoutSelector::StartMiniGame)->gameObject();
  });
}

}  // namespace torvaline
