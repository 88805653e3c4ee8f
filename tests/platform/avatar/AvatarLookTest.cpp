// The look of an avatar: wardrobe slots, colours, shape values and the recipe text of it all.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "AvatarTestScene.h"
#include "platform/avatar/ColorTable.h"
#include "platform/core/Log.h"
#include "platform/avatar/RecipeLibrary.h"

using platform::Avatar;
using platform::Color;
using platform::ColorTable;
using platform::Destroy;
namespace Log = platform::Log;
using platform::RecipeLibrary;
using platform::ShapeSetter;

namespace {

// Members are built in declaration order: scene points the asset root at the fixtures first, and
// only then can AddAvatar load its race from there, so keep scene above the avatar. SetUp runs
// after both, so whatever was logged while building them is gone and the log counts in the tests
// start from zero.
class AvatarLookTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::ClearCaptured(); }
  AvatarTestScene scene;
  Avatar* a = scene.AddAvatar("P");
};

}  // namespace

// An empty slot and a slot that does not exist both read back as an empty name, so a caller cannot
// tell the two apart through GetWardrobeItemName.
TEST_F(AvatarLookTest, WardrobeSlotsByRecipeNameAndByExplicitSlot) {
  EXPECT_TRUE(a->SetSlot("HairA"));  // finds its own slot
  EXPECT_TRUE(a->SetSlot("Face", "Beard"));
  EXPECT_EQ(a->GetWardrobeItemName("Hair"), "HairA");
  EXPECT_EQ(a->GetWardrobeItemName("Face"), "Beard");
  EXPECT_EQ(a->GetWardrobeItemName("Pant"), "");
  EXPECT_EQ(a->GetWardrobeItemName("NoSuchSlot"), "");

  EXPECT_TRUE(a->SetSlot("HairB"));  // replaces the item in the same slot
  EXPECT_EQ(a->GetWardrobeItemName("Hair"), "HairB");
  a->ClearSlot("Hair");
  EXPECT_EQ(a->GetWardrobeItemName("Hair"), "");
  // Something must be worn again here, since the Hair slot was just emptied; Beard in Face is
  // still on too, so ClearSlots has two items to take off.
  a->SetSlot("Trunks");
  a->ClearSlots();
  EXPECT_TRUE(a->WornItems().empty());
}

TEST_F(AvatarLookTest, BadWardrobeRequestsLogAndChangeNothing) {
  // HairA is worn first so that a refused request which still cleared or replaced the slot would
  // show up as a changed recipe text.
  a->SetSlot("HairA");
  const std::string before = a->GetCurrentRecipe();
  struct Case {
    const char* slot;  // nullptr: by recipe name alone
    const char* recipe;
    const char* logged;
  };
  // Each row breaks one thing: an unknown recipe by either overload, a real recipe sent to the
  // wrong slot, a slot the race lacks, and a recipe made for another race. The 'Tail' row uses
  // HairB, which is valid, so that the slot is the only thing left to complain about.
  const Case cases[] = {
      {nullptr, "NoSuchRecipe", "no wardrobe recipe named 'NoSuchRecipe'"},
      {"Hair", "NoSuchRecipe", "no wardrobe recipe named 'NoSuchRecipe'"},
      {"Hair", "Beard", "belongs in slot 'Face'"},
      {"Tail", "HairB", "no wardrobe slot 'Tail'"},
      {nullptr, "AlienHair", "does not fit race 'G8M'"},
  };
  for (const Case& c : cases) {
    // Cleared for each row, because two rows expect the same message and the count of 1 must come
    // from this request alone.
    Log::ClearCaptured();
    bool ok = c.slot ? a->SetSlot(c.slot, c.recipe) : a->SetSlot(c.recipe);
    EXPECT_FALSE(ok) << c.recipe;
    EXPECT_EQ(Log::CountCaptured(c.logged), 1) << c.recipe;
    EXPECT_EQ(a->GetCurrentRecipe(), before) << c.recipe;
  }
}

