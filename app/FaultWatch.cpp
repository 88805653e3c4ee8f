/*
 * Looks for signs of a broken game in three places, in this order: new log lines, stored settings
 * and the record in play. FaultWatch::Check returns the first fault as a readable sentence.
 * IsFaultLine and StoredDataFault keep no state, so they can also be used without a watch.
 */
#include "app/FaultWatch.h"

#include "hub/FreeGift.h"
#include "platform/core/Json.h"
#include "platform/store/Settings.h"
#include "progress/LoadSave.h"
#include "progress/SaveData.h"

namespace app {

// Both ends of an entry must match; the text between them, here the name of the step, may be
// anything.
const std::vector<ExpectedError> kExpectedErrors = {
    {"body model step \"", std::string("\": ") + torvaline::LoadSave::kNoPlayerShapeValues,
     "the body model shapes the hub's player; the creator has none, and each guarded step says so "
     "and the next one runs"},
};

namespace {
constexpr std::string_view kErrorPrefix = "error: ";
constexpr std::string_view kInventorySuffix = "Inventory";

// Zero is fine for both amounts. Coins are tested first, so a record with both below zero is
// reported for its coins.
std::string MoneyFault(const torvaline::SaveData& d, std::string_view where) {
  if (d.Money < 0) return std::string(where) + " holds " + std::to_string(d.Money) + " coins";
  if (d.Diamond < 0) return std::string(where) + " holds " + std::to_string(d.Diamond) + " diamonds";
  return "";
}
}  // namespace

bool IsFaultLine(std::string_view line) {
  if (!line.starts_with(kErrorPrefix)) return false;
  line.remove_prefix(kErrorPrefix.size());
  for (const ExpectedError& e : kExpectedErrors)
    if (line.starts_with(e.start) && line.ends_with(e.end)) return false;
  return true;
}

std::string StoredDataFault(platform::Settings& settings) {
  // An empty text counts as no record and passes, so a fresh save has no fault.
  const std::string record = settings.GetString(torvaline::LoadSave::kGameDataKey);
  if (!record.empty()) {
    torvaline::SaveData d;
    std::string error;
    if (!platform::FromJsonText(record, d, &error)) return "the stored record does not parse (" + error + ")";
    if (std::string money = MoneyFault(d, "the stored record"); !money.empty()) return money;
  }
  for (const std::string& key : settings.Keys()) {
    if (!key.ends_with(kInventorySuffix)) continue;
    auto j = platform::ParseJson(settings.GetString(key));
    if (!j || !j->is_object()) return "the stored inventory \"" + key + "\" is not a JSON object";
  }
  const std::string due = settings.GetString(torvaline::FreeGift::kStoredKey);
  if (!due.empty() && !torvaline::FreeGift::FromStoredText(due))
    return "the free gift's stored moment '" + due + "' does not read";
  return "";
}

// Throws away what was captured earlier, so errors logged before the watch existed are not
// reported.
FaultWatch::FaultWatch() { log_.Drain(); }

std::optional<std::string> FaultWatch::Check(platform::Engine& engine) {
  std::optional<std::string> fault;
  // Drain has already emptied the capture, so when one batch holds several faults only the first
  // is reported and the others do not return in a later call.
  for (const std::string& line : log_.Drain())
    if (!fault && IsFaultLine(line)) fault = "a fault in the log: " + line;
  if (fault) return fault;
  if (std::string stored = StoredDataFault(engine.settings()); !stored.empty()) return stored;
  // Without a LoadSave instance there is no record in play, and this check is skipped.
  if (torvaline::LoadSave* save = torvaline::LoadSave::instance.get())
    if (std::string money = MoneyFault(save->saveData, "the record in play"); !money.empty()) return money;
  return std::nullopt;
}

}  // namespace app
