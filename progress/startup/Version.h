#pragma once
// The version label: before its first frame the text on its own object becomes "v" followed by
// the application's version text.
#include "platform/scene/Component.h"

namespace torvaline {

class Version : public platform::Component {
 public:
  void Start() override;
};

}  // namespace torvaline
