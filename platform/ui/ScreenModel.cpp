#include "platform/ui/ScreenModel.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string_view>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/core/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/ScreenScan.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace platform {

const char* ToString(ScreenItemKind kind) {
  switch (kind) {
    case ScreenItemKind::Text: return "text";
    case ScreenItemKind::Button: return "button";
    case ScreenItemKind::Toggle: return "toggle";
    case ScreenItemKind::Slider: return "slider";
    case ScreenItemKind::InputField: return "field";
    case ScreenItemKind::Image: return "image";
  }
  return "?";
}

std::string ScreenItem::TapName() const { return ordinal > 0 ? label + "#" + std::to_string(ordinal) : label; }

// The pointers lead into this model's own layers: they go stale when the model is destroyed or its
// layers or items are changed.
std::vector<const ScreenItem*> ScreenModel::Items() const {
  std::vector<const ScreenItem*> out;
  for (const auto& l : layers)
    for (const auto& i : l.items) out.push_back(&i);
  return out;
}

std::vector<const ScreenItem*> ScreenModel::Controls() const {
  std::vector<const ScreenItem*> out;
  for (const ScreenItem* i : Items())
    if (i->IsControl()) out.push_back(i);
  return out;
}

const ScreenItem* ScreenModel::FindControl(std::string_view label) const {
  const ScreenItem* found = nullptr;
  // Runs to the end on purpose: the last match in draw order is the topmost.
  for (const ScreenItem* i : Controls())
    if (i->label == label) found = i;
  return found;
}

bool ScreenModel::ShowsText(std::string_view text) const {
  // The label is the text with line breaks as spaces, so a text "A\nB" is found by either "A\nB"
  // or "A B".
  for (const ScreenItem* i : Items())
    if (i->visible && i->kind == ScreenItemKind::Text && (i->text == text || i->label == text)) return true;
  return false;
}

