#pragma once
// The region's pin set. Pins unlock by the stars already won: one running total, counted over the
// pins in catalogue order, is compared with each pin's stars needed. A pin whose need the total
// meets is passed (gold, laurel, open); otherwise it is playable (white, "total/needed", open) as
// the first pin or right after a passed pin, and locked (grey, closed) elsewhere.
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"
#include "platform/core/Math.h"

namespace platform {
struct TextGradient;
}

namespace torvaline {

class Competitions;
class CompetitionMapItem;

class CompetitionsMapItems : public platform::Component {
 public:
  platform::Handle<Competitions> CompetitionsObject;  // the catalogue and the inventory
  // One pin per catalogue competition, in catalogue order (at least as many as competitions).
  std::vector<platform::Handle<CompetitionMapItem>> CompetitionMapItemObjects;
  std::shared_ptr<const platform::TextGradient> GradientBasic, GradientGray, GradientYellow;
  platform::Color goldColor{255 / 255.0f, 171 / 255.0f, 2 / 255.0f, 1};

  static constexpr platform::Color kLockedTint{0.5f, 0.5f, 0.5f, 1};

  // Refreshes every pin from the stored stars; runs at each region entry.
  void SetCompetitionsOnMap();
  // Colours the stripe from that pin to the next one gold (a stripe never turns back).
  void SetCsik(int competitionNumber, bool _enabled);
};

}  // namespace torvaline
