// Effects, music and the stored switches, on the hub scene and on the clock.
#include <functional>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "hub/Music.h"
#include "hub/Sounds.h"
#include "platform/media/Audio.h"
#include "platform/media/PlanarMirror.h"

using platform::AudioPlay;
using platform::AudioSource;
using platform::Destroy;
using platform::Engine;
namespace Log = platform::Log;
using platform::PlanarMirror;

namespace torvaline {

namespace {
// Follows effects and music through the hub's real scene, comparing the clip on each audio source,
// its volume and the play log with what should be heard. Effects share one source in Sounds, while
// the playlist has its own component, found by this helper. Stored switches must be written before
// the hub is entered, because they are applied at its start. Playlist tests advance the clock by
// clip lengths to cross from one clip to the next.
music* Music(Engine& e) { return e.FindComponent<music>(); }
}  // namespace

TEST_F(HubFixture, OneEffectAtATimeAndUnknownTypesPlayTheBlankClip) {
  StoreRecord(0);
  EnterHub();
  Sounds& s = *Sounds::instance;
  AudioSource& source = *s.audio;
  s.PlaySound(SoundType::Coin);
  EXPECT_EQ(source.clip, s.Coin);
  s.PlaySound(SoundType::Swish);
  EXPECT_EQ(source.clip, s.Swish) << "the second effect cuts the first";
  EXPECT_TRUE(source.IsPlaying());
  // The cast makes a value that has no effect of its own. Blank must replace Swish, so the
  // previous effect does not linger on the source.
  s.PlaySound(static_cast<SoundType>(10));
  EXPECT_EQ(source.clip, s.Blank);
  s.PlaySound(SoundType::Back);
  EXPECT_EQ(source.clip, s.BackClick);
}

TEST_F(HubFixture, StoredSwitchesApplyAtStartAndOddValuesAreStoredAsOff) {
  prefs().SetInt("Sound", 2);
  prefs().SetInt("Music", 0);
  prefs().SetInt("InsideGymMirror", 1);
  StoreRecord(0);
  EnterHub();
  EXPECT_EQ(Sounds::instance->audio->volume, 0);
  // The default of -1 tells a missing key from a stored 0, so this proves that the odd value 2 was
  // overwritten.
  EXPECT_EQ(prefs().GetInt("Sound", -1), 0);
  EXPECT_EQ(Sounds::instance->music->volume, 0);
  EXPECT_TRUE(hub().InsideGymMirror->ActiveSelf());
  EXPECT_TRUE(engine().FindComponent<PlanarMirror>()->enabled());
}

TEST_F(HubFixture, MusicWaitsForTheLoadingThenWalksThePlaylistAndWraps) {
  StoreRecord(0);
  // Loads the scene directly instead of calling EnterHub, so the test can look at the music before
  // FinishLoading lets it start.
  engine().LoadSceneNow("Sziget");
  engine().Advance(0.3);
  music* m = Music(engine());
  ASSERT_NE(m, nullptr);
  ASSERT_GE(m->myMusic.size(), 2u);
  AudioSource& source = *m->audio;
  EXPECT_FALSE(source.IsPlaying()) << "no music before the loading ends";
  EXPECT_EQ(source.clip, m->myMusic.front());
  FinishLoading();
  EXPECT_TRUE(m->isPlayingMusic);
  // The number runs one ahead of the playing clip: it is 1 while clip 0 plays.
  EXPECT_EQ(m->musicNumber, 1);
  EXPECT_EQ(source.clip, m->myMusic[0]);
  for (size_t i = 1; i <= m->myMusic.size(); ++i) {
    // The extra 0.05 s steps just past the end of the clip. On the last round i equals the
    // playlist size, so the remainder is 0 and the first clip is expected again.
    engine().Advance(m->myMusic[i - 1]->length + 0.05);
    EXPECT_EQ(source.clip, m->myMusic[i % m->myMusic.size()]) << "after clip " << i - 1;
  }
}

TEST_F(HubFixture, SwitchedOffMusicStillAdvancesSilentlyAndTurnsAudibleAtOnce) {
  prefs().SetInt("Music", 0);
  StoreRecord(0);
  EnterHub();
  music* m = Music(engine());
  EXPECT_EQ(m->musicNumber, 1);
  engine().Advance(m->myMusic[0]->length + 0.1);
  EXPECT_EQ(m->musicNumber, 2);
  EXPECT_FALSE(m->audio->IsAudible());
  // No time passes between this call and the check, so the clip already running must become
  // audible without waiting for the next one.
  Sounds::instance->SetMusicOnOff(1);
  EXPECT_TRUE(m->audio->IsAudible());
}

TEST_F(HubFixture, AnUnplayablePlaylistIsLoggedOnceAndNeverRetriedEveryFrame) {
  StoreRecord(0);
  EnterHub();
  music* m = Music(engine());
  // The length is copied before the playlist is cleared, because the list can no longer be asked
  // for it afterwards.
  float left = m->myMusic[0]->length;
  m->myMusic.clear();
  Log::ClearCaptured();
  // The extra second spans many frames after the clip ends, so a retry on each frame would log far
  // more than one message.
  engine().Advance(left + 1.0);
  EXPECT_EQ(Log::CountCaptured("playlist"), 1);
  EXPECT_EQ(m->musicNumber, 1);
}

TEST_F(HubFixture, EachTapPlaysItsOwnEffectAndClosingAPanelOrDialogPlaysNone) {
  struct Case {
    const char* name;
    std::function<void(MenuController&)> open;
    const char* tap;
    std::vector<std::string> effects;
  } cases[] = {
      {"menu button", [](MenuController&) {}, "MENU", {"MenuClick"}},
      {"home panel", [](MenuController& h) { h.ShowHome(); }, "CLOSE", {}},
      {"settings panel", [](MenuController& h) { h.ShowSettings(); }, "CLOSE", {}},
      {"yes/no dialog", [](MenuController& h) { h.ShowPopUp("ASK", "a", [] {}); }, "NO", {}},
      {"OK dialog", [](MenuController& h) { h.ShowPopUpOk("TELL", "t"); }, "OK", {}},
  };
  StoreRecord(0);
  EnterHub();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.open(hub());
    engine().Advance(0.5);
    // Clearing after the panel or dialog has opened leaves only the sounds caused by the tap.
    AudioSource::ClearPlayLog();
    Tap(c.tap);
    std::vector<std::string> played;
    // The log also holds plays from other sources, such as the music, so only those from the
    // Sounds object are collected.
    for (const AudioPlay& p : AudioSource::PlayLog())
      if (p.source == Sounds::instance->gameObject().name) played.push_back(p.clip);
    EXPECT_EQ(played, c.effects);
    // Removes a home panel that is still open, so the next case does not start with it on screen.
    if (hub().home) Destroy(hub().home.get());
    engine().Advance(0.1);
  }
}

}  // namespace torvaline
