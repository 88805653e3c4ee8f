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
Selectable* OwningControl(const GameObject& g) {
  for (const GameObject* o = &g; o; o = o->Parent())
    for (Selectable* s : o->GetComponents<Selectable>())
      if (s->IsActiveAndEnabled()) return s;
  return nullptr;
}

void Place(ScreenItem& item, const GameObject& g, float alpha) {
  UiFrame f = RectTransform::FrameOf(g);
  item.rect = f.ScreenBounds();
  item.center = f.ScreenCenter();
  item.alpha = alpha;
  Rect r = item.rect;
  bool onScreen = r.x < kScreenRect.width && r.y < kScreenRect.height && r.x + r.width > 0 && r.y + r.height > 0;
  item.visible = alpha > Selectable::kSeenAlpha && f.ScreenArea() > Selectable::kSeenArea && onScreen;
  item.name = g.name;
  item.object = Handle<GameObject>(const_cast<GameObject*>(&g));
}

void JudgePress(ScreenItem& item, Selectable& control, const std::vector<Canvas::Layer>& layers) {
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
  Graphic* top = Input::TopmostTarget(layers, item.center);
  if (!top) {
    item.whyNot = "not tappable (nothing takes taps at its centre)";
  } else if (Selectable* over = Input::ControlFor(top); over != &control) {
    item.whyNot = "covered by \"" + (over ? over->gameObject().name : top->gameObject().name) + "\"";
  } else {
    item.pressable = true;
  }
}

ScreenItem DescribeControl(Selectable& s, const std::vector<Canvas::Layer>& layers) {
  ScreenItem item;
  item.kind = ScreenItemKind::Button;
  if (auto* t = dynamic_cast<Toggle*>(&s)) {
    item.kind = ScreenItemKind::Toggle;
    item.isOn = t->isOn();
  } else if (auto* sl = dynamic_cast<Slider*>(&s)) {
    item.kind = ScreenItemKind::Slider;
    item.value = sl->value();
    item.minValue = sl->minValue();
    item.maxValue = sl->maxValue();
  } else if (auto* f = dynamic_cast<InputField*>(&s)) {
    item.kind = ScreenItemKind::InputField;
    item.text = f->text();
    item.focused = f->isFocused();
  }
  GameObject& g = s.gameObject();
  Place(item, g, CanvasGroup::StateOf(g).alpha);
  item.label = s.Label();
  if (item.kind == ScreenItemKind::Button || item.kind == ScreenItemKind::Toggle) {
    bool labelSeen = false;
    for (Text* t : g.GetComponentsInChildren<Text>()) {
      if (!t->enabled() || t->text.empty() || OwningControl(t->gameObject()) != &s) continue;
      std::string line = OneLine(t->text);
      if (!labelSeen && line == item.label) labelSeen = true;
      else item.details.push_back(std::move(line));
    }
  }
  JudgePress(item, s, layers);
  return item;
}

void DescribeObject(GameObject& g, const std::vector<Canvas::Layer>& layers, std::vector<ScreenItem>& out) {
  for (Selectable* s : g.GetComponents<Selectable>())
    if (s->IsActiveAndEnabled()) out.push_back(DescribeControl(*s, layers));
  bool underControl = OwningControl(g) != nullptr;
  for (Text* t : g.GetComponents<Text>()) {
    if (underControl || !t->enabled() || t->text.empty()) continue;
    ScreenItem item;
    item.kind = ScreenItemKind::Text;
    Place(item, g, t->EffectiveAlpha());
    item.text = t->text;
    item.label = OneLine(t->text);
    if (item.visible) out.push_back(std::move(item));
  }
  for (Image* im : g.GetComponents<Image>()) {
    if (!im->enabled()) continue;
    ScreenItem item;
    item.kind = ScreenItemKind::Image;
    Place(item, g, im->EffectiveAlpha());
    item.label = g.name;
    item.sprite = im->SpriteName();
    item.filled = im->type == Image::Type::Filled;
    item.fillAmount = im->fillAmount();
    UiFrame f = RectTransform::FrameOf(g);
    item.blocker = !underControl && im->IsTapTarget() &&
                   f.ScreenArea() >= kBlockerShare * kScreenRect.width * kScreenRect.height &&
                   f.Contains(kScreenRect.Center());
    bool noted = im->describe || (item.filled && !underControl);
    if (item.blocker || (noted && item.visible)) out.push_back(std::move(item));
  }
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
  for (const Canvas::Layer& l : layers) {
    ScreenLayer layer;
    layer.canvas = l.canvas->gameObject().name;
    layer.sortingOrder = l.canvas->sortingOrder;
    for (GameObject* g : l.objects) DescribeObject(*g, layers, layer.items);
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
