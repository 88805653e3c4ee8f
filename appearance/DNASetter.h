#pragma once
// One face slider of the character creator: the shape value it drives, its label and the slider.
// Before its first frame the label shows the shape value's name as it stands.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Slider;
class Text;
}  // namespace platform

namespace torvaline {

class DNASetter : public platform::Component {
 public:
  std::string DNAName;
  platform::Handle<platform::Text> HeaderText;
  platform::Handle<platform::Slider> DNASlider;

  void Start() override;
};

}  // namespace torvaline
