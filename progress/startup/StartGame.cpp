#include "progress/startup/StartGame.h"

#include "hub/Hub.h"
#include "hub/Music.h"
#include "platform/media/Audio.h"
#include "platform/scene/Engine.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

using platform::AudioSource;
namespace Debug = platform::Debug;
using platform::Destroy;
using platform::Engine;
using platform::GameObject;

namespace torvaline {

namespace {
void SwitchCameras(Hub& hub) {
  if (GameObject* intro = hub.ShotVcamIntro.get()) intro->SetActive(false);
}
}  // namespace

void StartGame::StartMusic() {
  Debug::Log("isPlayingMusic = true");
  music* m = Engine::Get().FindComponent<music>(true);
  if (!m) {
    Debug::LogError("StartGame: no music component in the scene");
    return;
  }
  if (AudioSource* source = m->GetComponent<AudioSource>()) source->SetEnabled(true);
  m->isPlayingMusic = true;
}

void StartGame::ClickToStart() {
  Hub* hub = Hub::Live();
  gameObject().SetActive(false);
  if (!hub) {
    Debug::LogError("StartGame: no hub controller; the main screen cannot open");
    return;
  }
  SwitchCameras(*hub);
  Hub::SetBlendTime(tweenTime);
  if (GameObject* main = hub->ShotVcamMainCam.get()) main->SetActive(true);
  engine().tweens().Timer(tweenTime).SetLink(this).OnComplete([this] {
    if (Hub* live = Hub::Live()) live->Open(Screen::Main, Switch::kAtOnce);
    Destroy(&gameObject());
  });
}

void StartGame::ClickToStartFromWorldMap() {
  StartMusic();
  gameObject().SetActive(false);
  Hub* hub = Hub::Live();
  if (hub) {
    SwitchCameras(*hub);
    Hub::SetBlendTime(0);
    if (GameObject* main = hub->ShotVcamMainCam.get()) main->SetActive(true);
    hub->Open(Screen::Main, Switch::kAtOnce);
  } else {
    Debug::LogError("StartGame: no hub controller; the main screen cannot open");
  }
  Destroy(&gameObject());
}

}  // namespace torvaline
