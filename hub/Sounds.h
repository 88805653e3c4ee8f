#pragma once
// The sound-effect service: one effect source on which every interface effect plays (a new effect
// cuts the one still playing), the stored switches for effects, music and the inside gym's mirror,
// and the landscape-only screen orientation.
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class AudioSource;
struct AudioClip;
}  // namespace platform

namespace torvaline {

enum class SoundType { MenuClick = 0, PopUpOpen, PopUpError, Back, HeadClick, Coin, CoinMinus, Select, Swish, Unlock };

class Sounds : public platform::Component {
 public:
  using Clip = std::shared_ptr<const platform::AudioClip>;
  static inline platform::Handle<Sounds> instance;

  platform::Handle<platform::AudioSource> audio;
  platform::Handle<platform::AudioSource> music;
  Clip Blank, MenuClick, BackClick, PopUpOpen, PopUpError, HeadClick, Coin, CoinMinus, Select, Swish, Unlock;

  void Awake() override;
  void Start() override;

  void PlaySound(SoundType _soundType);
  void SetSoundOnOff(int _value);
  void SetMusicOnOff(int _value);
  void SetMirrorOnOff(int _value);
  void SetScreenOrientation();

  // Plays through the live service, when there is one (scenes without sound stay silent).
  static void Play(SoundType t) {
    if (Sounds* s = instance.get()) s->PlaySound(t);
  }
  // Loads the ten effect clips and the blank one from "SFX/Effects/<name>".
  void LoadDefaultClips();
};

}  // namespace torvaline
