#pragma once
// The supplement shop's carousel: one row per supplement, in nutrition-index order (0 Protein,
// 1 Creatine, 2 FatBurner, 3 Energy), so row i is also item i of the supplement catalogue. A row
// shows its name, its description panel and the pieces held, and films its shelf with the shop
// camera; an available supplement offers a pack of five pieces for the row's coin price, one not
// yet available shows the level that brings it and unlocks early for the item's diamond price.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"
#include "platform/tween/Tween.h"
#include "progress/ItemObject.h"

namespace platform {
class Text;
}

namespace torvaline {

namespace Purchase {
class Payment;
}

// One row of the carousel (scene data).
struct Supplement {
  std::string Name;                                        // the title shown
  platform::Handle<platform::GameObject> DescriptionObject;  // the row's description panel
  int Price = 0;                                           // coins for a pack
  platform::Handle<platform::GameObject> CameraPos;        // the shop camera's marker for the row
};

class SupplementSelector : public platform::Component {
 public:
  static constexpr int kPackPieces = 5;
  static constexpr float kCameraMoveSeconds = 1;

  int activeSupplement = 0;  // the row shown
  platform::Handle<platform::Text> TextSupplementName, TextSupplementPrice, TextLockedLevel, TextDiamond;
  platform::Handle<platform::Text> TextOwned;  // the pieces held of the row's supplement
  std::vector<Supplement> Supplements;
  platform::Handle<platform::GameObject> Locked, FooterBuy;
  // The shop camera's pose when the carousel was shown, given back when it closes.
  struct CameraPose {
    platform::Vector3 position;
    platform::Quaternion rotation;
  };
  std::optional<CameraPose> DefaultCamPos;

  void NextSupplement();
  void PrevSupplement();
  // The buy footer: a pack of five for the row's coins.
  void Buy();
  // The lock panel: the supplement made available early for the item's diamonds.
  void Unlock();
  // Dialog actions. A pack: the record's old counter and the slot's pieces each gain five, the
  // inventory is stored, the coins taken, the record saved.
  void CanBuy(Purchase::Payment& payment);
  void CanUnlock(Purchase::Payment& payment);

  // The row at once, the shop camera cut to its marker and switched on.
  void ShowDefaultNutrition();
  // The row, the shop camera moving and turning to its marker in 1 s.
  void ShowNutrition();
  void ShowSupplemetDescription();
  void SetSupplement(int _i, bool _locked, const std::shared_ptr<const SupplementObject>& _supplementObject);
  void HideEverything();
  // Keeps the shop camera's present pose, then ShowDefaultNutrition.
  void Show();
  // The shop camera back to the kept pose (when one was kept), and the carousel destroyed.
  void Close();
  void OnDestroy() override;

 private:
  void ShowTexts();
  void RestoreCamera();
  // The catalogue item of the row shown, or none.
  std::shared_ptr<const SupplementObject> ActiveItem() const;
  bool RowInRange() const;
  platform::Tween cameraMove_, cameraTurn_;
};

}  // namespace torvaline
