#pragma once
// A timeline player: plays a fixed length of time on the engine's clock and, through activation
// tracks, switches objects on while the timeline's time is inside one of their clips.
//
// - Play() starts from the present time (0 unless paused or set); objects are placed at once.
//   While playing, every frame sets each track's object on exactly when some clip of the track
//   has start <= time < end, and off otherwise (a track without clips leaves its object alone).
// - Reaching the end: with wrapMode None the timeline is placed at its end time, where a clip
//   that reaches the end still counts as on (an object shown to the end stays shown), each track's
//   postPlayback is applied, the time returns to 0, playing stops and Finished is raised. Hold
//   stays at the end, playing; Loop starts over.
// - Stop() ends playing without Finished: postPlayback is applied and the time returns to 0.
//   Switching the component or its object off stops it; switching it on with playOnAwake plays.
#include <deque>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/core/Event.h"

namespace platform {

class GameObject;

// What a track leaves its object as once the timeline stops or finishes.
enum class PostPlayback { LeaveAsIs, Active, Inactive, Revert };
enum class TimelineWrap { None, Hold, Loop };

struct ActivationTrack {
  struct Clip {
    double start = 0, end = 0;
  };
  Handle<GameObject> target;
  std::vector<Clip> clips;
  PostPlayback postPlayback = PostPlayback::LeaveAsIs;

  ActivationTrack& AddClip(double start, double end) {
    clips.push_back({start, end});
    return *this;
  }
  // Whether a clip covers time t; `atEnd`: t is the timeline's end, which closes clips reaching it.
  bool ActiveAt(double t, bool atEnd = false) const;

 private:
  friend class Timeline;
  bool before_ = false;  // the object's own flag when playing began, for Revert
};

class Timeline final : public Component {
 public:
  double duration = 0;  // 0 or less: the end of the last clip
  bool playOnAwake = false;
  TimelineWrap wrapMode = TimelineWrap::None;

  // A new track for `target`; the reference stays valid for the timeline's life.
  ActivationTrack& AddActivationTrack(GameObject* target, PostPlayback post = PostPlayback::LeaveAsIs);
  const std::deque<ActivationTrack>& Tracks() const { return tracks_; }

  double Duration() const;
  double time() const { return time_; }
  void SetTime(double t);  // clamped to [0, Duration()]; placed at once while playing or paused
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const { return playing_; }

  // Raised when playing reaches the end (wrapMode None), after postPlayback.
  Event<> Finished;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Evaluate(double t, bool atEnd = false);
  void ApplyPostPlayback();

  std::deque<ActivationTrack> tracks_;
  double time_ = 0;
  double clock_ = 0;
  bool playing_ = false;
  bool paused_ = false;
};

}  // namespace platform
