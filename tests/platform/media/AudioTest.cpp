// Clips from data, sources on the clock, and the play log; clip files in fixtures/SFX.
#include <gtest/gtest.h>

#include "MediaFixtures.h"
#include "platform/core/Assets.h"
#include "platform/media/Audio.h"
#include "platform/scene/Engine.h"
#include "platform/core/Log.h"

using platform::AudioClip;
using platform::AudioSource;
using platform::Component;
using platform::Engine;
using platform::GameObject;
using platform::LoadAllClips;
using platform::LoadClip;
namespace Log = platform::Log;

namespace {

// Checks playback against the engine's clock instead of by ear: a test gives a source a clip,
// advances time, then asks the source whether it plays or reads the play log. The log is reached
// through static calls but belongs to an engine, so each test's fresh engine starts with an empty
// one. The fixture declares its assets before the engine, so they are set up first and torn down
// last.
struct AudioScene : ::testing::Test {
  MediaFixtureAssets assets;
  Engine engine;
  AudioSource* source = nullptr;

  void SetUp() override {
    source = engine.CreateObject("Sounds")->AddComponent<AudioSource>();
  }
  std::vector<std::string> PlayedClips() const {
    std::vector<std::string> out;
    for (const auto& p : AudioSource::PlayLog()) out.push_back(p.clip);
    return out;
  }
};

// A playlist player like the hub's music: whenever nothing plays, the next clip, wrapping.
class Playlist : public Component {
 public:
  void Start() override {
    audio = GetComponent<AudioSource>();
    clips = LoadAllClips("SFX/Music");
    // Needs at least one clip in the folder, since front() on an empty vector is undefined.
    // Nothing plays yet; the first Update starts it.
    audio->clip = clips.front();
  }
  void Update() override {
    if (audio->IsPlaying()) return;
    // The wrap is tested before the index is used: with three clips, next reaches 3 after the last
    // one and goes back to 0 here.
    if (next == clips.size()) next = 0;
    audio->clip = clips[next++];
    audio->Play();
  }
  AudioSource* audio = nullptr;
  std::vector<std::shared_ptr<const AudioClip>> clips;
  size_t next = 0;
};

TEST_F(AudioScene, AFolderLoadsInNameOrderAndNamelessClipsTakeTheirFileName) {
  auto clips = LoadAllClips("SFX/Music");
  ASSERT_EQ(clips.size(), 3u);
  EXPECT_EQ(clips[0]->name, "Track1");
  EXPECT_FLOAT_EQ(clips[0]->length, 92.5f);
  EXPECT_EQ(clips[1]->name, "Track2");
  EXPECT_EQ(clips[2]->name, "Track3");
  // Comparing shared pointers checks identity, not equal contents.
  EXPECT_EQ(LoadClip("SFX/Music/Track1"), clips[0]);  // one shared instance per path
  EXPECT_TRUE(LoadAllClips("SFX/Nothing").empty());
}

TEST_F(AudioScene, IsPlayingFollowsTheClipLengthOnTheClock) {
  source->clip = LoadClip("SFX/Click");
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  engine.Advance(0.2);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->time(), 0.2f, 1e-3f);
  engine.Advance(0.1);
  EXPECT_FALSE(source->IsPlaying());

  // Played again it starts over; Stop, a new clip or switching the source off end it.
  source->Play();
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  // Assigning another clip ends playback without a call to Stop.
  source->clip = LoadClip("SFX/Music/Track2");
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  source->SetEnabled(false);
  EXPECT_FALSE(source->IsPlaying());
  // Switching back on does not resume what switching off ended.
  source->SetEnabled(true);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioScene, ALoopingClipPlaysOnAndWraps) {
  source->clip = LoadClip("SFX/Click");
  source->loop = true;
  source->Play();
  // Click runs 0.25 s, so 1.1 s is four full rounds plus 0.1 s into the fifth.
  engine.Advance(1.1);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->time(), 0.1f, 1e-3f);
}

