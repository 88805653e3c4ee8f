/*
 * Builds the run marker's template, with the flag and the component that keeps it alive on the
 * same root object.
 */
#include "progress/startup/SzigetStarted.h"

#include "progress/DontDestroyOnLoad.h"
#include "platform/scene/Engine.h"

namespace torvaline {

platform::TemplateRef SzigetStarted::MakeTemplate() {
  return platform::MakeTemplate("SzigetStarted", [](platform::GameObject& root) {
    root.AddComponent<SzigetStarted>();
    root.AddComponent<DontDestroyOnLoad>();
  });
}

}  // namespace torvaline
