/*
 * Moves the map between its views with tweens, the next view's fade starting when the last one's
 * ends. Entering the region runs World_NorthAmerica, HideWorldLocations, ZoomIn and
 * ShowNorthAmericaLocations; going back runs ZoomOut, HideNorthAmericaLocations and
 * ShowWorldLocations. The map's move and scale are held in zoomMove_ and zoomScale_ so that a new
 * zoom can stop the old one, while fade_ runs the black overlay used to leave the competition
 * screen or the scene.
 */
#include "career/MapZoom.h"

#include "career/CompetitionDontDestroy.h"
#include "career/CompetitionsMapItems.h"
#include "hub/PopUp.h"
#include "hub/Sounds.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TransformTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "progress/LoadSave.h"
#include "progress/PlayerDontDestroy.h"

using platform::CanvasGroup;
namespace Debug = platform::Debug;
using platform::Destroy;
using platform::DOAnchorPos;
using platform::DOFade;
using platform::DOScale;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Vector2;
using platform::Vector3;

namespace torvaline {

namespace {
// Sets a group's opacity and whether it takes taps, when there is one.
void SetGroup(const platform::Handle<CanvasGroup>& group, float alpha, bool interactable) {
  if (CanvasGroup* g = group.get()) {
    g->alpha = alpha;
    g->interactable = interactable;
  }
}

// The player rig: the nearest object from the progress owner upwards that carries the rig's
// keep-alive marker (else the owner's root), or the marker's object when no owner is alive.
GameObject* PlayerRigObject() {
  if (LoadSave* save = LoadSave::instance.get()) {
    for (GameObject* g = &save->gameObject(); g; g = g->Parent())
      if (g->GetComponent<PlayerDontDestroy>()) return g;
    return save->gameObject().Root();
  }
  PlayerDontDestroy* rig = PlayerDontDestroy::instance.get();
  return rig ? &rig->gameObject() : nullptr;
}
}  // namespace

void MapZoom::Start() {
  mapWhere = 0;
  SetGroup(WorldLocationsCanvasGroup, 0, false);
  SetGroup(NorthAmericaCanvasGroup, 0, false);
  if (CanvasGroup* globe = GlobeCanvasGroup.get()) globe->alpha = 0;
  if (GameObject* menu = CompetitionMenu.get()) menu->SetActive(false);
  if (GameObject* map = MapImageTransform.get()) {
    // Must be read before the first zoom: ZoomOut brings the map back to this position, and a
    // value taken later would be a zoomed one.
    Vector2 p = RectTransform::Of(*map).anchoredPosition;
    OriginalAnchoredPosition = {p.x, p.y, 0};
  }
  ShowWorldLocations();
}

void MapZoom::World_NorthAmerica() {
  Sounds::Play(SoundType::MenuClick);
  HideWorldLocations();
  // The pins are refreshed while their group is still transparent, so the player doesn't see them
  // change. BackToMap does not refresh them itself.
  if (CompetitionsMapItems* pins = CompetitionsMapItemsObject.get()) pins->SetCompetitionsOnMap();
}

void MapZoom::Back() {
  Debug::Log("MapWhere: " + std::to_string(mapWhere));
  switch (mapWhere) {
    case 0: BackToBeach(); break;
    case 1: ZoomOut(); break;
    case 2: BackToMap(); break;
    default: break;
  }
}

void MapZoom::ShowPopUpOk(const std::string& _headerText, const std::string& _descriptionText) {
  PopUp::Open(PopUpPrefab, CanvasTransform.get(), _headerText, _descriptionText, nullptr, SoundType::PopUpError);
}

void MapZoom::HideWorldLocations() {
  CanvasGroup* world = WorldLocationsCanvasGroup.get();
  if (!world) {
    ZoomIn();
    return;
  }
  // Closed before the fade starts, so a second tap on the region button cannot start a second
  // zoom.
  world->interactable = false;
  world->alpha = 1;
  DOFade(*world, 0, worldLocationHideTime).SetLink(this).OnComplete([this] {
    if (CanvasGroup* w = WorldLocationsCanvasGroup.get()) w->gameObject().SetActive(false);
    ZoomIn();
  });
}

void MapZoom::StopZoom() {
  zoomMove_.Kill();
  zoomScale_.Kill();
}

void MapZoom::ZoomIn() {
  StopZoom();
  GameObject* map = MapImageTransform.get();
  GameObject* target = ToImageTransform.get();
  if (map && target) {
    // The offset is multiplied by the zoom because the picture grows with it, and negated to bring
    // the target to where the map's anchor is: a target at (100, -40) sends the map to (-300,
    // 120).
    zoomMove_ = DOAnchorPos(RectTransform::Of(*map), RectTransform::Of(*target).anchoredPosition * -kZoom, zoomInTime)
                    .SetLink(this);
    zoomScale_ = DOScale(*map, Vector3{kZoom, kZoom, kZoom}, zoomInTime).SetLink(this).OnComplete([this] {
      if (CanvasGroup* globe = GlobeCanvasGroup.get()) globe->alpha = 1;
    });
  } else {
    Debug::LogError("MapZoom: no map picture or zoom target; the map does not zoom");
  }
  // Runs alongside the zoom, not after it. With the default times the pins are ready after 0.2 s
  // and the zoom ends after 0.5 s, so Back can already call ZoomOut while the map is still
  // growing.
  ShowNorthAmericaLocations();
}

void MapZoom::ShowNorthAmericaLocations() {
  CanvasGroup* pins = NorthAmericaCanvasGroup.get();
  // Without a pin group mapWhere stays 0, and Back then leads to the hub.
  if (!pins) return;
  pins->alpha = 0;
  DOFade(*pins, 1, worldLocationShowTime).SetLink(this).OnComplete([this] {
    mapWhere = 1;
    if (CanvasGroup* p = NorthAmericaCanvasGroup.get()) p->interactable = true;
  });
}

void MapZoom::ZoomOut() {
  Sounds::Play(SoundType::Back);
  // Stopping the zoom-in also drops its completion, which would otherwise turn the globe on again
  // over a map that is shrinking.
  StopZoom();
  if (CanvasGroup* globe = GlobeCanvasGroup.get()) globe->alpha = 0;
  if (GameObject* map = MapImageTransform.get()) {
    zoomMove_ = DOAnchorPos(RectTransform::Of(*map), {OriginalAnchoredPosition.x, OriginalAnchoredPosition.y},
                            zoomInTime)
                    .SetLink(this);
    zoomScale_ = DOScale(*map, Vector3::One(), zoomInTime).SetLink(this);
  }
  HideNorthAmericaLocations();
}

void MapZoom::HideNorthAmericaLocations() {
  CanvasGroup* pins = NorthAmericaCanvasGroup.get();
  if (!pins) {
    ShowWorldLocations();
    return;
  }
  // The pins take no tap while they fade away: a competition opened now would leave the screen
  // open over a map that has already gone back to the world view.
  pins->interactable = false;
  pins->alpha = 1;
  // The world view starts only once the pins are gone: with the default times, 0.2 s out and 0.2 s
  // in, mapWhere turns from 1 to 0 about 0.4 s after the back tap.
  DOFade(*pins, 0, worldLocationHideTime).SetLink(this).OnComplete([this] { ShowWorldLocations(); });
}

void MapZoom::ShowWorldLocations() {
  if (CanvasGroup* pins = NorthAmericaCanvasGroup.get()) pins->interactable = false;
  CanvasGroup* world = WorldLocationsCanvasGroup.get();
  if (!world) {
    mapWhere = 0;
    return;
  }
  world->alpha = 0;
  DOFade(*world, 1, worldLocationShowTime).SetLink(this).OnComplete([this] {
    mapWhere = 0;
    if (CanvasGroup* w = WorldLocationsCanvasGroup.get()) {
      // HideWorldLocations switched this object off, so restoring the opacity alone would not
      // bring the region button back.
      w->gameObject().SetActive(true);
      w->interactable = true;
    }
  });
}

void MapZoom::BackToMap() {
  // The menu is closed and mapWhere changed inside the callback, before the overlay fades out, so
  // the swap stays hidden. A refused fade changes nothing and plays no sound.
  if (!fade_.Run("Back to the map", this, ImageMenuDarkBackgroundPrefab, CanvasTransform.get(), &ImageMenuDarkBackground,
                 [this] {
                   mapWhere = 1;
                   if (GameObject* menu = CompetitionMenu.get()) menu->SetActive(false);
                   BlackOverlay::FadeOutAndDestroy(ImageMenuDarkBackground.get());
                 }))
    return;
  Sounds::Play(SoundType::Back);
}

void MapZoom::BackToBeach() {
  // This check has to come first: if the fade is refused the map stays, and it still needs the rig
  // and the carrier destroyed below.
  if (!fade_.FadeToScene("Sziget", this, ImageMenuDarkBackgroundPrefab, CanvasTransform.get(), &ImageMenuDarkBackground))
    return;
  Sounds::Play(SoundType::Back);
  // At once, before the hub loads: the hub builds a new rig that reads the record afresh, and the
  // carrier belongs to this visit of the map only.
  if (GameObject* rig = PlayerRigObject()) Destroy(rig);
  if (CompetitionDontDestroy* carrier = CompetitionDontDestroy::instance.get()) Destroy(&carrier->gameObject());
}

void MapZoom::HideCompetitionScreen() {
  if (GameObject* menu = CompetitionMenu.get()) menu->SetActive(false);
}

void MapZoom::GoToMerlegeles() {
  fade_.FadeToScene("Merlegeles", this, ImageMenuDarkBackgroundPrefab, CanvasTransform.get(), &ImageMenuDarkBackground);
}

}  // namespace torvaline
