#include "app/TerminalLayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>

#include "app/PlayerText.h"
#include "app/PlayerWords.h"
#include "app/TerminalKeys.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"

namespace app {

namespace {

using platform::GameObject;
using platform::ScreenItem;
using platform::ScreenItemKind;

constexpr const char* kTitle = "Torvaline";
// Texts whose centre is this high up the screen belong to the header (title bars, HUD counters).
constexpr float kHeaderBand = 0.88f * platform::Application::kReferenceHeight;
// The heads-up display's canvas; its texts along the top are the page's title line.
constexpr const char* kHudCanvas = "HUD";
// A text this long without a number, along the top, is a title.
constexpr int kTitleColumns = 3;
// Items whose centres are this close in height share a terminal line.
constexpr float kSameLine = 45;
constexpr int kBarCells = 10;
// A slider over a span this wide shows its value beside the bar (a weight, a count).
constexpr float kValueSpan = 10;
constexpr const char* kColumnGap = "   ";
// A text this short, this close above a picture, is the picture's label.
constexpr int kTileLabelColumns = 4;
constexpr float kTileReach = 120;
// A word this short after a number is its unit.
constexpr int kUnitColumns = 3;
// A label this close above a number names it.
constexpr float kColumnReach = 110;
// A picture this close beside a number is what it counts.
constexpr float kBesideReach = 300;
constexpr const char* kCovered = "-- covered --";
constexpr const char* kMoreAbove = "-- more above (PgUp) --";
constexpr const char* kMoreBelow = "-- more below (PgDn) --";

std::string Bar(float fraction) {
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  int full = static_cast<int>(std::lround(fraction * kBarCells));
  return "[" + std::string(static_cast<size_t>(full), '#') + std::string(static_cast<size_t>(kBarCells - full), '-') + "]";
}

std::string Number(int number) { return number == ControlNumbers::kNone ? "[-]" : "[" + std::to_string(number) + "]"; }

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// A control's pictures a player must see: the described images it owns, switched on. Their
// opacity is not asked, so a flashing marker stays in place and the line never moves.
struct Pictures {
  std::string own;                  // the picture on the control itself (a head icon's sprite)
  std::vector<std::string> badges;  // markers on it, in player words
};

Pictures PicturesOf(const ScreenItem& control) {
  Pictures p;
  if (!control.sprite.empty()) p.own = PlayerText::Words(control.sprite);
  for (const std::string& picture : control.pictures) {
    const std::string word = PlayerText::Words(picture);
    if (word.empty()) continue;  // decoration
    bool said = SameIgnoringCase(word, control.label);
    for (const std::string& d : control.details) said = said || SameIgnoringCase(word, d);
    if (!said && std::find(p.badges.begin(), p.badges.end(), word) == p.badges.end()) p.badges.push_back(word);
  }
  return p;
}

// A control's label in player words: its text (a name the content shows as text, such as a clothes
// tab's slot, in the table's words), else its picture, else its object's name.
std::string ControlLabel(const ScreenItem& i, const Pictures& pictures) {
  if (i.label != i.name) {
    const std::optional<std::string_view> word = PlayerWords::Of(i.label);
    return word && !word->empty() ? std::string(*word) : i.label;
  }
  return pictures.own.empty() ? PlayerText::Words(i.name) : pictures.own;
}

// A text as a player reads it: a number says what it counts ("time 24 s", "XP 36").
std::string TextLabel(const ScreenItem& i) {
  if (!PlayerText::IsCounterText(i.label)) return i.label;
  const std::string meaning = PlayerText::CounterMeaning(i.name);
  return meaning.empty() ? i.label : meaning + " " + i.label + PlayerText::CounterUnit(i.name);
}

// A plain label left of a counter that already says what it counts ("XP" before "XP 36").
bool SaysTheSameAs(const ScreenItem& label, const ScreenItem& counter) {
  return label.kind == ScreenItemKind::Text && counter.kind == ScreenItemKind::Text &&
         PlayerText::IsCounterText(counter.label) && !PlayerText::CounterMeaning(counter.name).empty() &&
         SameIgnoringCase(label.label, PlayerText::CounterMeaning(counter.name));
}

std::string SliderText(const ScreenItem& i, const std::string& label) {
  const float span = i.maxValue - i.minValue;
  std::string s = label + " " + Bar(span > 0 ? (i.value - i.minValue) / span : 0);
  if (span >= kValueSpan) s += " " + platform::Format::F0(i.value);
  return s;
}

std::string ControlText(const ScreenItem& i, int number, const std::string& label, const Pictures& pictures) {
  std::string s;
  switch (i.kind) {
    case ScreenItemKind::Button: s = Number(number) + " " + label; break;
    case ScreenItemKind::Toggle: s = Number(number) + (i.isOn ? " [x] " : " [ ] ") + label; break;
    case ScreenItemKind::Slider:
      // A slider no one can move is a gauge: no number.
      s = (i.interactable ? Number(number) + " " : "") + SliderText(i, label);
      break;
    case ScreenItemKind::InputField:
      s = Number(number) + " " + label + ": [" + i.text + (i.focused ? "_" : "") + "]";
      break;
    default: s = label; break;
  }
  std::vector<std::string> notes = i.details;
  notes.insert(notes.end(), pictures.badges.begin(), pictures.badges.end());
  // A card of numbers and what they count reads as a sentence after its number.
  if (notes.size() > 1)
    if (const std::optional<std::string> card = PlayerText::Card(label, notes)) {
      const size_t at = s.rfind(label);
      return at == std::string::npos ? s + " " + *card : s.substr(0, at) + *card;
    }
  if (!notes.empty()) {
    s += " (";
    for (size_t d = 0; d < notes.size(); ++d) s += (d ? ", " : "") + notes[d];
    s += ")";
  }
  return s;
}

// The picture as a player reads it ("<left up>" for a move tile); "" for one that is only a patch
// of colour. A filled bar also names its picture, which may stand for its colour
// ("timer [###-------] <countdown green>").
std::string ImageText(const ScreenItem& i) {
  const std::string word = i.sprite.empty() ? "" : PlayerText::Words(i.sprite);
  const std::string picture = word.empty() ? "" : "<" + word + ">";
  if (i.filled) return PlayerText::Words(i.label) + " " + Bar(i.fillAmount) + (picture.empty() ? "" : " " + picture);
  return picture;
}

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

void AddPlainRow(TerminalView& view, std::string text, LineStyle style) {
  TerminalView::Row r;
  r.segments.push_back({std::move(text), style});
  r.controls.push_back(-1);
  view.rows.push_back(std::move(r));
}

// A short label just above a picture tile (a workout's "x2" on its bonus tile) belongs to the tile.
const ScreenItem* TileOf(const ScreenItem& text, const std::vector<const ScreenItem*>& items) {
  if (text.kind != ScreenItemKind::Text || PlayerText::IsCounterText(text.label) || TextColumns(text.label) > kTileLabelColumns)
    return nullptr;
  for (const ScreenItem* i : items)
    if (i->kind == ScreenItemKind::Image && !i->sprite.empty() && !i->filled &&
        std::fabs(i->center.x - text.center.x) <= kTileReach && text.center.y > i->center.y &&
        text.center.y - i->center.y <= kTileReach)
      return i;
  return nullptr;
}

// A number no name says the meaning of ("0", "+150").
bool BareCounter(const ScreenItem& i) {
  return i.kind == ScreenItemKind::Text && PlayerText::IsCounterText(i.label) && PlayerText::CounterMeaning(i.name).empty();
}

// The thing a picture counts when it stands by a number (the coin beside "+150"), "" for none.
std::string CountedBy(const ScreenItem& i) {
  if (i.kind != ScreenItemKind::Image || i.sprite.empty() || i.filled) return "";
  const std::string word = PlayerText::Words(i.sprite);
  return word == "coins" || word == "diamonds" || word == "energy" ? word : "";
}

// A unit after a number ("KG" after "61.0").
bool IsUnit(const ScreenItem& i) {
  return i.kind == ScreenItemKind::Text && TextColumns(i.label) <= kUnitColumns &&
         std::all_of(i.label.begin(), i.label.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// The label right above a bare number (a contestant's name over his points), none when none or
// when a picture beside the number says what it counts (a prize's diamond).
const ScreenItem* ColumnLabelOf(const ScreenItem& number, const std::vector<const ScreenItem*>& items) {
  for (const ScreenItem* i : items)
    if (!CountedBy(*i).empty() && std::fabs(i->center.y - number.center.y) <= kSameLine &&
        std::fabs(i->center.x - number.center.x) <= kBesideReach)
      return nullptr;
  const ScreenItem* best = nullptr;
  for (const ScreenItem* i : items)
    if (i->kind == ScreenItemKind::Text && !PlayerText::IsCounterText(i->label) &&
        std::fabs(i->center.x - number.center.x) <= kColumnReach && i->center.y > number.center.y &&
        i->center.y - number.center.y <= kColumnReach && (!best || i->center.y < best->center.y))
      best = i;
  return best;
}

void AddBlock(TerminalView& view, ControlNumbers& numbers, const std::vector<const ScreenItem*>& items,
              LineStyle style, bool top) {
  int bestClose = -1;
  std::vector<std::pair<const ScreenItem*, std::string>> tileLabels;
  std::vector<std::pair<const ScreenItem*, const ScreenItem*>> columns;  // a label and the number under it
  std::vector<const ScreenItem*> shown;
  for (const ScreenItem* i : items) {
    if (const ScreenItem* tile = TileOf(*i, items)) tileLabels.push_back({tile, i->label});
    else if (const ScreenItem* label = BareCounter(*i) ? ColumnLabelOf(*i, items) : nullptr) columns.push_back({label, i});
    else shown.push_back(i);
  }
  for (const auto& row : ReadingRows(shown)) {
    TerminalView::Row r;
    for (size_t at = 0; at < row.size(); ++at) {
      const ScreenItem* i = row[at];
      const ScreenItem* next = at + 1 < row.size() ? row[at + 1] : nullptr;
      if (next && SaysTheSameAs(*i, *next)) continue;
      // A counter that says what its neighbour says ("level 3" beside "LEVEL 3").
      if (next && i->kind == ScreenItemKind::Text && next->kind == ScreenItemKind::Text && SameIgnoringCase(TextLabel(*i), next->label))
        continue;
      // A picture of what the next counter already names ("<coins>" before "coins 12").
      if (next && !CountedBy(*i).empty() && next->kind == ScreenItemKind::Text &&
          PlayerText::IsCounterText(next->label) && PlayerText::CounterMeaning(next->name) == CountedBy(*i))
        continue;
      // A number and what it counts read as one: "61.0 KG", "+150 coins".
      std::string joined;
      if (next && BareCounter(*i) && IsUnit(*next)) joined = i->label + " " + next->label;
      else if (next && BareCounter(*i) && !CountedBy(*next).empty()) joined = i->label + " " + CountedBy(*next);
      else if (next && !CountedBy(*i).empty() && BareCounter(*next)) joined = next->label + " " + CountedBy(*i);
      if (!joined.empty()) {
        r.segments.push_back({platform::Format::ControlsEscaped(joined), style});
        r.controls.push_back(-1);
        ++at;
        continue;
      }
      std::string text;
      int index = -1;
      if (i->IsControl()) {
        const Pictures pictures = PicturesOf(*i);
        const std::string label = ControlLabel(*i, pictures);
        const int number = numbers.NumberOf(i->object, i->pressable);
        if (!i->pressable && number != ControlNumbers::kNone) view.resting.push_back({number, label, i->whyNot});
        if (i->pressable) {
          index = static_cast<int>(view.controls.size());
          TerminalControl c;
          c.number = number;
          c.kind = i->kind;
          c.tapName = i->TapName();
          c.label = label;
          c.center = i->center;
          c.rect = i->rect;
          c.value = i->value;
          c.minValue = i->minValue;
          c.maxValue = i->maxValue;
          c.focused = i->focused;
          if (c.focused) view.focusedField = index;
          const int rank = PlayerText::CloseRank(i->label);
          if (top && rank >= 0 && (bestClose < 0 || rank < bestClose)) {
            bestClose = rank;
            view.closeControl = index;
          }
          view.controls.push_back(std::move(c));
        }
        text = ControlText(*i, i->pressable ? number : ControlNumbers::kNone, label, pictures);
      } else {
        text = i->kind == ScreenItemKind::Text ? TextLabel(*i) : ImageText(*i);
        for (const auto& [tile, label] : tileLabels)
          if (tile == i) text += (text.empty() ? "" : " ") + label;
        for (const auto& [label, number] : columns)
          if (label == i) text += " " + number->label;
      }
      if (text.empty()) continue;
      // Texts may come from a stored name: nothing in them may drive the terminal.
      text = platform::Format::ControlsEscaped(text);
      const bool dim = i->IsControl() && !i->pressable && style != LineStyle::Dim;
      r.segments.push_back({std::move(text), dim ? LineStyle::Dim : style});
      r.controls.push_back(index);
    }
    if (!r.segments.empty()) view.rows.push_back(std::move(r));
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

// Body lines: each row wrapped to the width at segment boundaries; a segment wider than the
// terminal is cut.
std::vector<TerminalLine> BodyLines(const TerminalView& view, const TerminalUiState& ui, int width, int& selectedLine) {
  std::vector<TerminalLine> body;
  selectedLine = -1;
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
      const LineStyle style = selected ? LineStyle::Selected : seg.style;
      // A text wider than the terminal (a dialog's message, a talk) goes on over the next lines.
      std::vector<std::string> pieces = cols > width ? WrapToColumns(seg.text, width) : std::vector<std::string>{seg.text};
      for (size_t p = 0; p + 1 < pieces.size(); ++p) {
        Append(line, used, width, pieces[p], style);
        body.push_back(std::move(line));
        line.clear();
        used = 0;
      }
      Append(line, used, width, pieces.back(), style);
    }
    body.push_back(std::move(line));
  }
  return body;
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

std::vector<std::string> WrapToColumns(const std::string& text, int width) {
  std::vector<std::string> lines;
  if (width <= 0) return {text};
  std::string rest = text;
  while (TextColumns(rest) > width) {
    std::string head = CutToColumns(rest, width);
    // Break after the last space that fits, unless the line would be mostly empty.
    const size_t space = head.rfind(' ');
    if (space != std::string::npos && TextColumns(head.substr(0, space)) * 2 >= width) head.resize(space + 1);
    rest.erase(0, head.size());
    rest.erase(0, rest.find_first_not_of(' ') == std::string::npos ? rest.size() : rest.find_first_not_of(' '));
    while (!head.empty() && head.back() == ' ') head.pop_back();
    lines.push_back(std::move(head));
  }
  if (!rest.empty() || lines.empty()) lines.push_back(rest);
  return lines;
}

int TerminalView::IndexOfNumber(int number) const {
  for (size_t i = 0; i < controls.size(); ++i)
    if (controls[i].number == number && number != ControlNumbers::kNone) return static_cast<int>(i);
  return -1;
}

TerminalView BuildTerminalView(const platform::ScreenModel& model) {
  ControlNumbers fresh;
  return BuildTerminalView(model, fresh, 0);
}

TerminalView BuildTerminalView(const platform::ScreenModel& model, ControlNumbers& numbers, double now) {
  // Blocks in draw order: each blocker starts one over everything drawn before it.
  std::vector<std::vector<const ScreenItem*>> blocks(1);
  platform::Handle<GameObject> topBlocker;
  int pressable = 0;
  std::vector<const ScreenItem*> onHud;
  for (const platform::ScreenLayer& layer : model.layers)
    for (const ScreenItem& i : layer.items) {
      if (layer.canvas.find(kHudCanvas) != std::string::npos) onHud.push_back(&i);
      if (i.IsControl() && i.pressable) ++pressable;
      if (i.blocker) {
        blocks.emplace_back();
        topBlocker = i.object;
      } else if (i.visible && !(i.kind == ScreenItemKind::Image && i.ofControl)) {
        blocks.back().push_back(&i);
      }
    }
  const size_t top = blocks.size() - 1;
  numbers.Begin(topBlocker, pressable, now);

  TerminalView view;
  view.header = kTitle;
  view.coveredBlocks = static_cast<int>(top);
  // The texts along the top head the page, unless the top panel owns them: the HUD's (the place,
  // the counters) and titles. A number or a short label elsewhere up there stays with what it
  // belongs to (a workout's time and XP, a bonus tile's "x2").
  auto headsThePage = [&](const ScreenItem& i) {
    if (i.kind != ScreenItemKind::Text || i.center.y < kHeaderBand) return false;
    if (std::find(onHud.begin(), onHud.end(), &i) != onHud.end()) return true;
    return TextColumns(i.label) >= kTitleColumns &&
           std::none_of(i.label.begin(), i.label.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  };
  for (size_t b = 0; b < blocks.size(); ++b) {
    if (b == top && top > 0) continue;
    std::vector<const ScreenItem*> header;
    auto& items = blocks[b];
    for (auto it = items.begin(); it != items.end();) {
      if (headsThePage(**it)) {
        header.push_back(*it);
        it = items.erase(it);
      } else {
        ++it;
      }
    }
    std::stable_sort(header.begin(), header.end(),
                     [](const ScreenItem* a, const ScreenItem* c) { return a->center.x < c->center.x; });
    for (const ScreenItem* i : header) view.header += " | " + platform::Format::ControlsEscaped(TextLabel(*i));
  }

  for (size_t b = blocks.size(); b-- > 0;) {
    const bool isTop = b == top;
    const size_t before = view.rows.size();
    if (!isTop) AddPlainRow(view, kCovered, LineStyle::Dim);
    AddBlock(view, numbers, blocks[b], isTop ? (top > 0 ? LineStyle::Emphasis : LineStyle::Normal) : LineStyle::Dim,
             isTop);
    if (!isTop && view.rows.size() == before + 1) view.rows.pop_back();  // it covers nothing to show
  }
  numbers.End(now);
  return view;
}

namespace {

bool ReadByTheView(const ScreenItem& i) { return i.blocker || !(i.kind == ScreenItemKind::Image && i.ofControl); }

bool SameItemForTheView(const ScreenItem& a, const ScreenItem& b) {
  if (a.alpha == b.alpha) return a == b;
  ScreenItem c = b;
  c.alpha = a.alpha;
  return a == c;
}

}  // namespace

bool SameView(const platform::ScreenModel& a, const platform::ScreenModel& b) {
  if (a.layers.size() != b.layers.size()) return false;
  for (size_t l = 0; l < a.layers.size(); ++l) {
    const platform::ScreenLayer& la = a.layers[l];
    const platform::ScreenLayer& lb = b.layers[l];
    if (la.canvas != lb.canvas || la.sortingOrder != lb.sortingOrder) return false;
    auto ia = la.items.begin(), ib = lb.items.begin();
    for (;; ++ia, ++ib) {
      ia = std::find_if(ia, la.items.end(), ReadByTheView);
      ib = std::find_if(ib, lb.items.end(), ReadByTheView);
      if (ia == la.items.end() || ib == lb.items.end()) break;
      if (!SameItemForTheView(*ia, *ib)) return false;
    }
    if (ia != la.items.end() || ib != lb.items.end()) return false;
  }
  return true;
}

TerminalView TextView(const std::string& title, const std::vector<std::string>& lines) {
  TerminalView view;
  view.header = std::string(kTitle) + " | " + title;
  for (const std::string& l : lines) AddPlainRow(view, l, LineStyle::Normal);
  return view;
}

std::vector<TerminalLine> ComposeTerminal(const TerminalView& view, TerminalUiState& ui, int width, int height,
                                          int bodyWidth) {
  std::vector<TerminalLine> out;
  width = std::max(width, 0);
  bodyWidth = bodyWidth < 0 ? width : std::min(bodyWidth, width);
  if (height <= 0) return out;
  if (ui.selected >= static_cast<int>(view.controls.size())) ui.selected = -1;

  int selectedLine = -1;
  const std::vector<TerminalLine> body = BodyLines(view, ui, bodyWidth, selectedLine);
  const std::vector<std::string> legend = KeyLegend(width, height);

  out.push_back(Single(view.header, LineStyle::Header, width));
  const int bodyHeight = height - 2 - static_cast<int>(legend.size());
  if (bodyHeight > 0) {
    const int total = static_cast<int>(body.size());
    const bool scrolls = total > bodyHeight;
    // With a scrolling body the first and last lines say there is more.
    const bool marks = scrolls && bodyHeight >= 3;
    const int window = marks ? bodyHeight - 2 : bodyHeight;
    ui.page = window;
    if (selectedLine >= 0) {
      if (selectedLine < ui.scroll) ui.scroll = selectedLine;
      if (selectedLine >= ui.scroll + window) ui.scroll = selectedLine - window + 1;
    }
    ui.scroll = std::clamp(ui.scroll, 0, std::max(0, total - window));
    if (marks) out.push_back(Single(ui.scroll > 0 ? kMoreAbove : "", LineStyle::Dim, width));
    for (int i = 0; i < window; ++i) {
      const int at = ui.scroll + i;
      out.push_back(at < total ? body[static_cast<size_t>(at)] : TerminalLine{});
    }
    if (marks) out.push_back(Single(ui.scroll + window < total ? kMoreBelow : "", LineStyle::Dim, width));
  }
  if (height >= 3) out.push_back(Single(ui.status, LineStyle::Status, width));
  for (const std::string& l : legend)
    if (static_cast<int>(out.size()) < height) out.push_back(Single(l, LineStyle::Legend, width));
  out.resize(static_cast<size_t>(height));
  return out;
}

void PageDown(TerminalUiState& ui) {
  ui.scroll += std::max(1, ui.page);
  ui.selected = -1;
}

void PageUp(TerminalUiState& ui) {
  ui.scroll = std::max(0, ui.scroll - std::max(1, ui.page));
  ui.selected = -1;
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
