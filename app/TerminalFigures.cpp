#include "app/TerminalFigures.h"

#include <algorithm>

#include "app/TerminalKeys.h"
#include "platform/scene/Engine.h"

namespace app {

namespace {

// The body keeps at least this many columns beside the panel.
constexpr int kBodyColumns = 56;
constexpr int kPanelGap = 2;
constexpr int kFigureGap = 1;
constexpr int kMaxFigureRows = 20;

}  // namespace

FigurePanel ComposeFigurePanel(const std::vector<platform::ShownFigure>& figures, platform::FigureCache& cache,
                               int width, int height) {
  FigurePanel panel;
  if (width < kFigureTerminalColumns || figures.empty()) return panel;
  const int n = static_cast<int>(figures.size());
  const int room = width - kBodyColumns - kPanelGap - (n - 1) * kFigureGap;
  const int rows = std::min(kMaxFigureRows, height - 2 - static_cast<int>(KeyLegend(width, height).size()));
  // The tallest figure that fits both ways, two pixels a row.
  int pixels = 2 * rows;
  while (pixels > platform::kMinFigureHeight && n * platform::FigureWidthFor(pixels) > room) --pixels;
  if (pixels < platform::kMinFigureHeight || n * platform::FigureWidthFor(pixels) > room) return panel;

  const int figureWidth = platform::FigureWidthFor(pixels);
  panel.width = kPanelGap + n * figureWidth + (n - 1) * kFigureGap;
  const int panelRows = (pixels + 1) / 2;
  panel.plain.assign(static_cast<size_t>(panelRows), std::string(static_cast<size_t>(kPanelGap), ' '));
  panel.cells.assign(static_cast<size_t>(panelRows),
                     platform::FigureCellRow(static_cast<size_t>(kPanelGap), platform::FigureCell{}));
  for (int f = 0; f < n; ++f) {
    const platform::ShownFigure& shown = figures[static_cast<size_t>(f)];
    const platform::FigureImage& image = cache.Draw(static_cast<size_t>(f), shown.look, shown.stance, pixels);
    const std::vector<std::string> plain = platform::FigurePlainLines(image);
    const std::vector<platform::FigureCellRow> cells = platform::FigureColourCells(image, shown.look);
    for (int r = 0; r < panelRows; ++r) {
      std::string& line = panel.plain[static_cast<size_t>(r)];
      platform::FigureCellRow& row = panel.cells[static_cast<size_t>(r)];
      if (f > 0) {
        line += std::string(static_cast<size_t>(kFigureGap), ' ');
        row.insert(row.end(), static_cast<size_t>(kFigureGap), platform::FigureCell{});
      }
      line += plain[static_cast<size_t>(r)];
      row.insert(row.end(), cells[static_cast<size_t>(r)].begin(), cells[static_cast<size_t>(r)].end());
    }
  }
  return panel;
}

const FigurePanel& TerminalFigures::Compose(platform::Engine& engine, int width, int height) {
  std::vector<platform::ShownFigure> figures;
  if (width >= kFigureTerminalColumns) figures = platform::FiguresOnScreen(engine);
  if (figures == shown_ && width == width_ && height == height_) return panel_;
  shown_ = std::move(figures);
  width_ = width;
  height_ = height;
  panel_ = ComposeFigurePanel(shown_, cache_, width, height);
  ++composed_;
  return panel_;
}

void PlaceFigurePanel(std::vector<TerminalLine>& lines, const FigurePanel& panel, int width) {
  if (panel.Empty()) return;
  const int bodyWidth = width - panel.width;
  for (size_t r = 0; r < panel.plain.size(); ++r) {
    const size_t at = static_cast<size_t>(panel.firstLine) + r;
    if (at >= lines.size()) break;
    TerminalLine& line = lines[at];
    int used = 0;
    for (const LineSegment& s : line) used += TextColumns(s.text);
    if (used > bodyWidth) continue;  // a line that is not the body's (a bar): left whole
    // No trailing blanks: a script's output compares line by line.
    const std::string& row = panel.plain[r];
    const size_t end = row.find_last_not_of(' ');
    if (end == std::string::npos) continue;
    line.push_back({std::string(static_cast<size_t>(bodyWidth - used), ' ') + row.substr(0, end + 1), LineStyle::Normal});
  }
}

std::vector<TerminalLine> ComposeBesideFigures(const TerminalView& view, TerminalUiState& ui, const FigurePanel& panel,
                                               int width, int height, bool placePlain) {
  std::vector<TerminalLine> lines = ComposeTerminal(view, ui, width, height, width - panel.width);
  if (placePlain) PlaceFigurePanel(lines, panel, width);
  return lines;
}

}  // namespace app
