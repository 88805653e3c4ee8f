#include "hub/Purchase.h"

#include <algorithm>
#include <optional>

#include "hub/HUDScript.h"
#include "hub/MenuController.h"
#include "hub/PopUp.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/store/Settings.h"
#include "progress/LoadSave.h"

namespace Debug = platform::Debug;
using platform::Handle;
using platform::Object;

namespace torvaline::Purchase {

namespace {

constexpr const char* kNotEnoughCoins = "NOT ENOUGH COINS";
constexpr const char* kNotEnoughDiamonds = "NOT ENOUGH DIAMONDS";
constexpr const char* kCoinsLine = "Earn coins in workouts and contests!";
constexpr const char* kDiamondsLine = "Earn diamonds with EXCELLENT workouts, the free gift and first wins!";

// The yes/no dialog of the offer in play; none once it has closed (yes or no).
Handle<PopUp> openOffer;

SaveData* Record() {
  LoadSave* save = LoadSave::instance.get();
  return save ? &save->saveData : nullptr;
}

int* Purse(SaveData& record, Currency currency) {
  return currency == Currency::Coins ? &record.Money : &record.Diamond;
}

int Amount(const Price& price) { return std::max(0, price.amount); }

// The HUD known to the progress owner comes first; the live hub's is the fallback, and null means
// there is no counter to refresh.
HUDScript* Hud() {
  if (LoadSave* save = LoadSave::instance.get())
    if (HUDScript* hud = save->hudScript.get()) return hud;
  MenuController* hub = MenuController::Live();
  return hub ? hub->HudScriptObject.get() : nullptr;
}

const char* Name(Currency currency) { return currency == Currency::Coins ? "coins" : "diamonds"; }

}  // namespace

int Held(Currency currency) {
  SaveData* record = Record();
  return record ? *Purse(*record, currency) : 0;
}

// Record() is tested separately because Held gives 0 without a record, which would let a price of
// 0 pass.
bool CanAfford(const Price& price) { return Record() && Held(price.currency) >= Amount(price); }

void ShowNotEnough(Currency currency) {
  MenuController* hub = MenuController::Live();
  if (!hub) {
    Debug::LogError(std::string("Purchase: not enough ") + Name(currency) + ", and no hub to say so");
    return;
  }
  if (currency == Currency::Coins)
    hub->ShowPopUpOk(kNotEnoughCoins, kCoinsLine);
  else
    hub->ShowPopUpOk(kNotEnoughDiamonds, kDiamondsLine);
}

bool Payment::Charge() {
  if (charged_) {
    Debug::LogError("Purchase: this payment was already taken");
    return false;
  }
  SaveData* record = Record();
  if (!record || !CanAfford(price_)) {
    Debug::LogError(std::string("Purchase: not enough ") + Name(price_.currency) + " left; nothing taken");
    return false;
  }
  charged_ = true;
  LoadSave::instance->Add(price_.currency == Currency::Coins ? LoadSave::Purse::Money : LoadSave::Purse::Diamond,
                          -Amount(price_), "a purchase", LoadSave::Then::kCallerSaves);
  if (HUDScript* hud = Hud()) {
    if (price_.currency == Currency::Coins)
      hud->SetMoney();
    else
      hud->SetDiamond();
  }
  return true;
}

bool Offer(Object* owner, const Price& price, const std::string& header, const std::string& question,
           std::function<void(Payment&)> onYes) {
  // The purse is tested before the open-dialog check, so a short player is told so even while
  // another offer is open.
  if (!CanAfford(price)) {
    ShowNotEnough(price.currency);
    return false;
  }
  if (openOffer) {
    Debug::Log("Purchase: \"" + header + "\" not offered: another purchase dialog is open");
    return false;
  }
  MenuController* hub = MenuController::Live();
  if (!hub) {
    Debug::LogError("Purchase: no hub to ask \"" + header + "\"");
    return false;
  }
  // Remembers whether an owner was given: an empty keeper alone could mean either no owner, which
  // is allowed, or one destroyed since.
  const bool owned = owner != nullptr;
  Handle<Object> keeper(owner);
  openOffer = hub->ShowPopUp(header, question, [owned, keeper, price, onYes = std::move(onYes)] {
    if (owned && !keeper) {
      Debug::Log("Purchase: the screen that offered has closed; nothing bought");
      return;
    }
    // Something may have spent since the dialog opened.
    if (!CanAfford(price)) {
      ShowNotEnough(price.currency);
      return;
    }
    Payment payment(price);
    // What the shop writes (its inventory, the record with the price taken) is stored together:
    // a game killed in between loses the whole purchase, never only the payment or the goods.
    std::optional<platform::Settings::Batch> together;
    // Lives until the callback returns, so everything onYes stores falls inside the batch; without
    // an engine the action runs unbatched.
    if (platform::Engine* engine = platform::Engine::TryGet()) together.emplace(engine->settings());
    if (onYes) onYes(payment);
  });
  return static_cast<bool>(openOffer);
}

bool IsOfferOpen() { return static_cast<bool>(openOffer); }

}  // namespace torvaline::Purchase
