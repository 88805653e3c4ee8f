// The pose screen's template: the carousel along the foot of the screen (the avatar poses above
// it), the share button in the corner, and the training panels with the move strip, the cheer,
// their back control and the two screen halves' gesture handlers.
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnimation.h"
#include "platform/ui/Widgets.h"
#include "progress/ContentCheck.h"
#include "training/MenuShare.h"
#include "training/MoveElement.h"

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::TemplateRef;
using platform::Text;
using platform::Vector2;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace {
constexpr float kStripY = 330;
constexpr Color kStripBackdrop{0, 0, 0, 0.35f};
constexpr Color kLockColor{0, 0, 0, 0.6f};
constexpr Vector2 kArrowSize{130, 110};

// Adds a button whose click listener is registered with the screen as its owner, and returns it so
// that the caller can keep its object or caption.
template <class F>
Button* AddControl(GameObject& parent, const char* name, const std::string& label, Vector2 at, Vector2 size,
                   menuShare* owner, F onClick) {
  Button* b = Widgets::AddButton(parent, name, label, at, size);
  b->onClick.AddListener(owner, onClick);
  return b;
}
}  // namespace

// The builder stores each object it makes straight into the screen's fields, so the screen's
// methods work through those handles and need no search by name.
TemplateRef menuShare::MakeTemplate() {
  return platform::MakeTemplate("menuShare", [](GameObject& root) {
    RectTransform::Of(root).SetStretch();
    menuShare* m = root.AddComponent<menuShare>();

    // The halves come first, under everything: a touch on a control is no gesture.
    for (const char* side : PoseSwipeHandler::kSides)
      PoseSwipeHandler::ScreenHalf(root, side)->AddComponent<PoseSwipeHandler>()->Serve(side, *m);

    GameObject* carousel = root.CreateChild("PoseSelectorObject");
    RectTransform::Of(*carousel).SetStretch();
    m->PoseSelectorObject = carousel;
    // The arrows mirror each other at x -760 and 760. The name between them is 1100 wide and
    // reaches 550, while an arrow's inner edge is at 760 - 65 = 695, which leaves a gap of 145.
    AddControl(*carousel, "ButtonPrevPose", "<", {-760, -300}, kArrowSize, m, [m] { m->PrevPose(); });
    AddControl(*carousel, "ButtonNextPose", ">", {760, -300}, kArrowSize, m, [m] { m->NextPose(); });
    m->PoseNameText = Widgets::AddText(*carousel, "PoseNameText", "", {0, -300}, {1100, 100}, 60);
    Image* lock = Widgets::AddImage(*carousel, "ImageUnlockPose", kLockColor, {0, -180}, {300, 80});
    lock->describe = true;
    Widgets::AddText(lock->gameObject(), "TextLocked", "LOCKED", {0, 0}, {300, 80}, 40);
    m->ImageUnlockPose = &lock->gameObject();
    // Shares its place with ButtonUnlockPose below; SetPose shows one of the two by ownership, or
    // neither when there is no pose.
    m->ButtonStartPose =
        &AddControl(*carousel, "ButtonStartPose", "PRACTISE", {0, -440}, {380, 110}, m, [m] { m->PoseTraining(); })
             ->gameObject();
    Button* unlock = AddControl(*carousel, "ButtonUnlockPose", "UNLOCK", {0, -440}, {420, 110}, m, [m] { m->Unlock(); });
    m->ButtonUnlockPose = &unlock->gameObject();
    // Kept because SetPose replaces this caption with the price, such as UNLOCK FOR 5.
    m->UnlockButtonText = unlock->gameObject().GetComponentInChildren<Text>(true);

    // A child of the root, not of the carousel, so it stays on screen during practice.
    m->ShareButton =
        &AddControl(root, "ShareButton", "SHARE", {820, -470}, {220, 90}, m, [m] { m->ShareScreenshot(); })->gameObject();

    GameObject* panels = root.CreateChild("Panels");
    RectTransform::Of(*panels).SetStretch();
    m->Panels = panels;
    AddControl(*panels, "ButtonBackFromPose", "BACK", {-860, 480}, {180, 90}, m, [m] { m->BackFromPoseTraining(); });
    GameObject* moves = panels->CreateChild("MovesObject");
    RectTransform::Of(*moves).SetStretch();
    m->MovesObject = moves;
    // Takes no touches, so a swipe that starts on the text can still reach the screen halves
    // beneath. The cheer below does the same.
    Widgets::AddText(*moves, "TextRepeat", "REPEAT THE MOVES", {0, 200}, {900, 60}, 36)->raycastTarget = false;
    // CreateStrip is handed Row.tiles, the tiles that the practice rounds work on.
    Image* strip = MoveElement::CreateStrip(*moves, "MovesPanel", {0, kStripY}, kMoveTiles, kStripBackdrop, m->Row.tiles);
    m->MovesPanel = &strip->gameObject();
    Text* cheer = Widgets::AddText(*panels, "CoolText", "", {0, 60}, {1400, 140}, 90);
    cheer->raycastTarget = false;
    cheer->gameObject().AddComponent<platform::TextAnimation>();
    cheer->gameObject().SetActive(false);
    m->CoolText = cheer;
    // The screen opens on the carousel. The tiles need both objects on: PoseTraining switches on
    // Panels, and ShowMoves switches on MovesObject.
    moves->SetActive(false);
    panels->SetActive(false);
  });
}

}  // namespace torvaline
