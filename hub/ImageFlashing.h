#pragma once
// The menu button's "new" marker: grows from 1 to 6 every 1.5 s, forever, brightening over the
// first 0.7 s and fading over the last 0.8 s of every cycle after the first. Started once, when
// the marker is first enabled; switching it off and on does not restart it.
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Image;
}

namespace torvaline {

class ImageFlashing : public platform::Component {
 public:
  void Start() override;

 private:
  void Brighten();
  platform::Handle<platform::Image> image_;
  float alpha_ = 0;
};

}  // namespace torvaline
