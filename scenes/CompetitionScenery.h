#pragma once
// What the world map and the stadium share in their scene data: the competitions' media asset,
// stage textures made from picture records, and the player rig for a run that starts
// in one of them instead of coming from the hub.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Fwd.h"

namespace platform {
class Texture2D;
struct Sprite;
}  // namespace platform

namespace torvaline {

struct CompetitionMedia;
struct CompetitionPictures;

namespace CompetitionScenery {

const CompetitionMedia& Media();
// One sprite per competition of the media list, picked by `member`.
std::vector<std::shared_ptr<const platform::Sprite>> Sprites(std::string CompetitionPictures::*member);
// One texture per competition of the media list: each named after its picture record and showing
// the picture's tint (nothing draws the 3D world here, so one pixel is enough).
std::vector<std::shared_ptr<const platform::Texture2D>> Textures(std::string CompetitionPictures::*member);
// The rig that travelled in from the hub, or a new one when this run started here.
void EnsurePlayerRig(platform::Engine& engine);

}  // namespace CompetitionScenery

}  // namespace torvaline
