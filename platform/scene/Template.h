#pragma once
// A template (prefab): a recipe that builds a subtree under a root the engine creates. Screens,
// dialogs and characters are templates that scene data sets and `Engine::Instantiate` places.
#include <functional>
#include <memory>
#include <string>

namespace platform {

class GameObject;

struct Template {
  std::string name;
  std::function<void(GameObject& root)> build;
  bool startsActive = true;
};
using TemplateRef = std::shared_ptr<const Template>;
TemplateRef MakeTemplate(std::string name, std::function<void(GameObject&)> build, bool startsActive = true);

}  // namespace platform
