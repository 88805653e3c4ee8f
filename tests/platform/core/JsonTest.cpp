#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/AssetLoad.h"
#include "platform/core/Format.h"
#include "platform/core/Json.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "tests/TempDir.h"

using platform::Assets;
using platform::FloatToJson;
using platform::FromJsonText;
using platform::Json;
namespace Log = platform::Log;
namespace Mathf = platform::Mathf;
using platform::ToJsonText;
namespace Format = platform::Format;
namespace Random = platform::Random;

namespace {
// Visit hands each member to the visitor by name and reference, so the same function can write the
// value out or fill it in. The order of the calls is the order in the written text.
struct Inner {
  std::string dnaName;
  int xp = 0;
  template <class V>
  void Visit(V& v) {
    v("dnaName", dnaName);
    v("xp", xp);
  }
};
// One wide and one narrow element type, so that the range check can be seen to follow the element
// and not just int.
struct Ids {
  std::vector<int> ids;
  std::vector<uint8_t> small;
  template <class V>
  void Visit(V& v) {
    v("ids", ids);
    v("small", small);
  }
};
// The tests fill this by position, so a new or moved member changes what their braces mean.
struct Record {
  std::string Name;
  int Money = 0;
  float bodyFatPercent = 0;
  bool flag = false;
  std::vector<Inner> Muscles;
  template <class V>
  void Visit(V& v) {
    v("Name", Name);
    v("Money", Money);
    v("bodyFatPercent", bodyFatPercent);
    v("flag", flag);
    v("Muscles", Muscles);
  }
};
}  // namespace

TEST(Json, WritesMembersInDeclarationOrderCompactOrIndented) {
  Record r{"Zoli", 100, 0.1f, true, {{"Abs", 5}}};
  EXPECT_EQ(ToJsonText(r),
            R"({"Name":"Zoli","Money":100,"bodyFatPercent":0.1,"flag":true,"Muscles":[{"dnaName":"Abs","xp":5}]})");
  EXPECT_EQ(ToJsonText(Inner{"Abs", 5}, 4), "{\n    \"dnaName\": \"Abs\",\n    \"xp\": 5\n}");
}

TEST(Json, FloatsUseTheShortestTextThatReadsBackTheSameFloat) {
  for (float f : {0.1f, 16.5f, 81.5f, 1.0f / 3.0f, 3.4e38f, -0.0f, 1e-7f, 98.4375f}) {
    std::string text = FloatToJson(f).dump();
    EXPECT_EQ(std::stof(text), f) << text;
    // Writing 0.1f as a double would give 0.10000000149011612, which is 19 characters; the limit
    // of 15 catches that.
    EXPECT_LE(text.size(), 15u) << text;
  }
  EXPECT_EQ(FloatToJson(0.1f).dump(), "0.1");
}

TEST(Json, HostileNamesRoundTrip) {
  // These cover quotes and backslashes, control characters that JSON must escape, multi-byte
  // UTF-8, a very long name and brackets that look like structure.
  for (std::string name : {std::string("\"; DROP TABLE x; --"), std::string("line\nbreak\ttab\\slash"),
                           std::string("Ünő 🏋️ Žofia"), std::string("\x01\x1f ctl"), std::string(10000, 'x'),
                           std::string("}{][\"")}) {
    Record r{name, 1, 0, false, {}};
    Record back;
    ASSERT_TRUE(FromJsonText(ToJsonText(r), back));
    EXPECT_EQ(back.Name, name);
  }
}

TEST(Json, ReadingIsLenientMemberByMember) {
  Record r;
  r.Money = 42;
  // Missing members keep their value, unknown ones are ignored, wrong types count as missing.
  ASSERT_TRUE(FromJsonText(R"({"Name":"A","Unknown":[1,2],"Money":"lots","flag":1,"Muscles":[{"xp":3}]})", r));
  EXPECT_EQ(r.Name, "A");
  EXPECT_EQ(r.Money, 42);
  // The number 1 is not taken for true.
  EXPECT_FALSE(r.flag);
  ASSERT_EQ(r.Muscles.size(), 1u);
  EXPECT_EQ(r.Muscles[0].xp, 3);
  EXPECT_EQ(r.Muscles[0].dnaName, "");
  // Unparsable text is reported, not thrown.
  std::string err;
  EXPECT_FALSE(FromJsonText("{\"Name\":", r, &err));
  EXPECT_FALSE(err.empty());
  // This is valid JSON but not an object, so it fails as a whole and leaves the record as the last
  // good read made it.
  EXPECT_FALSE(FromJsonText("[1,2]", r));
  EXPECT_EQ(r.Name, "A");
}

