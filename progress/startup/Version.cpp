/*
 * Writes the application's version into the text beside it once, at start; without a text it logs
 * an error and changes nothing.
 */
#include "progress/startup/Version.h"

#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

namespace torvaline {

void Version::Start() {
  platform::Text* text = GetComponent<platform::Text>();
  if (!text) {
    platform::Debug::LogError("Version on '" + gameObject().name + "': no text on its object");
    return;
  }
  text->text = "v" + platform::Application::Version();
}

}  // namespace torvaline
