#pragma once
// What a character-creator toggle selects: the menu panel and the sub-menu button group, by
// index (-1: none). The creator's tab controller reads both.
#include <cstdint>

#include "platform/scene/Component.h"

namespace torvaline {

class TLCharacterCreatorButton : public platform::Component {
 public:
  int32_t MenuNumber = -1;
  int32_t AlMenuNumber = -1;
};

}  // namespace torvaline
