#pragma once
// The athletes beside the screen's blocks on a wide terminal: the avatars the camera sees
// (platform/avatar/FigureScene.h) drawn side by side in a panel at the right of the body lines.
// Narrower terminals, and screens without a body, keep the plain layout: the panel takes no
// column from them. The panel never changes what is numbered, only how wide the body's lines run.
#include <string>
#include <vector>

#include "app/TerminalLayout.h"
#include "platform/avatar/FigureScene.h"
#include "platform/avatar/FigureText.h"

namespace platform {
class Engine;
}

namespace app {

// The narrowest terminal that shows the figures.
constexpr int kFigureTerminalColumns = 100;

struct FigurePanel {
  int width = 0;      // columns the panel takes at the right, its gap included; 0 without one
  int firstLine = 1;  // the terminal line of its first row (under the header)
  std::vector<std::string> plain;                   // rows of plain characters
  std::vector<platform::FigureCellRow> cells;       // the same rows as coloured half blocks
  bool Empty() const { return width == 0; }
};

class TerminalFigures {
 public:
  // The panel for a terminal of this size now; figures are drawn again only when what they show
  // changed.
  const FigurePanel& Compose(platform::Engine& engine, int width, int height);
  int Redraws() const { return cache_.Redraws(); }
  // How many times the panel Compose returns was made anew.
  int Composed() const { return composed_; }

 private:
  platform::FigureCache cache_;
  std::vector<platform::ShownFigure> shown_;
  int width_ = 0, height_ = 0;
  int composed_ = 0;
  FigurePanel panel_;
};

// The panel for these figures on a terminal of this size (empty when it is too narrow or there
// are none).
FigurePanel ComposeFigurePanel(const std::vector<platform::ShownFigure>& figures, platform::FigureCache& cache,
                               int width, int height);

// Puts the panel's plain rows at the right of composed lines (each line padded to the body's
// width first).
void PlaceFigurePanel(std::vector<TerminalLine>& lines, const FigurePanel& panel, int width);

// The terminal's lines with the panel beside the body: the body's lines stop short of it, and
// with `placePlain` its plain rows end them (a terminal without colours, a script's `view`).
std::vector<TerminalLine> ComposeBesideFigures(const TerminalView& view, TerminalUiState& ui, const FigurePanel& panel,
                                               int width, int height, bool placePlain);

}  // namespace app
