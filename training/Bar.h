#pragma once
// Barbells and plate racks that build their plates from a list when they start: each slot names a
// plate kind and an anchor; each plate sits at its anchor and pushes the next anchor out along the
// bar by half its own thickness. A barbell (Bar) mirrors every plate through the bar's centre; a
// rack (weightHolder) holds one plate per slot.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace torvaline {

enum class Weights { kg2_5 = 0, kg5 = 1, kg10 = 2, kg20 = 3 };

class PlateLoader : public platform::Component {
 public:
  std::vector<Weights> weight;                                      // plate kind per slot
  std::vector<platform::Handle<platform::GameObject>> weightPosition;  // anchor per slot
  platform::TemplateRef w2_5, w5, w10, w20;                           // plate templates
  platform::Handle<platform::GameObject> container;                  // parent of the built plates
  std::vector<platform::Handle<platform::GameObject>> platesLeft, platesRight;  // built (right: mirrored)

  void Start() override { setWeights(); }
  // Destroys the built plates (last child first) and builds them again.
  void setWeights();

 protected:
  explicit PlateLoader(bool mirrored) : mirrored_(mirrored) {}

 private:
  const platform::TemplateRef* TemplateFor(Weights w) const;
  bool mirrored_;
};

class Bar final : public PlateLoader {
 public:
  Bar() : PlateLoader(true) {}
};

class weightHolder final : public PlateLoader {
 public:
  weightHolder() : PlateLoader(false) {}
};

}  // namespace torvaline
