#pragma once
// What the competitions look and sound like, beside their catalogue: each one's pictures, stage
// textures and trophy, the prize pictures, the music of the map and the stadium, the animator of
// the competition screen's background, and the places of the world map's region and pins. One data
// asset at kResourcePath:
//
//   {"awardSprites": ["GFX/HUD/bar_coin", "GFX/HUD/bar_diamond"],
//    "mapMusic": "SFX/Competition/MapMusic", "stadiumMusic": "...", "stadiumSound": "...",
//    "backgroundAnimator": "Animation/CompetitionBackground",
//    "competitions": [{"icon": "GFX/Competitions/Icon0", "background": "GFX/Competitions/Background0",
//                      "backdrop": "GFX/Stadium/Backdrop0", "logo": "GFX/Stadium/Logo0",
//                      "trophy": "GFX/Stadium/Trophy0"}, ...],
//    "region": {"x": -480, "y": 190},
//    "pins": [{"x": -560, "y": 250}, ...]}
//
// Entry n of "competitions" and pin n belong to catalogue competition n (content only appends).
// Pictures and textures are sprite records ("Sprites/<name>"), music clips records under "SFX".
// Map places are pixels on the 1920x1080 map picture, from its centre; the region is the point the
// map zooms in on, and a pin sits there when it is zoomed in three times.
#include <string>
#include <vector>

namespace torvaline {

struct CompetitionPictures {
  std::string icon;        // the competition screen's and the stadium loading screen's icon
  std::string background;  // the stadium loading picture and the weigh-in's wall
  std::string backdrop;    // the stage backdrop's and stage front's texture
  std::string logo;        // the stage logo board's texture
  std::string trophy;      // the trophy the contestants receive

  template <class V>
  void Visit(V& v) {
    v("icon", icon);
    v("background", background);
    v("backdrop", backdrop);
    v("logo", logo);
    v("trophy", trophy);
  }
};

struct MapPoint {
  float x = 0;
  float y = 0;
  template <class V>
  void Visit(V& v) {
    v("x", x);
    v("y", y);
  }
};

struct CompetitionMedia {
  static constexpr const char* kResourcePath = "Menu/Inventory/Items/Competition/CompetitionMedia";
  static constexpr int kAwardSprites = 2;  // 0 coins, 1 diamonds

  std::vector<std::string> awardSprites;
  std::string mapMusic;
  std::string stadiumMusic;
  std::string stadiumSound;
  std::string backgroundAnimator;
  std::vector<CompetitionPictures> competitions;
  MapPoint region;
  std::vector<MapPoint> pins;

  // Entry n, or none for a number outside the list.
  const CompetitionPictures* For(int n) const {
    return n >= 0 && n < static_cast<int>(competitions.size()) ? &competitions[static_cast<size_t>(n)] : nullptr;
  }

  template <class V>
  void Visit(V& v) {
    v("awardSprites", awardSprites);
    v("mapMusic", mapMusic);
    v("stadiumMusic", stadiumMusic);
    v("stadiumSound", stadiumSound);
    v("backgroundAnimator", backgroundAnimator);
    v("competitions", competitions);
    v("region", region);
    v("pins", pins);
  }
};

}  // namespace torvaline
