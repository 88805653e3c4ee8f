#include "platform/media/Audio.h"

#include <cmath>

#include "platform/core/AssetLoad.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
constexpr size_t kPlayLogSize = 256;
constexpr size_t kNameRoom = 48;  // characters a spare record holds for a clip or a source name
const std::vector<AudioPlay> kNoPlays;
}  // namespace

std::shared_ptr<const AudioClip> LoadClip(std::string_view path) {
  std::shared_ptr<AudioClip> c = Assets::Load<AudioClip>(path);
  if (c->name.empty()) {
    std::string p(path);
    // Without a slash, find_last_of gives npos and npos + 1 wraps to 0, so the whole path becomes
    // the name.
    c->name = p.substr(p.find_last_of('/') + 1);
  }
  if (!(c->length > 0))
    Debug::LogError("audio clip '" + std::string(path) + "' has no length; it will never report playing");
  return c;
}

std::vector<std::shared_ptr<const AudioClip>> LoadAllClips(std::string_view folder) {
  std::vector<std::shared_ptr<const AudioClip>> out;
  for (const std::string& p : Assets::List(folder)) out.push_back(LoadClip(p));
  return out;
}

AudioSystem::AudioSystem() {
  plays_.reserve(kPlayLogSize);
  spare_.resize(kPlayLogSize);
  for (AudioPlay& p : spare_) {
    p.clip.reserve(kNameRoom);
    p.source.reserve(kNameRoom);
  }
}

void AudioSystem::Clear() {
  for (AudioPlay& p : plays_) spare_.push_back(std::move(p));
  plays_.clear();
}

void AudioSystem::Record(const std::string& clip, const std::string& source, double time, float volume, bool mute,
                         bool loop, bool oneShot) {
  if (plays_.size() >= kPlayLogSize) {
    // The older half goes back to the spares, texts and all; moving strings keeps their room.
    for (size_t i = 0; i < kPlayLogSize / 2; ++i) spare_.push_back(std::move(plays_[i]));
    plays_.erase(plays_.begin(), plays_.begin() + kPlayLogSize / 2);
  }
  AudioPlay p;
  if (!spare_.empty()) {
    p = std::move(spare_.back());
    spare_.pop_back();
  }
  p.clip.assign(clip);
  p.source.assign(source);
  p.time = time;
  p.volume = volume;
  p.mute = mute;
  p.loop = loop;
  p.oneShot = oneShot;
  plays_.push_back(std::move(p));
}

void AudioSource::Record(const std::shared_ptr<const AudioClip>& c, float vol, bool oneShot) {
  static const std::string kNone;
  engine().System<AudioSystem>().Record(c ? c->name : kNone, gameObject().name, engine().time().time, vol, mute,
                                        loop && !oneShot, oneShot);
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    Debug::LogWarning("AudioSource on '" + gameObject().name + "': cannot play while switched off");
    return;
  }
  // A null clip still replaces what was playing and is recorded with an empty name.
  playing_ = clip;
  startTime_ = engine().time().time;
  Record(clip, volume, false);
}

void AudioSource::Stop() { playing_.reset(); }

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  if (!IsActiveAndEnabled()) {
    Debug::LogWarning("AudioSource on '" + gameObject().name + "': cannot play while switched off");
    return;
  }
  if (!oneShot) return;
  Record(oneShot, volume * volumeScale, true);
}

bool AudioSource::IsPlaying() const {
  // The clips are compared as pointers, so assigning another one to `clip` makes this false
  // without a Stop().
  if (!playing_ || playing_ != clip || !(playing_->length > 0) || !IsActiveAndEnabled()) return false;
  return loop || engine().time().time - startTime_ < playing_->length;
}

float AudioSource::time() const {
  if (!IsPlaying()) return 0;
  double t = engine().time().time - startTime_;
  // A 2 s loop started 5 s ago is 1 s in; IsPlaying() has already ruled out a zero length.
  return static_cast<float>(loop ? std::fmod(t, playing_->length) : t);
}

const std::vector<AudioPlay>& AudioSource::PlayLog() {
  Engine* e = Engine::TryGet();
  AudioSystem* s = e ? e->FindSystem<AudioSystem>() : nullptr;
  // kNoPlays gives the reference something lasting to point at when there is no engine or audio
  // system.
  return s ? s->Plays() : kNoPlays;
}

std::string AudioSource::LastPlayedClip() {
  const auto& log = PlayLog();
  return log.empty() ? std::string() : log.back().clip;
}

void AudioSource::ClearPlayLog() {
  if (Engine* e = Engine::TryGet())
    if (AudioSystem* s = e->FindSystem<AudioSystem>()) s->Clear();
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace platform
