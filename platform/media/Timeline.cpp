/*
 * Plays activation tracks by switching each target on while the time lies inside one of its clips.
 * Play records the targets' states, Update advances by the engine time passed since the last step,
 * and Stop or an unlooped, unheld end applies each track's post-playback choice. Pausing keeps the
 * time and the recorded states, so Play can resume.
 */
#include "platform/media/Timeline.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Engine.h"

namespace platform {

bool ActivationTrack::ActiveAt(double t, bool atEnd) const {
  // The end is exclusive except at the timeline's own end: a clip from 2 to 5 is off at t = 5
  // unless atEnd is set.
  for (const Clip& c : clips)
    if (c.start <= t && (t < c.end || (atEnd && t <= c.end + 1e-9 && c.start < c.end))) return true;
  return false;
}

ActivationTrack& Timeline::AddActivationTrack(GameObject* target, PostPlayback post) {
  ActivationTrack& t = tracks_.emplace_back();
  t.target = Handle<GameObject>(target);
  t.postPlayback = post;
  return t;
}

double Timeline::Duration() const {
  if (duration > 0) return duration;
  double end = 0;
  for (const auto& t : tracks_)
    for (const auto& c : t.clips) end = std::max(end, c.end);
  return end;
}

void Timeline::SetTime(double t) {
  time_ = std::clamp(t, 0.0, Duration());
  // Restarts the clock, so the next Update does not add time that passed before the jump.
  clock_ = engine().time().time;
  if (playing_ || paused_) Evaluate(time_);
}

void Timeline::Play() {
  if (playing_) return;
  // Resuming keeps the earlier record; reading again would store states the timeline itself had
  // set, and Revert would restore those.
  if (!paused_)
    for (auto& t : tracks_)
      if (GameObject* g = t.target.get()) t.before_ = g->ActiveSelf();
  playing_ = true;
  paused_ = false;
  clock_ = engine().time().time;
  Evaluate(time_);
}

void Timeline::Pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
}

void Timeline::Stop() {
  if (!playing_ && !paused_) return;
  playing_ = false;
  paused_ = false;
  time_ = 0;
  ApplyPostPlayback();
}

void Timeline::OnEnable() {
  if (playOnAwake) Play();
}

void Timeline::OnDisable() { Stop(); }

void Timeline::Update() {
  if (!playing_) return;
  double now = engine().time().time;
  time_ += now - clock_;
  clock_ = now;
  const double end = Duration();
  if (time_ + 1e-9 < end) {
    Evaluate(time_);
    return;
  }
  if (wrapMode == TimelineWrap::Loop && end > 0) {
    // Keeps the overshoot: with a length of 4, time 4.5 continues from 0.5.
    time_ = std::fmod(time_, end);
    Evaluate(time_);
    return;
  }
  time_ = end;
  Evaluate(end, true);
  // Hold keeps playing at the end. If a callback stopped the timeline during Evaluate, Stop has
  // already applied the post-playback.
  if (wrapMode == TimelineWrap::Hold || !playing_) return;
  playing_ = false;
  time_ = 0;
  ApplyPostPlayback();
  if (IsAlive()) Finished.Invoke();
}

void Timeline::Evaluate(double t, bool atEnd) {
  // Switching objects runs their callbacks, which may stop or destroy this timeline.
  for (size_t i = 0; i < tracks_.size() && IsAlive(); ++i) {
    const ActivationTrack& track = tracks_[i];
    GameObject* g = track.target.get();
    // A track without clips leaves its target alone.
    if (g && !track.clips.empty()) g->SetActive(track.ActiveAt(t, atEnd));
  }
}

void Timeline::ApplyPostPlayback() {
  for (size_t i = 0; i < tracks_.size() && IsAlive(); ++i) {
    const ActivationTrack& track = tracks_[i];
    GameObject* g = track.target.get();
    if (!g) continue;
    switch (track.postPlayback) {
      case PostPlayback::LeaveAsIs: break;
      case PostPlayback::Active: g->SetActive(true); break;
      case PostPlayback::Inactive: g->SetActive(false); break;
      case PostPlayback::Revert: g->SetActive(track.before_); break;
    }
  }
}

}  // namespace platform