TEST_F(AvatarLookTest, RecipeLibraryGivesSlotsAndThumbnailsPerRace) {
  auto lib = RecipeLibrary::Get();
  EXPECT_EQ(lib->SlotOf("Beard"), "Face");
  EXPECT_EQ(lib->ThumbnailFor("HairA", "G8M"), "HairA_Icon");
  EXPECT_EQ(lib->ThumbnailFor("AlienHair", "G8M"), "");
  EXPECT_EQ(lib->ThumbnailFor("Nope", "G8M"), "");
  // One message for each of the two lookups that came back empty, AlienHair and Nope; the
  // successful lookups add none.
  EXPECT_EQ(Log::CountCaptured("recipe library"), 2);
  // The two are HairA and HairB; AlienHair is left out because it does not fit G8M.
  EXPECT_EQ(lib->ForSlot("Hair", "G8M").size(), 2u);
}

TEST_F(AvatarLookTest, NamedColoursFromRaceDefaultsAndColourTables) {
  EXPECT_EQ(a->GetColor("Skin"), Color(0.8f, 0.6f, 0.5f, 1));
  EXPECT_FALSE(a->GetColor("Shirt").has_value());
  auto skin = ColorTable::Load("Skin");
  ASSERT_EQ(skin->Count(), 3u);
  // The table holds three colours at indexes 0 to 2, so At(1) is the second one, and At(3) below
  // is the first index past the end, which gives an empty optional and a log line.
  a->SetColor("Skin", *skin->At(1));
  a->SetColor("Shirt", Color(0, 0, 1));  // a clothing colour the race does not list
  EXPECT_EQ(a->GetColor("Skin"), Color(0.7f, 0.5f, 0.3f, 1));
  EXPECT_EQ(a->GetColor("Shirt"), Color(0, 0, 1));
  EXPECT_EQ(skin->Find("Dark"), Color(0.3f, 0.2f, 0.1f, 1));
  EXPECT_FALSE(skin->At(3).has_value());
  EXPECT_EQ(Log::CountCaptured("no colour number 3"), 1);
}

TEST_F(AvatarLookTest, ShapeValuesThroughNamedSettersThatCanBeRead) {
  EXPECT_EQ(a->ShapeNames(), (std::vector<std::string>{"SWOLE", "Fat", "X_Brian"}));
  auto setters = a->GetShapeSetters();
  ASSERT_EQ(setters.size(), 3u);
  EXPECT_FLOAT_EQ(setters.at("X_Brian").Get(), 0.0f);
  // A setter works on the avatar's own value and holds no copy: what it writes is read back
  // through the avatar here, and further down a value set on the avatar is read through the setter
  // taken earlier.
  EXPECT_TRUE(setters.at("X_Brian").Set(1.0f));
  EXPECT_FLOAT_EQ(*a->GetShapeValue("X_Brian"), 1.0f);
  // Values outside 0..1 are kept as given (the opponents pass them on unclamped).
  EXPECT_TRUE(a->SetShapeValue("SWOLE", 1.255f));
  EXPECT_FLOAT_EQ(setters.at("SWOLE").Get(), 1.255f);
}

TEST_F(AvatarLookTest, UnknownShapeValuesFailWithoutThrowing) {
  const std::string before = a->GetCurrentRecipe();
  EXPECT_FALSE(a->SetShapeValue("Wings", 1.0f));
  EXPECT_FALSE(a->GetShapeValue("Wings").has_value());
  // NaN is refused even for a known shape, and the recipe comparison below shows that it left no
  // trace.
  EXPECT_FALSE(a->SetShapeValue("Fat", std::nanf("")));
  EXPECT_EQ(a->GetCurrentRecipe(), before);
  EXPECT_EQ(Log::CountCaptured("error"), 0) << "the caller reports the failure in its own words";

  // The setter is copied out of the map so that it outlives the avatar. After Destroy, with no
  // frame in between, it has to report itself invalid, refuse writes and read 0 rather than touch
  // the dead object.
  ShapeSetter kept = a->GetShapeSetters().at("Fat");
  Destroy(&a->gameObject());
  EXPECT_FALSE(kept.IsValid());
  EXPECT_FALSE(kept.Set(0.2f));
  EXPECT_FLOAT_EQ(kept.Get(), 0.0f);
}

