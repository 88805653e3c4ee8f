/*
 * Builds a template whose root object gets SzigetStarted and DontDestroyOnLoad from the builder
 * function.
 */
#include "progress/SzigetStarted.h"

#include "progress/DontDestroyOnLoad.h"

platform::TemplateRef SzigetStarted::MakeTemplate() {
  return platform::MakeTemplate("SzigetStarted", [](platform::GameObject& root) {
    root.AddComponent<SzigetStarted>();
    root.AddComponent<DontDestroyOnLoad>();
  });
}
