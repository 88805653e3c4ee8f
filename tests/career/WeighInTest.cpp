// The weigh-in: the reading settles on the body weight, the class is named and kept in the carrier,
// and the pulsing start button leads to the stadium once.
#include "CareerFixture.h"
#include "career/Competitions.h"
#include "career/Merlegeles.h"
#include "platform/media/Material.h"
#include "platform/media/Texture2D.h"
#include "platform/ui/Text.h"

namespace torvaline {

class WeighIn : public CareerFixture {
 protected:
  Merlegeles& Scale() { return *engine().FindComponent<Merlegeles>(true); }
  std::string Reading() { return Scale().TextWeight->text; }
};

TEST(WeightClasses, ABodyWeightOnABandLimitBelongsToTheUpperClass) {
  struct Row {
    float kg;
    int number;
    const char* name;
  };
  for (const Row& r : {Row{0, 1, "Bantamweight"}, {64.9f, 1, "Bantamweight"}, {65, 2, "Lightweight"},
                       {68, 2, "Lightweight"}, {69.99f, 2, "Lightweight"}, {70, 3, "Middleweight"},
                       {80, 4, "Light-Heavyweight"}, {90, 5, "Heavyweight"}, {100, 6, "Super Heavyweight"},
                       {146, 6, "Super Heavyweight"}}) {
    WeightClass c = WeightClassOf(r.kg);
    EXPECT_EQ(c.number, r.number) << r.kg;
    EXPECT_STREQ(c.name, r.name) << r.kg;
  }
  EXPECT_EQ(WeightClassOf(std::nanf("")).number, 1) << "a weight that is not a number";
}

TEST_F(WeighIn, ANewAthleteSettlesOnSixtyKiloAsABantamweightAndTheStartButtonPulses) {
  ToWeighIn();
  EXPECT_EQ(Reading(), "0.0") << "nothing moves for a second";
  EXPECT_FALSE(Scale().WeighClassText->gameObject().ActiveSelf());
  engine().Advance(1.0);
  // From the end of the first step on, every reading lies within 0.8 kg below and 2 kg above.
  bool climbed = false;
  for (int frame = 0; frame < 60 * 2; ++frame) {
    engine().RunFrames(1);
    float v = std::stof(Reading());
    if (v >= 59.2f) climbed = true;
    if (climbed) {
      EXPECT_GE(v, 59.2f - 0.05f) << Reading();
      EXPECT_LE(v, 62.0f + 0.05f) << Reading();
    }
  }
  engine().Advance(0.2);
  EXPECT_EQ(Reading(), "60.0");
  EXPECT_TRUE(Shows("Bantamweight")) << Screen();
  EXPECT_EQ(Carrier()->weightCategoryNumber, 1);
  ASSERT_TRUE(CanTap("START"));
  float a0 = Scale().TextStart->color.a;
  engine().Advance(0.5);
  float a1 = Scale().TextStart->color.a;
  engine().Advance(0.7);
  EXPECT_NE(a0, a1);
  EXPECT_NE(Scale().TextStart->color.a, a1) << "the start text keeps pulsing";
  // The floor and the wall wear the competition's colour and picture.
  EXPECT_EQ(Scale().MerlegelesFloor->color(), (platform::Color{0.93f, 0.85f, 0.66f, 1}));
  ASSERT_NE(Scale().MerlegelesWall->mainTexture(), nullptr);
  EXPECT_EQ(Scale().MerlegelesWall->mainTexture()->name, "GFX/Competitions/Background0");
  EXPECT_EQ(Scale().MerlegelesWall->GetTexture("_EmissionMap"), Scale().MerlegelesWall->mainTexture());
}

// A body of exactly a band limit (no muscle, so only fat moves the weight: 60 + fat / 2) is
// weighed and named in the upper class.
TEST_F(WeighIn, TheClassAtEachBandLimitIsTheUpperOne) {
  struct Row {
    float fat;
    const char* reading;
    const char* name;
    int number;
  };
  for (const Row& r : {Row{10, "65.0", "Lightweight", 2}, {20, "70.0", "Middleweight", 3},
                       {40, "80.0", "Light-Heavyweight", 4}, {60, "90.0", "Heavyweight", 5},
                       {80, "100.0", "Super Heavyweight", 6}}) {
    SCOPED_TRACE(r.reading);
    ToWeighIn(r.fat);
    engine().Advance(3);
    EXPECT_EQ(Reading(), r.reading);
    EXPECT_TRUE(Shows(r.name));
    EXPECT_EQ(Carrier()->weightCategoryNumber, r.number);
    Restart();
  }
}

TEST_F(WeighIn, TheStartButtonLoadsTheStadiumOnceWithTheRigAndTheCarrier) {
  ToWeighIn();
  engine().Advance(3);
  platform::Handle<CompetitionDontDestroy> carrier = Carrier();
  platform::Log::ClearCaptured();
  Tap("START", 0.0);
  Scale().GoToStadium();  // a second press while it fades is ignored
  EXPECT_EQ(platform::Log::CountCaptured("ignored: a fade is already running"), 1);
  engine().Advance(0.4);
  EXPECT_EQ(engine().ActiveScene(), "Stadium");
  EXPECT_EQ(platform::Log::CountCaptured("Scene loaded: Stadium"), 1);
  EXPECT_TRUE(carrier) << "the carrier travels along";
  EXPECT_EQ(carrier->competitionNumber, 0);
  EXPECT_EQ(carrier->categoryNumber, 0);
  EXPECT_EQ(carrier->weightCategoryNumber, 1);
  EXPECT_TRUE(LoadSave::instance) << "and so does the player";
}

}  // namespace torvaline