// A number that does not fit its field counts as missing (the field keeps its value) and is
// logged by name; a whole number written with a fraction part of zero is that whole number.
TEST(Json, NumbersOutsideTheirFieldsRangeReadAsMissing) {
  struct Case {
    const char* json;
    // The table writes the lowest int as -2147483647 - 1, because 2147483648 on its own does not
    // fit an int.
    int money;
    float fat;
    const char* logged;  // "" : nothing logged
  };
  // The large values are picked to expose wrapping: 4294967396 is 2^32 + 100 and would turn into
  // 100 if cut to 32 bits, and 4294967297 would turn into 1. The rows with 2147483648 and
  // -2147483649 lie one step outside the int range on either side, while -2147483648 is the last
  // value that fits.
  const Case kCases[] = {
      {R"({"Money":4294967396})", 42, 0.5f, "Money"},
      {R"({"Money":18446744073709551615})", 42, 0.5f, "Money"},
      {R"({"Money":-2147483649})", 42, 0.5f, "Money"},
      {R"({"Money":2147483648})", 42, 0.5f, "Money"},
      {R"({"Money":-2147483648})", -2147483647 - 1, 0.5f, ""},
      {R"({"Money":100.0})", 100, 0.5f, ""},
      {R"({"Money":1e2})", 100, 0.5f, ""},
      {R"({"Money":100.5})", 42, 0.5f, "Money"},
      {R"({"Money":1e300})", 42, 0.5f, "Money"},
      {R"({"bodyFatPercent":1e300})", 42, 0.5f, "bodyFatPercent"},
      {R"({"bodyFatPercent":-3.5e38})", 42, 0.5f, "bodyFatPercent"},
      {R"({"bodyFatPercent":3e38})", 42, 3e38f, ""},
      {R"({"bodyFatPercent":7})", 42, 7.0f, ""},
      {R"({"Muscles":[{"xp":4294967297}]})", 42, 0.5f, "Muscles[0].xp"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.json);
    Log::ClearCaptured();
    Record r;
    r.Money = 42;
    r.bodyFatPercent = 0.5f;
    // A number that does not fit never fails the read as a whole; only its member is skipped.
    ASSERT_TRUE(FromJsonText(c.json, r));
    EXPECT_EQ(r.Money, c.money);
    EXPECT_EQ(r.bodyFatPercent, c.fat);
    if (*c.logged) {
      // The logged name is the full path to the member, as in Muscles[0].xp for a nested one.
      EXPECT_EQ(Log::CountCaptured(std::string("read as missing: ") + c.logged), 1);
    } else {
      EXPECT_EQ(Log::CountCaptured("read as missing"), 0);
    }
  }
}

TEST(Json, AnArrayKeepsOnlyTheElementsThatFitAndSaysWhich) {
  Log::ClearCaptured();
  Ids r;
  ASSERT_TRUE(FromJsonText(R"({"ids":[4294967297, "x", 2.5, 7, 8.0, null], "small":[255, 256, -1, 3]})", r));
  // Dropped elements leave no gap: 7 and 8.0 stood at indexes 3 and 4 and end up at 0 and 1. The
  // log gives the positions in the JSON text, and one line covers both arrays.
  EXPECT_EQ(r.ids, (std::vector<int>{7, 8}));
  EXPECT_EQ(r.small, (std::vector<uint8_t>{255, 3}));
  EXPECT_EQ(Log::CountCaptured("read as missing: ids[0], ids[1], ids[2], ids[5], small[1], small[2]"), 1);
}

