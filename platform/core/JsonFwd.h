#pragma once
// The JSON value type by name only, for headers that pass values along without reading them; the
// sources that parse or write include platform/core/Json.h.
#include <nlohmann/json_fwd.hpp>

namespace platform {

using Json = nlohmann::ordered_json;

}  // namespace platform
