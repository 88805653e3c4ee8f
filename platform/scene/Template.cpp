/*
 * Moves a name, a build recipe and a start flag into one shared, read-only template.
 */
#include "platform/scene/Template.h"

namespace platform {

TemplateRef MakeTemplate(std::string name, std::function<void(GameObject&)> build, bool startsActive) {
  return std::make_shared<const Template>(Template{std::move(name), std::move(build), startsActive});
}

}  // namespace platform