TEST(Assets, MalformedOrMissingAssetsLogAndYieldAnEmptySharedInstance) {
  TempDir tmp("torvaline-assets");
  const std::filesystem::path& dir = tmp.path();
  std::filesystem::create_directories(dir / "Data");
  {
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete on disk before anything is loaded.
    std::ofstream(dir / "Data" / "Good.json") << R"({"Name":"ok","Money":3})";
    std::ofstream(dir / "Data" / "Bad.json") << R"({"Name":"ok",)";
    std::ofstream(dir / "Data" / "Typed.json") << R"({"Name":"ok","Money":"three"})";
  }
  auto old = Assets::Root();
  Assets::SetRoot(dir);
  Log::ClearCaptured();
  auto good = Assets::Load<Record>("Data/Good");
  EXPECT_EQ(good->Money, 3);
  EXPECT_EQ(good.get(), Assets::Load<Record>("Data/Good").get()) << "one shared instance per path";
  EXPECT_EQ(Assets::Load<Record>("Data/Bad")->Name, "");
  EXPECT_EQ(Log::CountCaptured("Data/Bad"), 1);
  // Assets are read more strictly than plain text: one member of the wrong type empties the whole
  // record, so even the valid Name is gone.
  EXPECT_EQ(Assets::Load<Record>("Data/Typed")->Name, "");
  EXPECT_EQ(Log::CountCaptured("Money"), 1) << "the log names the member";
  EXPECT_EQ(Assets::Load<Record>("Data/Missing")->Name, "");
  // The names come back sorted, with the folder and without the extension. Files that failed to
  // load are listed too.
  EXPECT_EQ(Assets::List("Data"), (std::vector<std::string>{"Data/Bad", "Data/Good", "Data/Typed"}));
  Assets::SetRoot(old);
}

TEST(Assets, WhatExistsIsAskedAfreshOnceTheAssetsAreForgottenOrTheRootMoves) {
  TempDir tmp("torvaline-assets");
  const std::filesystem::path& dir = tmp.path();
  std::filesystem::create_directories(dir / "Data");
  auto old = Assets::Root();
  Assets::SetRoot(dir);
  EXPECT_FALSE(Assets::Exists("Data/Late"));
  std::ofstream(dir / "Data" / "Late.json") << R"({"Name":"late"})";
  Assets::Clear();  // as an engine's end does
  EXPECT_TRUE(Assets::Exists("Data/Late"));
  EXPECT_TRUE(Assets::Exists("Data/Late")) << "asked again";
  EXPECT_EQ(Assets::Load<Record>("Data/Late")->Name, "late");
  Assets::SetRoot(old);
  EXPECT_FALSE(Assets::Exists("Data/Late")) << "another root, another answer";
}

TEST(Numbers, RoundingAndFormats) {
  // Ties go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 both give 2, and 81.25 with one
  // decimal gives 81.2. A small negative that rounds to zero loses its sign, so -0.04 is written
  // as 0.0.
  struct Case {
    double v;
    int rounded;
    const char* f0;
    const char* f1;
  } cases[] = {{0.5, 0, "0", "0.5"}, {1.5, 2, "2", "1.5"}, {2.5, 2, "2", "2.5"}, {-2.5, -2, "-2", "-2.5"},
               {81.25, 81, "81", "81.2"}, {0.04, 0, "0", "0.0"}, {-0.04, 0, "0", "0.0"}, {99.95, 100, "100", "100.0"}};
  for (auto& c : cases) {
    EXPECT_EQ(Mathf::RoundToInt(c.v), c.rounded) << c.v;
    EXPECT_EQ(Format::F0(c.v), c.f0) << c.v;
    EXPECT_EQ(Format::F1(c.v), c.f1) << c.v;
  }
  EXPECT_EQ(Format::General(81.5f), "81.5");
  // NaN fails every comparison, so a plain clamp could let it through; here it must become 0.
  EXPECT_EQ(Mathf::Clamp01(std::nanf("")), 0.0f);
  EXPECT_EQ(Mathf::Clamp01(2.0f), 1.0f);
  EXPECT_EQ(Format::General(1100.0f), "1100");
}

// The whole-number range leaves out its upper end, while the float range may reach it. With 15
// possible values, 2000 draws practically cannot miss the lowest one. Where both ends are equal,
// that value comes back.
TEST(Numbers, RandomRangesHonourTheirEnds) {
  Random::Seed(7);
  bool sawLow = false;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(15, 30);
    ASSERT_GE(v, 15);
    ASSERT_LT(v, 30);
    sawLow |= v == 15;
    float f = Random::Range(0.3f, 0.8f);
    ASSERT_GE(f, 0.3f);
    ASSERT_LE(f, 0.8f);
  }
  EXPECT_TRUE(sawLow);
  EXPECT_EQ(Random::Range(5, 5), 5);
  // Seeding again restarts the sequence, so the first draw after it repeats.
  Random::Seed(7);
  int a = Random::Range(0, 1000);
  Random::Seed(7);
  EXPECT_EQ(Random::Range(0, 1000), a);
}
