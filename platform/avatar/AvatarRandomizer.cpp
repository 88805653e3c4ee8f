#include "platform/avatar/AvatarRandomizer.h"

#include <algorithm>

#include "platform/core/AssetLoad.h"
#include "platform/avatar/Avatar.h"
#include "platform/avatar/ColorTable.h"
#include "platform/scene/GameObject.h"
#include "platform/core/Random.h"

namespace platform {

std::shared_ptr<const AvatarRandomizer> AvatarRandomizer::Load(std::string_view path) {
  return Assets::Load<AvatarRandomizer>(path);
}

const AvatarDescription* AvatarRandomizer::Draw() const {
  if (descriptions.empty()) return nullptr;
  return &descriptions[Random::Range(0, static_cast<int>(descriptions.size()))];
}

void AvatarRandomizer::ApplyColor(Avatar& avatar, const RandomColor& c) {
  if (c.colorTable.empty()) return;
  auto table = ColorTable::Load(c.colorTable);
  // An empty table returns before the draw, since there is no index to pick.
  if (table->Count() == 0) return;
  if (auto color = table->At(Random::Range(0, static_cast<int>(table->Count())))) avatar.SetColor(c.name, *color);
}

const WardrobeOption* AvatarRandomizer::ChooseOption(const WardrobeChoices& choices) {
  if (choices.options.empty()) return nullptr;
  long total = 0;
  for (auto& o : choices.options) total += std::max(o.chance, 0);
  if (total <= 0) return &choices.options[Random::Range(0, static_cast<int>(choices.options.size()))];
  // Chances 50 and 10 give r from 0 to 59: 49 falls to -1 at the first option and takes it, while
  // 50 falls to 0, then -10, and takes the second. A chance of 0 never turns r negative, so that
  // option is passed over.
  long r = Random::Range(0, static_cast<int>(total));
  for (auto& o : choices.options) {
    r -= std::max(o.chance, 0);
    if (r < 0) return &o;
  }
  return &choices.options.back();
}

bool AvatarRandomizer::Randomize(Avatar& avatar) const {
  const AvatarDescription* d = Draw();
  if (!d) {
    Debug::LogError("randomizer '" + Assets::PathOf(this) + "' has no avatar descriptions; the look is kept");
    return false;
  }
  if (!d->race.empty()) avatar.SetRace(d->race);
  for (auto& c : d->sharedColors) ApplyColor(avatar, c);
  for (auto& slot : d->slots) {
    const WardrobeOption* o = ChooseOption(slot);
    // A slot without options keeps what it wears.
    if (!o) continue;
    if (o->recipe.empty())
      avatar.ClearSlot(slot.slot);
    else
      avatar.SetSlot(slot.slot, o->recipe);
    // Runs after the shared colours, so an option's colour replaces a shared one of the same name.
    for (auto& c : o->colors) ApplyColor(avatar, c);
  }
  for (auto& s : d->shapes) avatar.SetShapeValue(s.name, Random::Range(s.min, s.max));
  return true;
}

}  // namespace platform
