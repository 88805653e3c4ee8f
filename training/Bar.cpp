/*
 * Rebuilding starts from an empty container and walks the slots from the first anchor outwards,
 * because each plate's thickness decides where the next anchor goes. The first anchor is never
 * moved and the others are set from the one before, not shifted, so repeated rebuilds don't push
 * the plates further apart. Slots that can't be filled are logged and left out.
 */
#include "training/Bar.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/media/MeshRenderer.h"
#include "platform/scene/Engine.h"

namespace Debug = platform::Debug;
using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;

namespace torvaline {

// A value outside the four kinds gives null, which setWeights logs as a slot without a template.
const platform::TemplateRef* PlateLoader::TemplateFor(Weights w) const {
  switch (w) {
    case Weights::kg2_5: return &w2_5;
    case Weights::kg5: return &w5;
    case Weights::kg10: return &w10;
    case Weights::kg20: return &w20;
  }
  return nullptr;
}

void PlateLoader::setWeights() {
  if (GameObject* parent = container.get())
    for (size_t i = parent->ChildCount(); i-- > 0;) platform::Destroy(parent->Child(i));
  platesLeft.clear();
  platesRight.clear();
  GameObject& bar = gameObject();
  const size_t slots = std::min(weight.size(), weightPosition.size());
  if (slots < weight.size())
    Debug::LogError("Bar '" + bar.name + "': " + std::to_string(weight.size()) + " plates, " +
                    std::to_string(weightPosition.size()) + " anchors; the extra plates are left out");
  const Quaternion facing = Quaternion::LookRotation(bar.Forward());
  for (size_t i = 0; i < slots; ++i) {
    GameObject* anchor = weightPosition[i].get();
    const platform::TemplateRef* tpl = TemplateFor(weight[i]);
    if (!anchor || !tpl || !*tpl) {
      Debug::LogError("Bar '" + bar.name + "': slot " + std::to_string(i) + " has no anchor or no plate template");
      // A skipped slot leaves the next anchor where it already was.
      continue;
    }
    auto place = [&](Vector3 at) {
      GameObject* plate = engine().Instantiate(**tpl, container.get(), true);
      plate->SetPosition(at);
      plate->SetRotation(facing);
      return plate;
    };
    GameObject* plate = place(anchor->Position());
    platesLeft.push_back(plate);
    // Twice the centre less the anchor is the point opposite: with the bar at 5 and the anchor at
    // 7, the mirrored plate sits at 3.
    if (mirrored_) platesRight.push_back(place(bar.Position() * 2 - anchor->Position()));
    // The next anchor moves out along the bar by half this plate's thickness.
    if (i + 1 < slots)
      if (GameObject* next = weightPosition[i + 1].get()) {
        auto* mesh = plate->GetComponentInChildren<platform::MeshRenderer>(true);
        float thickness = mesh ? mesh->bounds().size.y : 0;
        next->SetPosition(anchor->Position() + bar.Forward() * (thickness / 2));
      }
  }
}

}  // namespace torvaline
