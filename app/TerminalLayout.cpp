#include "app/TerminalLayout.h"

#include <algorithm>
#include <cmath>

#include "app/TerminalKeys.h"
#include "platform/core/Format.h"
#include "platform/core/Application.h"

namespace app {

namespace {

using platform::ScreenItem;
using platform::ScreenItemKind;

// Texts whose centre is this high up the screen belong to the header (title bars, HUD counters).
constexpr float kHeaderBand = 0.88f * platform::Application::kReferenceHeight;
// Items whose centres are this close in height share a terminal line.
constexpr float kSameLine = 45;
constexpr int kBarCells = 10;
constexpr const char* kColumnGap = "   ";

std::string Bar(float fraction) {
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  int full = static_cast<int>(std::lround(fraction * kBarCells));
  return "[" + std::string(static_cast<size_t>(full), '#') + std::string(static_cast<size_t>(kBarCells - full), '-') + "]";
}

std::string SpriteFileName(const std::string& sprite) {
  size_t slash = sprite.rfind('/');
  return slash == std::string::npos ? sprite : sprite.substr(slash + 1);
}

std::string Number(int controlIndex) { return controlIndex < 0 ? "[-]" : "[" + std::to_string(controlIndex + 1) + "]"; }

std::string ItemText(const ScreenItem& i, int controlIndex) {
  switch (i.kind) {
    case ScreenItemKind::Text: return i.label;
    case ScreenItemKind::Image: {
      // A picture reads as its file name ("<MoveLeftUp>"); a filled bar also names its picture,
      // which may stand for its colour ("TimerImage [###-------] <CountdownGreen>").
      std::string picture = i.sprite.empty() ? "" : "<" + SpriteFileName(i.sprite) + ">";
      if (i.filled) return i.label + " " + Bar(i.fillAmount) + (picture.empty() ? "" : " " + picture);
      return picture.empty() ? "<" + i.label + ">" : picture;
    }
    case ScreenItemKind::Button: {
      std::string s = Number(controlIndex) + " " + i.label;
      if (!i.details.empty()) {
        s += " (";
        for (size_t d = 0; d < i.details.size(); ++d) s += (d ? ", " : "") + i.details[d];
        s += ")";
      }
      return s;
    }
    case ScreenItemKind::Toggle: return Number(controlIndex) + (i.isOn ? " [x] " : " [ ] ") + i.label;
    case ScreenItemKind::Slider: {
      float span = i.maxValue - i.minValue;
      float t = span > 0 ? (i.value - i.minValue) / span : 0;
      return Number(controlIndex) + " " + i.label + " " + Bar(t) + " " + platform::Format::General(i.value);
    }
    case ScreenItemKind::InputField:
      return Number(controlIndex) + " " + i.label + ": [" + i.text + (i.focused ? "_" : "") + "]";
  }
  return i.label;
}

struct Placed {
  const ScreenItem* item;
  bool upper;  // in a dialog layer or above
};

// Reading order: top to bottom, then left to right, with items of one height on one line.
std::vector<std::vector<const ScreenItem*>> ReadingRows(std::vector<const ScreenItem*> items) {
  std::stable_sort(items.begin(), items.end(),
                   [](const ScreenItem* a, const ScreenItem* b) { return a->center.y > b->center.y; });
  std::vector<std::vector<const ScreenItem*>> rows;
  float rowY = 0;
  for (const ScreenItem* i : items) {
    if (rows.empty() || rowY - i->center.y > kSameLine) {
      rows.emplace_back();
      rowY = i->center.y;
    }
    rows.back().push_back(i);
  }
  for (auto& r : rows)
    std::stable_sort(r.begin(), r.end(), [](const ScreenItem* a, const ScreenItem* b) { return a->center.x < b->center.x; });
  return rows;
}

void AddRows(TerminalView& view, const std::vector<const ScreenItem*>& items, LineStyle style) {
  for (const auto& row : ReadingRows(items)) {
    TerminalView::Row r;
    for (const ScreenItem* i : row) {
      int index = -1;
      if (i->IsControl() && i->pressable) {
        index = static_cast<int>(view.controls.size());
        TerminalControl c;
        c.kind = i->kind;
        c.tapName = i->TapName();
        c.label = i->label;
        c.center = i->center;
        c.rect = i->rect;
        c.value = i->value;
        c.minValue = i->minValue;
        c.maxValue = i->maxValue;
        c.focused = i->focused;
        if (c.focused) view.focusedField = index;
        view.controls.push_back(std::move(c));
      }
      const bool dim = i->IsControl() && !i->pressable;
      r.segments.push_back({ItemText(*i, index), dim ? LineStyle::Dim : style});
      r.controls.push_back(index);
    }
    view.rows.push_back(std::move(r));
  }
}

size_t CharBytes(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;  // a stray byte counts as one column
}

void Append(TerminalLine& line, int& used, int width, const std::string& text, LineStyle style) {
  if (used >= width) return;
  std::string cut = CutToColumns(text, width - used);
  used += TextColumns(cut);
  line.push_back({std::move(cut), style});
}

TerminalLine Single(const std::string& text, LineStyle style, int width) {
  TerminalLine l;
  int used = 0;
  Append(l, used, width, text, style);
  return l;
}

}  // namespace

int TextColumns(const std::string& s) {
  int n = 0;
  for (size_t i = 0; i < s.size(); i += CharBytes(static_cast<unsigned char>(s[i]))) ++n;
  return n;
}

std::string CutToColumns(const std::string& s, int columns) {
  size_t i = 0;
  for (int n = 0; i < s.size() && n < columns; ++n) i += CharBytes(static_cast<unsigned char>(s[i]));
  return s.substr(0, std::min(i, s.size()));
}

TerminalView BuildTerminalView(const platform::ScreenModel& model, const std::string& sceneName) {
  TerminalView view;
  int dialogLayer = -1;
  for (size_t l = 0; l < model.layers.size(); ++l)
    for (const ScreenItem& i : model.layers[l].items)
      if (i.blocker) dialogLayer = static_cast<int>(l);
  view.dialog = dialogLayer >= 0;

  std::vector<const ScreenItem*> upper, lower;
  std::string header = sceneName;
  for (size_t l = 0; l < model.layers.size(); ++l)
    for (const ScreenItem& i : model.layers[l].items) {
      if (i.blocker || !i.visible) continue;
      const bool isUpper = view.dialog && static_cast<int>(l) >= dialogLayer;
      if (!isUpper && i.kind == ScreenItemKind::Text && i.center.y >= kHeaderBand) {
        header += (header.empty() ? "" : " | ") + i.label;
        continue;
      }
      (isUpper ? upper : lower).push_back(&i);
    }
  view.header = header;
  AddRows(view, upper, LineStyle::Emphasis);
  if (view.dialog && !lower.empty()) {
    TerminalView::Row sep;
    sep.segments.push_back({"-- under the dialog --", LineStyle::Dim});
    sep.controls.push_back(-1);
    view.rows.push_back(std::move(sep));
  }
  AddRows(view, lower, view.dialog ? LineStyle::Dim : LineStyle::Normal);
  return view;
}

std::vector<TerminalLine> ComposeTerminal(const TerminalView& view, TerminalUiState& ui, int width, int height) {
  std::vector<TerminalLine> out;
  width = std::max(width, 0);
  if (height <= 0) return out;
  if (ui.selected >= static_cast<int>(view.controls.size())) ui.selected = -1;

  // Body lines: each row wrapped to the width at segment boundaries.
  std::vector<TerminalLine> body;
  int selectedLine = -1;
  for (const TerminalView::Row& row : view.rows) {
    TerminalLine line;
    int used = 0;
    for (size_t s = 0; s < row.segments.size(); ++s) {
      const LineSegment& seg = row.segments[s];
      const int cols = TextColumns(seg.text);
      const int gap = line.empty() ? 0 : TextColumns(kColumnGap);
      if (!line.empty() && used + gap + cols > width) {
        body.push_back(std::move(line));
        line.clear();
        used = 0;
      }
      if (!line.empty()) Append(line, used, width, kColumnGap, LineStyle::Normal);
      const bool selected = row.controls[s] >= 0 && row.controls[s] == ui.selected;
      if (selected) selectedLine = static_cast<int>(body.size());
      Append(line, used, width, seg.text, selected ? LineStyle::Selected : seg.style);
    }
    body.push_back(std::move(line));
  }

  out.push_back(Single(view.header, LineStyle::Header, width));
  const int bodyHeight = height - 3;
  if (bodyHeight > 0) {
    const int total = static_cast<int>(body.size());
    const bool scrolls = total > bodyHeight;
    // With a scrolling body the first and last lines say there is more.
    const int window = scrolls ? std::max(1, bodyHeight - 2) : bodyHeight;
    if (selectedLine >= 0) {
      if (selectedLine < ui.scroll) ui.scroll = selectedLine;
      if (selectedLine >= ui.scroll + window) ui.scroll = selectedLine - window + 1;
    }
    ui.scroll = std::clamp(ui.scroll, 0, std::max(0, total - window));
    if (scrolls && bodyHeight >= 3)
      out.push_back(Single(ui.scroll > 0 ? "-- more above (PgUp) --" : "", LineStyle::Dim, width));
    for (int i = 0; i < window; ++i) {
      int at = ui.scroll + i;
      out.push_back(at < total ? body[static_cast<size_t>(at)] : TerminalLine{});
    }
    if (scrolls && bodyHeight >= 3)
      out.push_back(Single(ui.scroll + window < total ? "-- more below (PgDn) --" : "", LineStyle::Dim, width));
  }
  if (height >= 3) out.push_back(Single(ui.status, LineStyle::Status, width));
  if (height >= 2) out.push_back(Single(KeyLegend(width), LineStyle::Legend, width));
  out.resize(static_cast<size_t>(height));
  return out;
}

std::string LinesToText(const std::vector<TerminalLine>& lines) {
  std::string s;
  for (const TerminalLine& l : lines) {
    for (const LineSegment& seg : l) s += seg.text;
    s += '\n';
  }
  return s;
}

}  // namespace app
