#pragma once
// Forward declarations of the scene layer, for headers that only name its types: a game header
// that holds a handle to a component or a template reference includes this, not the engine.
#include "platform/core/Handle.h"
#include "platform/scene/Template.h"

namespace platform {

class Object;
class Component;
class GameObject;
class Engine;

}  // namespace platform
