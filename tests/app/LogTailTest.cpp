// What the front ends pick up as new from the log and from the audio play log.
#include "app/LogTail.h"

#include <gtest/gtest.h>

#include "platform/media/Audio.h"
#include "platform/scene/Engine.h"
#include "platform/core/Log.h"

namespace {

using Lines = std::vector<std::string>;

TEST(LogTail, GivesEachNewLineOnce) {
  platform::Debug::Log("tail: before");
  app::LogTail tail;
  EXPECT_EQ(tail.TakeNew(), Lines{});
  platform::Debug::Log("tail: one");
  platform::Debug::LogError("tail: two");
  EXPECT_EQ(tail.TakeNew(), (Lines{"tail: one", "error: tail: two"}));
  EXPECT_EQ(tail.TakeNew(), Lines{});
}

TEST(SoundTail, GivesEachAudiblePlayOnceAcrossFrames) {
  platform::Engine engine;
  auto click = std::make_shared<platform::AudioClip>(platform::AudioClip{"Click", 0.2f});
  auto ding = std::make_shared<platform::AudioClip>(platform::AudioClip{"Ding", 1.0f});
  platform::AudioSource* source = engine.CreateObject("Speaker")->AddComponent<platform::AudioSource>();
  source->clip = click;
  engine.Step(1.0f / 60);

  app::SoundTail tail;
  EXPECT_EQ(tail.TakeNewAudible(), Lines{});
  source->Play();
  source->PlayOneShot(ding);
  EXPECT_EQ(tail.TakeNewAudible(), (Lines{"Click", "Ding"}));
  // Another play in the same frame is still new.
  source->PlayOneShot(ding);
  EXPECT_EQ(tail.TakeNewAudible(), Lines{"Ding"});
  EXPECT_EQ(tail.TakeNewAudible(), Lines{});

  engine.Step(1.0f / 60);
  source->mute = true;
  source->Play();  // plays, but nobody hears it
  source->mute = false;
  source->volume = 0.5f;
  source->PlayOneShot(click);
  EXPECT_EQ(tail.TakeNewAudible(), Lines{"Click"});
}

}  // namespace
