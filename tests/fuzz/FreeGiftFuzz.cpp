// "timeRemainingFreeGift" as the hub's free gift reads it: a due moment is taken as it stands, any
// other text arms the gift again and stores a fresh moment. A moment read writes back as the same
// text, and after the gift has loaded and run a frame the stored text is a moment.
#include "FuzzSupport.h"
#include "hub/FreeGift.h"
#include "hub/MenuController.h"
#include "platform/scene/Engine.h"
#include "platform/store/Settings.h"

using torvaline::FreeGift;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(fuzz::AsText(data, size));
  fuzz::Hub();
  platform::Engine& engine = fuzz::Engine();
  static FreeGift* gift = engine.FindComponent<FreeGift>(true);
  fuzz::Check(gift != nullptr, "the hub has no free gift");

  if (std::optional<int64_t> due = FreeGift::FromStoredText(text)) {
    const std::string written = FreeGift::ToStoredText(*due);
    fuzz::Check(FreeGift::FromStoredText(written) == due, "a due moment does not write back as itself: " + text);
  }
  engine.settings().SetString(FreeGift::kStoredKey, text);
  gift->freeGiftShow = false;
  gift->LoadData();
  gift->Update();
  const std::string stored = engine.settings().GetString(FreeGift::kStoredKey);
  fuzz::Check(FreeGift::FromStoredText(stored).has_value(), "the stored due moment does not read: " + stored);
  return 0;
}
