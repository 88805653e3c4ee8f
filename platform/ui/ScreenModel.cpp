#include "platform/ui/ScreenModel.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <map>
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
  for (const ScreenItem* i : Controls())
    if (i->label == label) found = i;
  return found;
}

bool ScreenModel::ShowsText(std::string_view text) const {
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
  const std::vector<GameObject*>& layerObjects;
  size_t layer, index;  // of the object in the scan
  GameObject& g;
  const UiFrame& frame;
  Selectable* control;  // at or above it
};

// Calls f(T*) for each live component of `g` that is a T, in order.
template <class T, class F>
void ForEachComponent(const GameObject& g, F&& f) {
  for (size_t i = 0; i < g.ComponentCount(); ++i) {
    Component* c = g.ComponentAt(i);
    if (T* t = c->IsAlive() ? ComponentCast<T>(c) : nullptr) f(t);
  }
}

// The lines of the control's own texts (none of another control under it), depth first.
template <class F>
void ForEachOwnText(Selectable& s, const DrawnObject& d, const ScreenScan& scan, F&& f) {
  auto shown = [](const Text* t) { return t->enabled() && !t->text.empty(); };
  if (!scan.HoldsWholeSubtree(d.layer, d.index)) {
    d.g.VisitComponentsInChildren<Text>(false, [&](Text* t) {
      if (shown(t) && OwningControl(t->gameObject()) == &s) f(t);
      return true;
    });
    return;
  }
  // The subtree is the run of the draw order that starts at the control's object.
  for (size_t k = d.index; k < scan.SubtreeEnd(d.layer, d.index); ++k)
    if (scan.ControlOf(d.layer, k) == &s)
      ForEachComponent<Text>(*d.layerObjects[k], [&](Text* t) {
        if (shown(t)) f(t);
      });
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

void JudgePress(ScreenItem& item, Selectable& control, const ScreenScan& scan) {
  item.interactable = control.IsInteractable();
  if (!item.interactable) {
    item.whyNot = "not interactable";
    return;
  }
  if (!kScreenRect.Contains(item.center)) {
    item.whyNot = "off screen";
    return;
  }
  if (!control.IsSeen()) {
    item.whyNot = kHidden;
    return;
  }
  Graphic* top = scan.TopmostAt(item.center);
  if (!top) {
    item.whyNot = "not tappable (nothing takes taps at its centre)";
  } else if (Selectable* over = Input::ControlFor(top); over != &control) {
    item.whyNot = "covered by \"" + (over ? over->gameObject().name : top->gameObject().name) + "\"";
  } else {
    item.pressable = true;
  }
}

ScreenItem DescribeControl(Selectable& s, const DrawnObject& d, const ScreenScan& scan) {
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
  Place(item, d, CanvasGroup::StateOf(d.g).alpha);
  item.label = s.Label();
  if (item.kind == ScreenItemKind::Button || item.kind == ScreenItemKind::Toggle) {
    bool labelSeen = false;
    ForEachOwnText(s, d, scan, [&](const Text* t) {
      std::string line = OneLine(t->text);
      if (!labelSeen && line == item.label) labelSeen = true;
      else item.details.push_back(std::move(line));
    });
  }
  JudgePress(item, s, scan);
  return item;
}

void DescribeObject(const DrawnObject& d, const ScreenScan& scan, std::vector<ScreenItem>& out) {
  GameObject& g = d.g;
  ForEachComponent<Selectable>(g, [&](Selectable* s) {
    if (s->IsActiveAndEnabled()) out.push_back(DescribeControl(*s, d, scan));
  });
  const bool underControl = d.control != nullptr;
  if (!underControl)
    ForEachComponent<Text>(g, [&](Text* t) {
      if (!t->enabled() || t->text.empty()) return;
      ScreenItem item;
      item.kind = ScreenItemKind::Text;
      Place(item, d, t->EffectiveAlpha());
      item.text = t->text;
      item.label = OneLine(t->text);
      if (item.visible) out.push_back(std::move(item));
    });
  ForEachComponent<Image>(g, [&](Image* im) {
    if (!im->enabled()) return;
    const UiFrame& f = d.frame;
    const bool filled = im->type == Image::Type::Filled;
    const bool blocker = !underControl && im->IsTapTarget() &&
                         f.ScreenArea() >= kBlockerShare * kScreenRect.width * kScreenRect.height &&
                         f.Contains(kScreenRect.Center());
    const bool noted = im->describe || (filled && !underControl);
    if (!blocker && !noted) return;  // most images: decided before the item is made
    ScreenItem item;
    item.kind = ScreenItemKind::Image;
    Place(item, d, im->EffectiveAlpha());
    if (!blocker && !item.visible) return;
    item.label = g.name;
    item.sprite = im->SpriteName();
    item.filled = filled;
    item.fillAmount = im->fillAmount();
    item.blocker = blocker;
    out.push_back(std::move(item));
  });
}

void NumberSharedLabels(ScreenModel& m) {
  std::map<std::string, int> count, seen;
  for (const ScreenItem* i : m.Controls()) ++count[i->label];
  for (auto& l : m.layers)
    for (auto& i : l.items)
      if (i.IsControl() && count[i.label] > 1) i.ordinal = ++seen[i.label];
}

// Stored texts (a player's name) may hold control characters; escaped, they cannot drive the
// reader's terminal.
std::string Quote(std::string_view s) { return Format::JsonQuoted(s); }

std::string Px(float v) { return std::to_string(Mathf::RoundToInt(v)); }

}  // namespace

ScreenModel DescribeScreen(Engine& engine) {
  ScreenModel m;
  const std::vector<Canvas::Layer> layers = Canvas::DrawOrder(engine);
  const ScreenScan scan(layers);
  m.layers.reserve(layers.size());
  for (size_t li = 0; li < layers.size(); ++li) {
    const Canvas::Layer& l = layers[li];
    ScreenLayer layer;
    layer.items.reserve(l.objects.size());
    layer.canvas = l.canvas->gameObject().name;
    layer.sortingOrder = l.canvas->sortingOrder;
    for (size_t oi = 0; oi < l.objects.size(); ++oi)
      DescribeObject({l.objects, li, oi, *l.objects[oi], scan.FrameOf(li, oi), scan.ControlOf(li, oi)}, scan,
                     layer.items);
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
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::vector<const ScreenItem*> Matching(const std::vector<const ScreenItem*>& controls, std::string_view label) {
  std::vector<const ScreenItem*> out;
  for (const ScreenItem* c : controls)
    if (c->label == label) out.push_back(c);
  if (!out.empty()) return out;
  for (const ScreenItem* c : controls)
    if (SameIgnoringCase(c->label, label)) out.push_back(c);
  return out;
}

// Sets the reason, its parts appended in order, and returns false. Appending (rather than adding a
// literal to a temporary string) also keeps GCC 12 at -O3 from a false -Wrestrict overlap warning.
bool Fail(std::string* why, std::initializer_list<std::string_view> parts) {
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