namespace {

constexpr float kBlockerShare = 0.9f;  // of the screen's area
constexpr const char* kHidden = "hidden";

std::string OneLine(std::string s) {
  for (char& ch : s)
    if (ch == '\n' || ch == '\r' || ch == '\t') ch = ' ';
  return s;
}

// The enabled control at or above an object: the one that owns the object's texts and taps.
Selectable* OwningControl(const GameObject& g) { return Input::ControlOf(g); }

// An object of the draw order with what the scan knows of it.
struct DrawnObject {
  size_t layer, index;  // of the object in the scan
  GameObject& g;
  const UiFrame& frame;
  Selectable* control;  // at or above it
  const CanvasGroup::State& groups;  // the opacity groups at or above it, combined
};

// The parts of the active objects at and under a control's object that belong to it, depth first:
// its texts (none of another control under it) and the pictures its object owns.
template <class OnText, class OnImage>
void ForEachOwnPart(const Selectable& s, const DrawnObject& d, const ScreenScan& scan, OnText&& onText,
                    OnImage&& onImage) {
  auto ownsText = [&](const Selectable* c) { return c == &s; };
  auto ownsImage = [&](const Selectable* c) { return c && &c->gameObject() == &d.g; };
  if (!scan.HoldsWholeSubtree(d.layer, d.index)) {
    d.g.VisitComponentsInChildren<Graphic>(false, [&](Graphic* g) {
      const Selectable* c = OwningControl(g->gameObject());
      if (Text* t = ComponentCast<Text>(g)) {
        if (ownsText(c)) onText(t);
      } else if (Image* im = ComponentCast<Image>(g); im && ownsImage(c)) {
        onImage(im);
      }
      return true;
    });
    return;
  }
  // The subtree is the run of the draw order that starts at the object.
  for (size_t k = d.index; k < scan.SubtreeEnd(d.layer, d.index); ++k) {
    const Selectable* c = scan.ControlOf(d.layer, k);
    if (ownsText(c))
      for (Text* t : scan.TextsOn(d.layer, k)) onText(t);
    if (ownsImage(c))
      for (Image* im : scan.ImagesOn(d.layer, k)) onImage(im);
  }
}

void Place(ScreenItem& item, const DrawnObject& d, float alpha) {
  const UiFrame& f = d.frame;
  item.rect = f.ScreenBounds();
  item.center = f.ScreenCenter();
  item.alpha = alpha;
  Rect r = item.rect;
  bool onScreen = r.x < kScreenRect.width && r.y < kScreenRect.height && r.x + r.width > 0 && r.y + r.height > 0;
  item.visible = alpha > Selectable::kSeenAlpha && f.ScreenArea() > Selectable::kSeenArea && onScreen;
  item.name = d.g.name;
  item.object = Handle<GameObject>(&d.g);
}

void JudgePress(ScreenItem& item, Selectable& control, const DrawnObject& d, const ScreenScan& scan) {
  item.interactable = control.IsInteractable(d.groups);
  if (!item.interactable) {
    item.whyNot = "not interactable";
    return;
  }
  if (!kScreenRect.Contains(item.center)) {
    item.whyNot = "off screen";
    return;
  }
  if (!Selectable::IsSeen(d.groups, d.frame)) {
    item.whyNot = kHidden;
    return;
  }
  Graphic* top = scan.TopmostAt(item.center);
  if (!top) {
    item.whyNot = "not tappable (nothing takes taps at its centre)";
  } else if (Selectable* over = Input::ControlFor(top); over != &control) {
    const std::string& name = over ? over->gameObject().name : top->gameObject().name;
    constexpr std::string_view kCovered = "covered by \"";
    item.whyNot.reserve(kCovered.size() + name.size() + 1);
    item.whyNot.append(kCovered).append(name).push_back('"');
  } else {
    item.pressable = true;
  }
}

// `lines` is room for the control's texts, kept from control to control.
ScreenItem DescribeControl(Selectable& s, const DrawnObject& d, const ScreenScan& scan, std::vector<std::string>& lines) {
  ScreenItem item;
  item.kind = ScreenItemKind::Button;
  if (auto* t = ComponentCast<Toggle>(&s)) {
    item.kind = ScreenItemKind::Toggle;
    item.isOn = t->isOn();
  } else if (auto* sl = ComponentCast<Slider>(&s)) {
    item.kind = ScreenItemKind::Slider;
    item.value = sl->value();
    item.minValue = sl->minValue();
    item.maxValue = sl->maxValue();
  } else if (auto* f = ComponentCast<InputField>(&s)) {
    item.kind = ScreenItemKind::InputField;
    item.text = f->text();
    item.focused = f->isFocused();
  }
  Place(item, d, d.groups.alpha);
  item.label = s.Label();
  // Its other texts are its details (buttons and toggles); its pictures marked `describe` are
  // noted switched on, seen or not.
  const bool readsTexts = item.kind == ScreenItemKind::Button || item.kind == ScreenItemKind::Toggle;
  bool labelSeen = false;
  lines.clear();
  ForEachOwnPart(
      s, d, scan,
      [&](const Text* t) {
        if (!readsTexts || !t->enabled() || t->text.empty()) return;
        std::string line = OneLine(t->text);
        if (!labelSeen && line == item.label) labelSeen = true;
        else lines.push_back(std::move(line));
      },
      [&](const Image* im) {
        if (!im->enabled() || !im->describe) return;
        std::string sprite = im->SpriteName();
        if (&im->gameObject() != &d.g) item.pictures.push_back(sprite.empty() ? im->gameObject().name : std::move(sprite));
        else if (!sprite.empty()) item.sprite = std::move(sprite);
      });
  item.details.assign(std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
  JudgePress(item, s, d, scan);
  return item;
}

void DescribeObject(const DrawnObject& d, const ScreenScan& scan, std::vector<std::string>& lines,
                    std::vector<ScreenItem>& out) {
  GameObject& g = d.g;
  for (Selectable* s : scan.ControlsOn(d.layer, d.index))
    if (s->IsActiveAndEnabled()) out.push_back(DescribeControl(*s, d, scan, lines));
  const bool underControl = d.control != nullptr;
  if (!underControl)
    for (Text* t : scan.TextsOn(d.layer, d.index)) {
      if (!t->enabled() || t->text.empty()) continue;
      ScreenItem item;
      item.kind = ScreenItemKind::Text;
      Place(item, d, t->EffectiveAlpha(d.groups));
      item.text = t->text;
      item.label = OneLine(t->text);
      if (item.visible) out.push_back(std::move(item));
    }
  for (Image* im : scan.ImagesOn(d.layer, d.index)) {
    if (!im->enabled()) continue;
    const UiFrame& f = d.frame;
    const bool filled = im->type == Image::Type::Filled;
    const bool blocker = !underControl &&
                         f.ScreenArea() >= kBlockerShare * kScreenRect.width * kScreenRect.height &&
                         f.Contains(kScreenRect.Center()) && im->IsTapTargetOnDrawnCanvas(d.groups);
    const bool noted = im->describe || (filled && !underControl);
    if (!blocker && !noted) continue;  // most images: decided before the item is made
    ScreenItem item;
    item.kind = ScreenItemKind::Image;
    Place(item, d, im->EffectiveAlpha(d.groups));
    if (!blocker && !item.visible) continue;
    item.label = g.name;
    item.sprite = im->SpriteName();
    item.filled = filled;
    item.fillAmount = im->fillAmount();
    item.blocker = blocker;
    item.ofControl = underControl;
    out.push_back(std::move(item));
  }
}

void NumberSharedLabels(ScreenModel& m) {
  std::vector<ScreenItem*> controls;
  for (auto& l : m.layers)
    for (auto& i : l.items)
      if (i.IsControl()) controls.push_back(&i);
  // Sorted by label, each label's controls stay in draw order.
  std::stable_sort(controls.begin(), controls.end(),
                   [](const ScreenItem* a, const ScreenItem* b) { return a->label < b->label; });
  for (size_t from = 0, to = 0; from < controls.size(); from = to) {
    while (to < controls.size() && controls[to]->label == controls[from]->label) ++to;
    if (to - from > 1)
      for (size_t k = from; k < to; ++k) controls[k]->ordinal = static_cast<int>(k - from) + 1;
  }
}

// Stored texts (a player's name) may hold control characters; escaped, they cannot drive the
// reader's terminal.
std::string Quote(std::string_view s) { return Format::JsonQuoted(s); }

std::string Px(float v) { return std::to_string(Mathf::RoundToInt(v)); }

// The room one description takes, kept from one to the next.
struct DescribeRoom : EngineSystem {
  ScreenScan scan;
  std::vector<std::string> lines;
};

}  // namespace

ScreenModel DescribeScreen(Engine& engine) {
  ScreenModel m;
  const std::vector<Canvas::Layer> layers = Canvas::DrawOrder(engine);
  DescribeRoom& room = engine.System<DescribeRoom>();
  ScreenScan& scan = room.scan;
  scan.Rescan(layers);
  std::vector<std::string>& lines = room.lines;
  m.layers.reserve(layers.size());
  for (size_t li = 0; li < layers.size(); ++li) {
    const Canvas::Layer& l = layers[li];
    ScreenLayer layer;
    layer.items.reserve(l.objects.size());
    layer.canvas = l.canvas->gameObject().name;
    layer.sortingOrder = l.canvas->sortingOrder;
    for (size_t oi = 0; oi < l.objects.size(); ++oi)
      DescribeObject({li, oi, *l.objects[oi], scan.FrameOf(li, oi), scan.ControlOf(li, oi), scan.GroupsOf(li, oi)},
                     scan, lines, layer.items);
    m.layers.push_back(std::move(layer));
  }
  NumberSharedLabels(m);
  return m;
}

std::string ScreenModelToText(const ScreenModel& m) {
  std::string out;
  for (const ScreenLayer& l : m.layers) {
    out += "canvas " + Quote(l.canvas) + " order " + std::to_string(l.sortingOrder) + "\n";
    for (const ScreenItem& i : l.items) {
      std::string line = std::string("  ") + ToString(i.kind) + " " + Quote(i.label);
      if (i.ordinal > 0) line += " #" + std::to_string(i.ordinal);
      switch (i.kind) {
        case ScreenItemKind::Toggle: line += i.isOn ? " on" : " off"; break;
        case ScreenItemKind::Slider:
          line += " " + Format::General(i.value) + " of " + Format::General(i.minValue) + ".." +
                  Format::General(i.maxValue);
          break;
        case ScreenItemKind::InputField: line += " " + Quote(i.text) + (i.focused ? " focused" : ""); break;
        case ScreenItemKind::Image:
          if (!i.sprite.empty()) line += " sprite " + Quote(i.sprite);
          if (i.filled) line += " fill " + Format::F2(i.fillAmount);
          if (i.blocker) line += " blocks taps";
          break;
        default: break;
      }
      for (const std::string& d : i.details) line.append(" ").append(Quote(d));
      line += " at " + Px(i.center.x) + "," + Px(i.center.y) + " size " + Px(i.rect.width) + "x" + Px(i.rect.height);
      if (!i.visible) line += " [hidden]";
      if (i.IsControl() && !i.pressable && !(i.whyNot == kHidden && !i.visible)) line += " [" + i.whyNot + "]";
      out += line + "\n";
    }
  }
  return out;
}

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // The size test must come first, because std::equal reads as many characters from b as a has.
  // The casts matter too: std::tolower is undefined for negative char values, which UTF-8 bytes
  // can be.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::vector<const ScreenItem*> Matching(const std::vector<const ScreenItem*>& controls, std::string_view label) {
  std::vector<const ScreenItem*> out;
  for (const ScreenItem* c : controls)
    if (c->label == label) out.push_back(c);
  // Exact matches shut out the looser ones: with "OK" and "ok" both on screen, "ok" finds just the
  // second.
  if (!out.empty()) return out;
  for (const ScreenItem* c : controls)
    if (SameIgnoringCase(c->label, label)) out.push_back(c);
  return out;
}

