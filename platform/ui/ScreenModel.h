#pragma once
// What a person sees on the interface now, in draw order, as data and as stable text: the script
// runner's `screen` command, the terminal front end and tests all read this one description.
// TapLabel presses a control the way a person would: through Input, at the centre of the
// control, and only when nothing covers it there.
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/core/Math.h"

namespace platform {

enum class ScreenItemKind { Text, Button, Toggle, Slider, InputField, Image };
const char* ToString(ScreenItemKind kind);  // "text", "button", "toggle", "slider", "field", "image"

struct ScreenItem {
  ScreenItemKind kind = ScreenItemKind::Text;
  // Controls: the label a tap names (see Selectable::Label); texts: the string, line breaks as
  // spaces; images: the object's name.
  std::string label;
  std::string name;  // the object's name
  // Among controls sharing a label: 1, 2, ... in draw order ("OK#2"); 0 when the label is unique.
  int ordinal = 0;
  Rect rect;       // axis-aligned screen rectangle
  Vector2 center;  // where a tap on it lands
  float alpha = 1;       // colour alpha times the opacity groups above
  bool visible = true;   // some alpha, some size, and on the screen

  std::string text;                  // a text's full string, a field's text
  std::vector<std::string> details;  // a control's other texts (a price under a buy button)
  bool isOn = false;                 // toggle
  float value = 0, minValue = 0, maxValue = 0;  // slider
  bool focused = false;              // field
  float fillAmount = 1;              // filled image
  bool filled = false;
  // Images: the sprite's name. Controls: that of the picture marked `describe` on the control's
  // own object, and in `pictures` the sprite (else the object's name) of each one it owns below
  // it, in draw order: switched on, seen now or not (a marker that flashes).
  std::string sprite;
  std::vector<std::string> pictures;
  bool blocker = false;              // an image that takes taps over (nearly) the whole screen
  bool ofControl = false;            // an image drawn as part of a control

  bool interactable = false;
  bool pressable = false;  // a person could press it now
  std::string whyNot;      // when not pressable: "not interactable", "covered by \"X\"", ...
  Handle<GameObject> object;

  bool IsControl() const { return kind != ScreenItemKind::Text && kind != ScreenItemKind::Image; }
  // The label with its ordinal, as TapLabel takes it: "OK" or "OK#2".
  std::string TapName() const;
  bool operator==(const ScreenItem&) const = default;
};

struct ScreenLayer {
  std::string canvas;  // the canvas object's name
  int sortingOrder = 0;
  std::vector<ScreenItem> items;  // draw order: later items lie on top
};

struct ScreenModel {
  std::vector<ScreenLayer> layers;  // bottom layer first
  // Every item / every control, in draw order over all layers.
  std::vector<const ScreenItem*> Items() const;
  std::vector<const ScreenItem*> Controls() const;
  // The topmost control with exactly this label (none when there is none).
  const ScreenItem* FindControl(std::string_view label) const;
  // True when some visible text shows exactly this string.
  bool ShowsText(std::string_view text) const;
};

ScreenModel DescribeScreen(Engine& engine);

// One line per layer and per item, e.g.
//   canvas "HUDCanvas" order 10
//     button "OK" #2 at 960,300 size 200x80
//     toggle "Music" on at 700,500 size 300x60 [not interactable]
//     text "You are on the beach!" at 960,540 size 800x100
// Positions are the item's centre, whole pixels.
std::string ScreenModelToText(const ScreenModel& model);

// Taps the control named `label` (exact, else ignoring case; "LABEL#n" picks the n-th such
// control in draw order, and a plain "LABEL" is "LABEL#1"). False, with the
// reason in `why`, when no such control is visible, or it is not interactable or covered.
bool TapLabel(Engine& engine, std::string_view label, std::string* why = nullptr);
// A tap at a screen point through Input; true when an interactable control took it.
bool TapAt(Engine& engine, Vector2 screenPoint);

}  // namespace platform
