#pragma once
// Sound without a sound card: clips are data records with a length, sources play them on the
// engine's clock, and every play is written to the engine's play log, which tests and the
// terminal front end read.
//
//   assets/SFX/Music/Track1.json   {"name": "Track1", "length": 92.5}
//
// - IsPlaying() is true from Play() until the clip's length has passed on the engine's clock
//   (for ever when looping), until Stop(), until `clip` is changed, or until the source is
//   switched off. A missing clip, or one whose length is 0 or less, never reports playing.
// - Volume and mute change what is heard, not what plays: a muted source still runs its clip.
// - PlayOneShot plays a clip over whatever plays, without touching `clip` or IsPlaying().
// - A disabled source, or one on an inactive object, does not play (logged).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

namespace platform {

struct AudioClip {
  std::string name;
  float length = 0;  // seconds
  template <class V>
  void Visit(V& v) {
    v("name", name);
    v("length", length);
  }
};

// The clip at a resource path. A clip without a name takes its file's name; one without a
// length is logged at each load (it will never report playing).
std::shared_ptr<const AudioClip> LoadClip(std::string_view path);
// Every clip directly in `folder`, in file-name order.
std::vector<std::shared_ptr<const AudioClip>> LoadAllClips(std::string_view folder);

struct AudioPlay {
  std::string clip;    // the clip's name ("" when there was none)
  std::string source;  // the source's object name
  double time = 0;     // engine time
  float volume = 1;
  bool mute = false;
  bool loop = false;
  bool oneShot = false;
  bool Audible() const { return !mute && volume > 0 && !clip.empty(); }
};

// The engine's record of what was played, oldest first (the last 256 plays). Its records are
// made ahead, when the system is, and reused as old plays drop out: a play allocates nothing.
class AudioSystem final : public EngineSystem {
 public:
  AudioSystem();
  const std::vector<AudioPlay>& Plays() const { return plays_; }
  void Clear();
  void Record(const std::string& clip, const std::string& source, double time, float volume, bool mute, bool loop,
              bool oneShot);

 private:
  std::vector<AudioPlay> plays_;
  std::vector<AudioPlay> spare_;  // records whose texts have room, ready for the next plays
};

class AudioSource final : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  bool mute = false;
  bool loop = false;
  bool playOnAwake = false;  // plays each time the source is switched on

  void Play();
  void Stop();
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
  bool IsPlaying() const;
  // Playing and heard: not muted and louder than 0.
  bool IsAudible() const { return IsPlaying() && !mute && volume > 0; }
  // Seconds into the clip now playing (0 when none).
  float time() const;

  // The running engine's play log, and the name of the last clip played there ("" for none).
  static const std::vector<AudioPlay>& PlayLog();
  static std::string LastPlayedClip();
  static void ClearPlayLog();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Record(const std::shared_ptr<const AudioClip>& c, float vol, bool oneShot);
  std::shared_ptr<const AudioClip> playing_;
  double startTime_ = 0;
};

}  // namespace platform