TEST_F(AvatarLookTest, RecipeTextShowsEveryChangeAtOnceBeforeAnyBuild) {
  // The first frame runs the avatar's first build. Taking the count after it means any later rise
  // could only come from the changes below, and as no further frame runs, the recipe text must
  // come from the stored look.
  scene.Frame();
  const int builds = a->BuildCount();
  const std::string before = a->GetCurrentRecipe();
  a->GetShapeSetters().at("Fat").Set(0.25f);
  a->MarkChanged(true, false, false);
  const std::string after = a->GetCurrentRecipe();
  EXPECT_NE(after, before);
  EXPECT_NE(after.find("{\"name\":\"Fat\",\"value\":0.25}"), std::string::npos) << after;
  a->SetSlot("Beard");
  EXPECT_NE(a->GetCurrentRecipe().find("{\"slot\":\"Face\",\"recipe\":\"Beard\"}"), std::string::npos);
  // All three channels are exact binary fractions, so their decimal text is short and predictable.
  // Alpha was not passed, yet it is written as 1.0.
  a->SetColor("Hair", Color(0.5f, 0.25f, 0.125f));
  EXPECT_NE(a->GetCurrentRecipe().find("{\"name\":\"Hair\",\"r\":0.5,\"g\":0.25,\"b\":0.125,\"a\":1.0}"),
            std::string::npos);
  EXPECT_EQ(a->BuildCount(), builds);
}

TEST_F(AvatarLookTest, RecipeTextRoundTripsExactly) {
  a->SetSlot("HairA");
  a->SetSlot("Trunks");
  // A third has no finite binary or decimal form, so these values only survive if the text carries
  // enough digits to give back the same float.
  a->SetColor("Skin", Color(0.1f, 1.0f / 3.0f, 0.7f, 0.9f));
  a->SetColor("Shirt", Color(0.123456789f, 0, 1));
  a->SetShapeValue("SWOLE", 1.0f / 3.0f);
  a->SetShapeValue("Fat", 0.6750001f);
  a->SetShapeValue("X_Brian", 1.255f);
  const std::string text = a->GetCurrentRecipe();
  EXPECT_EQ(text.find(' '), std::string::npos) << "compact";
  // Searching backwards from position 0 can only match at the very start, which makes this a
  // starts-with check.
  EXPECT_EQ(text.rfind("{\"race\":\"G8M\",\"slots\":[{\"slot\":\"Hair\",\"recipe\":\"HairA\"},", 0), 0u) << text;

  Avatar* b = scene.AddAvatar("Copy");
  b->SetSlot("Beard");  // replaced by the load: the recipe's wardrobe is the whole wardrobe
  ASSERT_TRUE(b->LoadFromRecipeString(text));
  EXPECT_EQ(b->GetCurrentRecipe(), text);
  EXPECT_EQ(b->GetWardrobeItemName("Face"), "");
  // Exact equality on purpose: a tolerance would hide a digit lost in the text.
  EXPECT_EQ(*b->GetShapeValue("SWOLE"), 1.0f / 3.0f);
  EXPECT_EQ(*b->GetColor("Shirt"), Color(0.123456789f, 0, 1));
  scene.engine.RunFrames(2);
  EXPECT_EQ(b->GetCurrentRecipe(), text) << "a build changes nothing in the look";
}

TEST_F(AvatarLookTest, RecipeTextThatIsNotARecipeKeepsTheLook) {
  a->SetSlot("HairB");
  a->SetShapeValue("Fat", 0.7f);
  const std::string before = a->GetCurrentRecipe();
  // In turn: empty text, text that is not JSON, JSON that is not an object, an object without a
  // race, a race of the wrong type, and a race that does not exist.
  const char* bad[] = {"", "not json", "[1,2]", "{}", "{\"race\":5}", "{\"race\":\"Elf\",\"slots\":[]}"};
  for (const char* text : bad) {
    Log::ClearCaptured();
    EXPECT_FALSE(a->LoadFromRecipeString(text)) << text;
    EXPECT_EQ(a->GetCurrentRecipe(), before) << text;
    EXPECT_GE(Log::CountCaptured("the look is kept"), 1) << text;
  }
  // Neither the refused loads nor the SetSlot and SetShapeValue calls before them ask for a build.
  EXPECT_FALSE(a->BuildPending());
}

