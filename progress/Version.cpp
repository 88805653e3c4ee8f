/*
 * Writes the application version, prefixed with "v", into the text component beside it at start,
 * or logs an error without one.
 */
#include "progress/Version.h"

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Text.h"

void Version::Start() {
  platform::Text* text = GetComponent<platform::Text>();
  if (!text) {
    platform::Debug::LogError("Version on '" + gameObject().name + "': no text on its object");
    return;
  }
  text->text = "v" + platform::Application::Version();
}
