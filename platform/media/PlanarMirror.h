#pragma once
// The planar-mirror effect of the main camera: the game only switches it on and off (the
// component's enabled flag); reflections are not drawn.
#include "platform/scene/Component.h"

namespace platform {

class PlanarMirror : public Component {};

}  // namespace platform
