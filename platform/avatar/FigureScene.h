#pragma once
// The figures of the live scene: what an avatar looks like as a figure (Figure.h), its stance from
// its animator, which avatars are on screen, and a cache that redraws a figure only when what it
// shows has changed.
//
// Wardrobe pieces are told apart by words in their recipe names: in the "Hair" slot "Afro",
// "Mohawk" and "Bun" (any other recipe is short hair; only a "HairTexture" recipe is a buzz cut);
// in "Pant" "Tanga" (posing trunks) and "Physique" (board shorts), anything else swim shorts; in
// "Underwear" "TankTop", "Stringer", "TShirt", "Compression"; in "Shoe" "FlipFlops" (sandals),
// anything else shoes; any recipe in "Watch". Colours: "Skin", "Hair", "Eyes", "Pant",
// "Underwear", "Shoe", "ShoeSole", "WatchStrap" (the race's defaults where unset).
#include <string>
#include <vector>

#include "platform/avatar/Figure.h"
#include "platform/core/Handle.h"

namespace platform {

class Avatar;
class Engine;
class Texture2D;

FigureLook FigureLookOf(const Avatar& avatar);
// The stance of the state the avatar's animator (on its object) is in; Standing without one.
FigureStance FigureStanceOf(const Avatar& avatar);

struct ShownFigure {
  Handle<Avatar> avatar;
  FigureLook look;
  FigureStance stance = FigureStance::Standing;
  bool operator==(const ShownFigure& o) const { return look == o.look && stance == o.stance; }
};

// At most this many figures stand side by side (the player and two opponents).
constexpr int kMaxShownFigures = 3;
// The avatars a person sees now, left to right on the screen: built, not hidden, active, and
// (when the scene has a main camera) in front of it with some of the body inside its view.
std::vector<ShownFigure> FiguresOnScreen(Engine& engine);

// Paints the figures on screen at the right of a picture of the screen (a shared screenshot),
// side by side, standing on its lower edge; a picture too small for them is left as it is.
void PaintShownFigures(Engine& engine, Texture2D& picture);

// Keeps the last drawing of each place in a line-up and draws again only when its look, stance or
// size changed.
class FigureCache {
 public:
  const FigureImage& Draw(size_t place, const FigureLook& look, FigureStance stance, int heightPixels);
  // Drawings made since the cache was made (each one a real redraw).
  int Redraws() const { return redraws_; }

 private:
  struct Entry {
    FigureLook look;
    FigureStance stance = FigureStance::Standing;
    int height = 0;
    FigureImage image;
  };
  std::vector<Entry> entries_;
  int redraws_ = 0;
};

}  // namespace platform