TEST_F(AvatarLookTest, ARecipeWithUnknownPiecesLoadsTheRest) {
  const std::string text =
      "{\"race\":\"G8M\",\"slots\":[{\"slot\":\"Hair\",\"recipe\":\"Gone\"},{\"slot\":\"Face\",\"recipe\":\"Beard\"}],"
      "\"shapes\":[{\"name\":\"Wings\",\"value\":1},{\"name\":\"Fat\",\"value\":0.2}]}";
  // Skin is moved off its default first, so the check below can tell a reset to the race's colour
  // from a colour that was never touched.
  a->SetColor("Skin", Color(0, 0, 0));
  ASSERT_TRUE(a->LoadFromRecipeString(text));
  EXPECT_EQ(a->GetWardrobeItemName("Hair"), "");
  EXPECT_EQ(a->GetWardrobeItemName("Face"), "Beard");
  EXPECT_FLOAT_EQ(*a->GetShapeValue("Fat"), 0.2f);
  EXPECT_FLOAT_EQ(*a->GetShapeValue("SWOLE"), 0.5f) << "left out: the race's default";
  EXPECT_EQ(a->GetColor("Skin"), Color(0.8f, 0.6f, 0.5f, 1)) << "left out: the race's default";
  EXPECT_EQ(Log::CountCaptured("'Gone'"), 1);
  EXPECT_EQ(Log::CountCaptured("'Wings' skipped"), 1);
}

TEST_F(AvatarLookTest, TheRecipeTextFollowsEveryKindOfChangeAfterItWasRead) {
  scene.Frame();
  const std::string first = a->GetCurrentRecipe();
  const struct {
    const char* what;
    std::function<void()> change;
    const char* shows;  // in the text after the change
    const char* gone;   // no longer in it ("" for none)
  } cases[] = {
      {"a shape value", [&] { a->SetShapeValue("Fat", 0.0f); }, "{\"name\":\"Fat\",\"value\":0.0}", ""},
      {"the same value's negative zero", [&] { a->SetShapeValue("Fat", -0.0f); }, "{\"name\":\"Fat\",\"value\":-0.0}",
       "{\"name\":\"Fat\",\"value\":0.0}"},
      {"a shape setter", [&] { a->GetShapeSetters().at("Fat").Set(0.375f); }, "{\"name\":\"Fat\",\"value\":0.375}",
       "-0.0"},
      {"a worn item", [&] { a->SetSlot("HairA"); }, "{\"slot\":\"Hair\",\"recipe\":\"HairA\"}", ""},
      {"the wardrobe cleared", [&] { a->ClearSlots(); }, "\"slots\":[]", "HairA"},
      {"a colour", [&] { a->SetColor("Eyes", Color(0.25f, 0.5f, 1)); },
       "{\"name\":\"Eyes\",\"r\":0.25,\"g\":0.5,\"b\":1.0,\"a\":1.0}", ""},
      {"a build that resets the shape values",
       [&] {
         a->BuildCharacter(false);
         scene.Frame();
       },
       "{\"name\":\"Fat\",", "{\"name\":\"Fat\",\"value\":0.375}"},
  };
  for (const auto& c : cases) {
    const std::string before = a->GetCurrentRecipe();
    c.change();
    const std::string after = a->GetCurrentRecipe();
    EXPECT_NE(after, before) << c.what;
    EXPECT_NE(after.find(c.shows), std::string::npos) << c.what << ": " << after;
    if (*c.gone) {
      EXPECT_EQ(after.find(c.gone), std::string::npos) << c.what << ": " << after;
    }
  }
  ASSERT_TRUE(a->LoadFromRecipeString(first));
  EXPECT_EQ(a->GetCurrentRecipe(), first) << "a loaded recipe";
}
