#include "hub/Sounds.h"

#include "hub/MenuController.h"
#include "platform/core/Application.h"
#include "platform/core/AssetLoad.h"
#include "platform/media/Audio.h"
#include "platform/core/Log.h"
#include "platform/media/PlanarMirror.h"
#include "platform/store/Settings.h"
#include "progress/SettingKeys.h"

using platform::Assets;
using platform::AudioClip;
using platform::AudioSource;
using platform::GameObject;
using platform::PlanarMirror;
using platform::Settings;
namespace Application = platform::Application;

namespace torvaline {

void Sounds::Awake() { instance = this; }

void Sounds::Start() {
  SetScreenOrientation();
  audio = GetComponent<AudioSource>();
  Settings& prefs = engine().settings();
  SetSoundOnOff(Read(prefs, SettingKeys::kSound));
  SetMusicOnOff(Read(prefs, SettingKeys::kMusic));
  if (MenuController::Live()) SetMirrorOnOff(Read(prefs, SettingKeys::kInsideGymMirror));
}

void Sounds::LoadDefaultClips() {
  auto clip = [](const char* name) { return Assets::Load<AudioClip>(std::string("SFX/Effects/") + name); };
  Blank = clip("Blank");
  MenuClick = clip("MenuClick");
  BackClick = clip("BackClick");
  PopUpOpen = clip("PopUpOpen");
  PopUpError = clip("PopUpError");
  HeadClick = clip("HeadClick");
  Coin = clip("Coin");
  CoinMinus = clip("CoinMinus");
  Select = clip("Select");
  Swish = clip("Swish");
  Unlock = clip("Unlock");
}

void Sounds::PlaySound(SoundType _soundType) {
  AudioSource* source = audio.get();
  if (!source) return;
  Clip c;
  switch (_soundType) {
    case SoundType::MenuClick: c = MenuClick; break;
    case SoundType::PopUpOpen: c = PopUpOpen; break;
    case SoundType::PopUpError: c = PopUpError; break;
    case SoundType::Back: c = BackClick; break;
    case SoundType::HeadClick: c = HeadClick; break;
    case SoundType::Coin: c = Coin; break;
    case SoundType::CoinMinus: c = CoinMinus; break;
    case SoundType::Select: c = Select; break;
    case SoundType::Swish: c = Swish; break;
    case SoundType::Unlock: c = Unlock; break;
    default: c = Blank; break;
  }
  // Effects share one source, so a new one cuts off the one still playing.
  source->Stop();
  source->clip = c;
  source->Play();
}

void Sounds::SetSoundOnOff(int _value) {
  bool on = _value == 1;
  if (AudioSource* source = audio.get()) source->volume = on ? 1.0f : 0.0f;
  Store(engine().settings(), SettingKeys::kSound, on ? 1 : 0);
}

void Sounds::SetMusicOnOff(int _value) {
  bool on = _value == 1;
  if (AudioSource* source = music.get()) source->volume = on ? 1.0f : 0.0f;
  Store(engine().settings(), SettingKeys::kMusic, on ? 1 : 0);
}

void Sounds::SetMirrorOnOff(int _value) {
  MenuController* hub = MenuController::Live();
  if (!hub) return;
  bool on = _value != 0;
  Store(engine().settings(), SettingKeys::kInsideGymMirror, on ? 1 : 0);
  if (GameObject* mirror = hub->InsideGymMirror.get()) mirror->SetActive(on);
  for (PlanarMirror* effect : engine().FindComponents<PlanarMirror>(true)) effect->SetEnabled(on);
}

// Both landscape sides are allowed and both portrait ones refused, so autorotation can only flip
// between the two landscapes.
void Sounds::SetScreenOrientation() {
  Application::Orientation& o = Application::ScreenOrientation();
  o.portrait = false;
  o.portraitUpsideDown = false;
  o.landscapeLeft = true;
  o.landscapeRight = true;
  o.autorotate = true;
}

}  // namespace torvaline
