#include "app/HeadlessGame.h"

#include "platform/core/WallClock.h"
#include "scenes/Scenes.h"

namespace app {

HeadlessGame::HeadlessGame(std::filesystem::path dataDir, int64_t startUtcTicks)
    : dataDir_(std::move(dataDir)), startUtcTicks_(startUtcTicks) {}

HeadlessGame::~HeadlessGame() { Stop(); }

void HeadlessGame::Start() {
  Stop();
  engine_ = std::make_unique<platform::Engine>(platform::EngineConfig{dataDir_, false});
  auto clock = std::make_unique<platform::ManualWallClock>(
      startUtcTicks_ + static_cast<int64_t>(elapsedBefore_ * platform::kTicksPerSecond), 0);
  platform::Engine* e = engine_.get();
  clock->Follow([e] { return e->time().time; });
  engine_->SetWallClock(std::move(clock));
  torvaline::RegisterScenes(*engine_);
  engine_->LoadSceneNow(torvaline::FirstSceneName());
  engine_->Step(kFrame);
}

void HeadlessGame::Stop() {
  if (!engine_) return;
  engine_->Quit();
  elapsedBefore_ += engine_->time().time;
  engine_.reset();
}

double HeadlessGame::Elapsed() const { return elapsedBefore_ + (engine_ ? engine_->time().time : 0.0); }

}  // namespace app
