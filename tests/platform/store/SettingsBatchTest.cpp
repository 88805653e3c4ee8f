// A batch of writes reaches the file whole or not at all: a process that dies inside one leaves
// the file as it was before the batch, and one that ends it leaves every write of it.
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "ChildProcess.h"
#include "FaultVfs.h"
#include "TempDir.h"
#include "platform/store/Settings.h"

namespace {

using platform::Settings;

// What the file holds for the two keys a batch wrote, read by a later process.
std::string Held(const std::filesystem::path& file) {
  const Settings after(file, Settings::Access::Inspect);
  return after.GetString("Before") + "|" + after.GetString("Goods") + "|" + after.GetString("Payment");
}

TEST(SettingsBatch, AProcessThatDiesInsideABatchStoresNoneOfIt) {
  struct Case {
    const char* name;
    bool outerEnds, innerEnds;
    const char* held;
  };
  const Case cases[] = {
      {"dies inside the batch", false, false, "1||"},
      {"dies after an inner batch ended, inside the outer one", false, true, "1||"},
      {"dies after the batch ended", true, true, "1|cloth|40"},
  };
  for (const Case& c : cases) {
    TempDir dir("torvaline-batch");
    const std::filesystem::path file = dir / "settings.db";
    const std::string report = child::Run([&] {
      Settings s(file);
      s.SetString("Before", "1");
      {
        auto* outer = new Settings::Batch(s);  // left alive when the process dies inside it
        s.SetString("Goods", "cloth");
        {
          auto* inner = new Settings::Batch(s);
          s.SetString("Payment", "40");
          if (c.innerEnds) delete inner;
        }
        if (s.GetString("Goods") != "cloth" || s.GetString("Payment") != "40") return std::string("reads lag");
        if (c.outerEnds) delete outer;
      }
      _exit(0);  // a sudden death: no destructor, no close
    });
    EXPECT_EQ(report, "") << c.name;
    EXPECT_EQ(Held(file), c.held) << c.name;
  }
}

TEST(SettingsBatch, AnotherReaderSeesTheBatchOnlyOnceItEnds) {
  TempDir dir("torvaline-batch");
  const std::filesystem::path file = dir / "settings.db";
  Settings s(file);
  ASSERT_TRUE(s.IsPersistent());
  {
    Settings::Batch together(s);
    s.SetString("Goods", "cloth");
    s.SetString("Payment", "40");
    EXPECT_EQ(Held(file), "||");
  }
  EXPECT_EQ(Held(file), "|cloth|40");
  // Writes outside a batch still land one by one.
  s.SetString("Before", "1");
  EXPECT_EQ(Held(file), "1|cloth|40");
}

// A purchase's batch that the full disk refuses is never stored in part: a later write of other
// keys that succeeds takes the whole batch with it, in one transaction; while the disk stays
// full nothing of it reaches the file.
TEST(SettingsBatch, ABatchTheDiskRefusedGoesWholeWithTheNextWrite) {
  TempDir dir("torvaline-batch");
  const std::filesystem::path file = dir / "settings.db";
  fault::FaultVfs disk;
  Settings s(file);
  ASSERT_TRUE(s.IsPersistent());
  s.SetString("Before", "1");
  disk.SetDiskFull(true);
  {
    Settings::Batch purchase(s);
    s.SetString("Goods", "cloth");
    s.SetString("Payment", "40");
  }
  EXPECT_EQ(s.WriteErrors(), 1);
  EXPECT_EQ(s.GetString("Goods"), "cloth") << "the game plays on with the purchase";
  s.SetString("Before", "2");  // still full: neither this nor the purchase lands
  EXPECT_EQ(Held(file), "1||");
  disk.SetDiskFull(false);
  s.SetString("Inventory", "hub");  // the hub re-saves after a trip to the map
  EXPECT_EQ(Held(file), "2|cloth|40");
  EXPECT_EQ(s.WriteErrors(), 2);
  // Nothing is left pending: a reopened store holds every value the game held.
  s.SetString("Goods", "silk");
  EXPECT_EQ(Held(file), "2|silk|40");
}

TEST(SettingsBatch, ABatchOnAStoreInMemoryChangesNothing) {
  Settings s({});
  {
    Settings::Batch together(s);
    s.SetInt("Coins", 5);
  }
  EXPECT_EQ(s.GetInt("Coins"), 5);
  EXPECT_EQ(s.WriteErrors(), 0);
}

}  // namespace
