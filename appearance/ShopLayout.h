#pragma once
// The layout the three appearance shops share, for their screen templates: tabs in a row under
// the HUD bar, a list of item buttons on the left (four in a row), and the offer panel on the
// right with the item's name, price, picture and action buttons.
#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Button;
class Image;
class Text;
struct ColorTable;
}  // namespace platform

namespace torvaline::ShopLayout {

inline constexpr platform::Vector2 kItemSize{230, 130};

// A tab button in the row under the HUD bar, `index` places from the left.
platform::Button* AddTab(platform::GameObject& root, const std::string& name, const std::string& label, int index);

// A list page and the container its item buttons go into.
struct ListPage {
  platform::GameObject* page = nullptr;
  platform::GameObject* content = nullptr;
};
ListPage AddListPage(platform::GameObject& root, const std::string& pageName, const std::string& contentName);

// Moves a list button to its place in its container's grid, by its place among the siblings.
void PlaceInGrid(platform::GameObject& button);
// Destroys every button in the container.
void ClearContainer(platform::GameObject* content);

struct OfferPanel {
  platform::GameObject* panel = nullptr;
  platform::Text* name = nullptr;
  platform::GameObject* priceGroup = nullptr;  // the marks and the price text
  platform::Image* coin = nullptr;
  platform::Image* diamond = nullptr;
  platform::Text* price = nullptr;
  platform::GameObject* pictureGroup = nullptr;  // holds the picture
  platform::Image* picture = nullptr;
};
// The offer panel on the right, switched off.
OfferPanel AddOfferPanel(platform::GameObject& root, const std::string& name);
// An action button at the foot of the offer panel (the main actions on the left, CLOSE on the
// right) whose click calls `onClick` while `owner` lives; returns the button's object.
platform::GameObject* AddOfferButton(platform::GameObject& panel, const std::string& name, const std::string& label,
                                     platform::Object* owner, std::function<void()> onClick, bool right = false);
// A group of buttons, one per colour of the table, each labelled with the colour's name, four in a
// row from `topCenter`; a click calls pick(colour number). The listeners live as long as `owner`.
platform::GameObject* AddColorButtons(platform::GameObject& parent, const std::string& name,
                                      const platform::ColorTable& table, platform::Vector2 topCenter,
                                      platform::Object* owner, std::function<void(int)> pick);

}  // namespace torvaline::ShopLayout
