#include "scenes/CompetitionScenery.h"

#include "platform/core/AssetLoad.h"
#include "platform/core/Log.h"
#include "platform/media/Texture2D.h"
#include "platform/ui/Sprite.h"
#include "progress/CompetitionMedia.h"
#include "progress/PlayerDontDestroy.h"
#include "scenes/PlayerRig.h"

using platform::Engine;
using platform::Rgb24;
using platform::Sprite;
using platform::Texture2D;

namespace torvaline {

namespace CompetitionScenery {

const CompetitionMedia& Media() { return *platform::Assets::Load<CompetitionMedia>(CompetitionMedia::kResourcePath); }

std::vector<std::shared_ptr<const Sprite>> Sprites(std::string CompetitionPictures::*member) {
  std::vector<std::shared_ptr<const Sprite>> out;
  // The member pointer chooses which picture name is read from each record, so one loop serves
  // every picture field.
  for (const CompetitionPictures& p : Media().competitions) out.push_back(Sprite::Named(p.*member));
  return out;
}

std::vector<std::shared_ptr<const Texture2D>> Textures(std::string CompetitionPictures::*member) {
  std::vector<std::shared_ptr<const Texture2D>> out;
  for (const CompetitionPictures& p : Media().competitions) {
    auto sprite = Sprite::Named(p.*member);
    auto texture = std::make_shared<Texture2D>(1, 1, sprite->name);
    // A sprite without a tint leaves the pixel as the texture's constructor made it.
    if (auto tint = sprite->Tint()) texture->Fill(Rgb24::From(*tint));
    out.push_back(std::move(texture));
  }
  return out;
}

void EnsurePlayerRig(Engine& engine) {
  // A rig brought along from the hub is kept, so no second player is made.
  if (PlayerDontDestroy::instance) return;
  platform::Debug::Log("No player came along from the hub; building one here");
  PlayerRig::Create(engine);
}

}  // namespace CompetitionScenery

}  // namespace torvaline