// Sets the reason, its parts appended in order, and returns false. Appending (rather than adding a
// literal to a temporary string) also keeps GCC 12 at -O3 from a false -Wrestrict overlap warning.
bool Fail(std::string* why, std::initializer_list<std::string_view> parts) {
  // The parts must not point into *why, which is cleared before they are read.
  if (why) {
    why->clear();
    for (std::string_view p : parts) *why += p;
  }
  return false;
}

}  // namespace

bool TapLabel(Engine& engine, std::string_view label, std::string* why) {
  ScreenModel m = DescribeScreen(engine);
  std::vector<const ScreenItem*> controls = m.Controls();
  std::vector<const ScreenItem*> found = Matching(controls, label);
  int nth = 0;
  if (found.empty()) {
    size_t hash = label.rfind('#');
    if (hash != std::string_view::npos && hash + 1 < label.size() &&
        std::all_of(label.begin() + hash + 1, label.end(), [](char ch) { return ch >= '0' && ch <= '9'; }) &&
        label.size() - hash <= 4) {
      nth = std::stoi(std::string(label.substr(hash + 1)));
      found = Matching(controls, label.substr(0, hash));
    }
  }
  if (found.empty()) {
    for (Selectable* s : engine.FindComponents<Selectable>(true))
      if (!s->IsActiveAndEnabled() && (s->Label() == label || SameIgnoringCase(s->Label(), label)))
        return Fail(why, {"\"", label, "\" is switched off"});
    return Fail(why, {"no control labelled \"", label, "\" on screen"});
  }
  // A plain label is its first control, as `screen` numbers them: "OK" is "OK#1".
  if (nth == 0) nth = 1;
  if (nth > static_cast<int>(found.size()))
    return Fail(why, {"only ", std::to_string(found.size()), " controls labelled \"", found[0]->label, "\""});
  const ScreenItem* chosen = found[static_cast<size_t>(nth - 1)];
  if (!chosen->pressable) return Fail(why, {"\"", chosen->TapName(), "\" is ", chosen->whyNot});
  Input::Of(engine).Tap(chosen->center);
  return true;
}

bool TapAt(Engine& engine, Vector2 screenPoint) {
  Input& input = Input::Of(engine);
  Selectable* c = Input::ControlFor(input.TopmostTarget(screenPoint));
  bool takes = c && c->IsInteractable() && c->IsSeen();
  input.Tap(screenPoint);
  return takes;
}

}  // namespace platform
