/*
 * Registers the component's object with the engine on Awake, so scene loads spare it.
 */
#include "progress/DontDestroyOnLoad.h"

#include "platform/scene/Engine.h"

namespace torvaline {

void DontDestroyOnLoad::Awake() { engine().DontDestroyOnLoad(&gameObject()); }

}  // namespace torvaline
