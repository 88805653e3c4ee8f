#pragma once
// Buying and unlocking: the one shape every shop and every unlock of the game shares.
//
//   Purchase::Offer(this, {Purchase::Currency::Coins, price}, "BARBER SHOP", "Are you sure ...?",
//                   [this](Purchase::Payment& pay) {
//                     ... the shop's own steps, in its own order ...
//                     pay.Charge();        // coins or diamonds taken, the HUD counter counts
//                     ... write the inventory, save the record ...
//                   });
//
// The price is tested against the record's coins or diamonds; having exactly the price is enough.
// Short: the OK dialog "NOT ENOUGH COINS" or "NOT ENOUGH DIAMONDS". Otherwise the yes/no dialog
// asks, and its yes tests the price again when it runs (something may have spent meanwhile):
// short then, the not-enough dialog and nothing else; enough, the caller's action runs with a
// Payment that takes the price at most once and never drives the purse below zero. While one
// purchase dialog is open no second one opens, so stacked dialogs never spend twice. Whatever the
// action stores is written as one batch of the settings: all of it, or nothing when the game dies
// on the way.
#include <functional>
#include <string>

#include "platform/scene/Fwd.h"

namespace torvaline::Purchase {

enum class Currency { Coins, Diamonds };

struct Price {
  Currency currency = Currency::Coins;
  int amount = 0;  // a negative amount counts as 0: a price never pays the player
};

// The record's coins or diamonds; 0 while no record is in play.
int Held(Currency currency);
// True when the record holds at least the price (false while no record is in play).
bool CanAfford(const Price& price);
// The OK dialog for a short purse: its header and one short line.
void ShowNotEnough(Currency currency);

// Handed to the yes action of an offer: the price it tested, taken when the action says so.
class Payment {
 public:
  explicit Payment(Price price) : price_(price) {}
  const Price& price() const { return price_; }
  // Takes the price from the record and has the HUD count its coin or diamond counter to the new
  // value. Once only; false, taking nothing, on a second call or when the record is short.
  bool Charge();
  bool charged() const { return charged_; }

 private:
  Price price_;
  bool charged_ = false;
};

// Buy or unlock (see the top of this file). `owner` is the screen that offers: when it is gone
// by the time yes is pressed, nothing runs. True when the yes/no dialog opened.
bool Offer(platform::Object* owner, const Price& price, const std::string& header, const std::string& question,
           std::function<void(Payment&)> onYes);
// True while the yes/no dialog of an offer is open.
bool IsOfferOpen();

}  // namespace torvaline::Purchase
