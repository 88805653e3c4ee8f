#include "hub/Music.h"

#include <cstdio>

#include "hub/MenuController.h"
#include "hub/Sounds.h"
#include "platform/media/Audio.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"
#include "progress/SettingKeys.h"

using platform::AudioSource;
namespace Debug = platform::Debug;
using platform::LoadAllClips;
using platform::Settings;

namespace torvaline {

namespace {
constexpr size_t kMusicLogRoom = 40;
}  // namespace

void music::Start() {
  Debug::Log("music: start");
  audio = GetComponent<AudioSource>();
  Settings& prefs = engine().settings();
  if (Sounds* s = Sounds::instance.get()) {
    s->music = audio;
    s->SetMusicOnOff(Read(prefs, SettingKeys::kMusic));
    if (MenuController::Live()) s->SetMirrorOnOff(Read(prefs, SettingKeys::kInsideGymMirror));
  }
  myMusic = LoadAllClips("SFX/Music");
  if (AudioSource* source = audio.get(); source && !myMusic.empty()) source->clip = myMusic.front();
}

void music::Update() {
  if (!isPlayingMusic || stalled_) return;
  AudioSource* source = audio.get();
  if (!source || source->IsPlaying()) return;
  PlayNextMusic();
}

void music::PlayNextMusic() {
  AudioSource* source = audio.get();
  if (myMusic.empty() || !source) {
    Debug::LogError("music: the playlist \"SFX/Music\" is empty; no music will play");
    stalled_ = true;
    return;
  }
  if (musicNumber >= static_cast<int>(myMusic.size())) musicNumber = 0;
  source->clip = myMusic[static_cast<size_t>(musicNumber)];
  source->Play();
  // Written in place: a track's start allocates nothing.
  char line[kMusicLogRoom];
  std::snprintf(line, sizeof line, "music: playing %d", musicNumber);
  Debug::Log(line);
  if (!source->IsPlaying()) {
    Debug::LogError("music: clip " + std::to_string(musicNumber) + " does not play; the playlist stops here");
    stalled_ = true;
  }
  ++musicNumber;
}

}  // namespace torvaline
