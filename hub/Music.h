#pragma once
// The hub's background music: every clip of "SFX/Music", in the order the folder lists them,
// played one after another and wrapping, once the loading screen has switched playing on.
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class AudioSource;
struct AudioClip;
}  // namespace platform

namespace torvaline {

class music : public platform::Component {
 public:
  int musicNumber = 0;
  platform::Handle<platform::AudioSource> audio;
  std::vector<std::shared_ptr<const platform::AudioClip>> myMusic;
  bool isPlayingMusic = false;

  void Awake() override { isPlayingMusic = false; }
  void Start() override;
  void Update() override;
  void PlayNextMusic();

 private:
  bool stalled_ = false;  // the playlist cannot play: logged once, never retried every frame
};

}  // namespace torvaline
