#pragma once
// The world map's navigation: the world view with its region button, the zoom onto the region
// and its pins, the competition screen, and the back button that walks back one level at a time
// (competition screen -> region -> world view -> the hub). It also gives the map's OK dialog.
//
// mapWhere (0 world view, 1 region, 2 competition screen) chooses what Back does; it changes only
// when a transition has finished (the region pins have faded in, the overlay is black), so a back
// tap during a transition acts on the state before it.
#include <string>

#include "hub/BlackOverlay.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace platform {
class CanvasGroup;
class Image;
}  // namespace platform

namespace torvaline {

class CompetitionsMapItems;

class MapZoom : public platform::Component {
 public:
  platform::Handle<CompetitionsMapItems> CompetitionsMapItemsObject;
  platform::Handle<platform::GameObject> CanvasTransform;  // where the overlay and the dialogs go
  platform::TemplateRef ImageMenuDarkBackgroundPrefab;
  platform::Handle<platform::Image> ImageMenuDarkBackground;
  platform::TemplateRef PopUpPrefab;
  platform::Handle<platform::CanvasGroup> WorldLocationsCanvasGroup;
  platform::Handle<platform::CanvasGroup> NorthAmericaCanvasGroup;
  platform::Handle<platform::CanvasGroup> GlobeCanvasGroup;  // visible only while zoomed in
  platform::Handle<platform::GameObject> MapImageTransform;
  platform::Handle<platform::GameObject> NorthAmericaTransform;  // no step reads it
  platform::Handle<platform::GameObject> ToImageTransform;       // the zoom target on the map picture
  platform::Handle<platform::GameObject> CompetitionMenu;        // holds the competition screen
  platform::Vector3 OriginalAnchoredPosition;
  float worldLocationShowTime = 0.2f;
  float worldLocationHideTime = 0.2f;
  float zoomInTime = 0.5f;
  int mapWhere = 0;

  static constexpr float kZoom = 3;

  void Start() override;

  // The region button: hides the world view (which then zooms in) and refreshes the pins.
  void World_NorthAmerica();
  void Back();
  // Plays the error sound and shows an OK dialog on the map's canvas.
  void ShowPopUpOk(const std::string& _headerText, const std::string& _descriptionText);

  void HideWorldLocations();
  void ZoomIn();
  void ShowNorthAmericaLocations();
  void ZoomOut();
  void HideNorthAmericaLocations();
  void ShowWorldLocations();
  void BackToMap();
  void BackToBeach();
  void HideCompetitionScreen();
  void GoToMerlegeles();

 private:
  // Stops the zoom still running; its completion does not run.
  void StopZoom();
  platform::Tween zoomMove_, zoomScale_;
  BlackOverlay::FadeGuard fade_;
};

}  // namespace torvaline