TEST_F(AudioScene, MuteAndVolumeChangeWhatIsHeardNotWhatPlays) {
  source->clip = LoadClip("SFX/Click");
  source->mute = true;
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FALSE(source->IsAudible());
  source->mute = false;
  EXPECT_TRUE(source->IsAudible());
  source->volume = 0;
  EXPECT_FALSE(source->IsAudible());
  source->Play();
  ASSERT_EQ(AudioSource::PlayLog().size(), 2u);
  // An entry keeps the state at the moment of Play: the source has been unmuted since, yet the
  // first entry still says muted. The second is silent because of its zero volume.
  EXPECT_TRUE(AudioSource::PlayLog()[0].mute);
  EXPECT_FALSE(AudioSource::PlayLog()[0].Audible());
  EXPECT_FALSE(AudioSource::PlayLog()[1].Audible());
  EXPECT_EQ(AudioSource::PlayLog()[1].source, "Sounds");
}

TEST_F(AudioScene, ClipsWithoutALengthOrWithoutAClipNeverReportPlaying) {
  // No clip is assigned yet, so this covers Play on an empty source.
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  auto broken = LoadAllClips("SFX/Broken");
  ASSERT_EQ(broken.size(), 2u);
  EXPECT_EQ(Log::CountCaptured("audio clip 'SFX/Broken/Silence' has no length"), 1);
  EXPECT_EQ(Log::CountCaptured("asset 'SFX/Broken/Garbled': member(s) of the wrong type: length"), 1);
  // Both clips are still returned by the loader despite their bad lengths, and can be assigned and
  // played without ever counting as playing.
  for (auto& c : broken) {
    source->clip = c;
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << c->name;
  }
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioScene, OneShotsAreLoggedWithoutTakingTheSource) {
  auto music = LoadClip("SFX/Music/Track1");
  source->clip = music;
  source->Play();
  source->PlayOneShot(LoadClip("SFX/Click"), 0.5f);
  EXPECT_EQ(source->clip, music);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(AudioSource::LastPlayedClip(), "Click");
  EXPECT_TRUE(AudioSource::PlayLog().back().oneShot);
  EXPECT_FLOAT_EQ(AudioSource::PlayLog().back().volume, 0.5f);
  // A null one-shot adds no log entry, so the list below still has two names.
  source->PlayOneShot(nullptr);
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Track1", "Click"}));
  AudioSource::ClearPlayLog();
  EXPECT_EQ(AudioSource::LastPlayedClip(), "");
}

TEST_F(AudioScene, ASwitchedOffSourceDoesNotPlayAndPlayOnAwakePlaysWhenSwitchedOn) {
  GameObject* cam = engine.CreateObject("Main Camera");
  cam->SetActive(false);
  auto* music = cam->AddComponent<AudioSource>();
  music->clip = LoadClip("SFX/Music/Track2");
  music->Play();
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_EQ(Log::CountCaptured("AudioSource on 'Main Camera': cannot play while switched off"), 1);
  // Set after the component was added but before its object is switched on, which is the moment
  // the flag takes effect.
  music->playOnAwake = true;
  cam->SetActive(true);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(AudioSource::LastPlayedClip(), "Track2");
}

TEST_F(AudioScene, APlaylistWalksTheFolderAndWraps) {
  source->gameObject().AddComponent<Playlist>();
  // The first step runs both Start and Update, so Track1 is already logged after one frame.
  engine.Step(1.0f / 60);
  EXPECT_EQ(PlayedClips(), std::vector<std::string>{"Track1"});
  // Track1 lasts 92.5 s. The playlist notices the end only in an Update, so the small extra leaves
  // room for the frame that starts the next clip.
  engine.Advance(92.5 + 0.05);
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Track1", "Track2"}));
  // Long enough for Track2 and Track3 to finish, with 0.1 s to spare for two changes; the fourth
  // play shows the wrap.
  engine.Advance(61 + 3.5 + 0.1);
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Track1", "Track2", "Track3", "Track1"}));
}

TEST(AudioLog, EachEngineKeepsItsOwnLog) {
  {
    Engine first;
    auto* s = first.CreateObject("A")->AddComponent<AudioSource>();
    // Built in code with a length of 1 s, so this test needs no fixture assets.
    s->clip = std::make_shared<const AudioClip>(AudioClip{"Beep", 1});
    s->Play();
    EXPECT_EQ(AudioSource::LastPlayedClip(), "Beep");
  }
  // Created only after the first engine is gone; the same static call now answers for this one,
  // and Beep is not in its log.
  Engine second;
  EXPECT_TRUE(AudioSource::PlayLog().empty());
}

}  // namespace
