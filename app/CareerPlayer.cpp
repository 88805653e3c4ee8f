#include "app/CareerPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <sstream>
#include <system_error>

#include "app/CareerContest.h"
#include "app/CareerGoal.h"
#include "app/CareerHands.h"
#include "app/CareerView.h"
#include "app/FaultWatch.h"
#include "app/HeadlessGame.h"
#include "app/PlayerHands.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/store/Settings.h"
#include "platform/ui/ScreenModel.h"
#include "progress/LoadSave.h"

namespace app {

namespace {
using platform::ScreenItem;
using platform::ScreenItemKind;
using platform::ScreenModel;
namespace Format = platform::Format;

constexpr float kFrame = HeadlessGame::kFrame;
constexpr double kStuckSeconds = 240;        // only waiting, with nothing pressed, this long
constexpr double kNoProgressSeconds = 3600;  // no workout, pose, purchase or entry this long
constexpr double kFaultCheckSeconds = 10;    // the save is read for faults this often
constexpr int kMaxWalk = 12;                 // presses of < > or NEXT before giving up on a search

constexpr const char* kPresets[] = {"CLASSIC", "BRIAN", "CHRISTOPHER", "DAMIEN", "MIKE", "JIN",
                                    "MATT",    "RAJ",   "RAY",         "RYU",    "TREY", "TYLER"};
constexpr const char* kNames[] = {"Marcus", "Zoli", "Ada", "Bence", "Kai", "Leo", "Noor", "Sam"};
// The trunks the clothes store sells for each category, in the map's order.
constexpr const char* kTrunks[] = {"SWIM SHORTS", "PHYSIQUE TRUNKS", "POSING TRUNKS"};
constexpr const char* kSupplements[] = {"ENERGY", "FATBURNER", "PROTEIN"};
constexpr const char* kPlaces[] = {"The Beach", "Outside Gym", "Inside Gym"};

// TORVALINE_CAREER_TRACE=1 prints every action on standard error as it is made, =2 every wait too.
int TraceLevel() {
  const char* trace = std::getenv("TORVALINE_CAREER_TRACE");
  return trace ? std::atoi(trace) : 0;
}

class Career {
 public:
  explicit Career(const CareerOptions& o)
      : o_(o),
        game_(o.dataDir, o.startUtcTicks),
        hands_(game_, o.pace, TraceLevel()),
        contest_(hands_, goal_, report_, [this](const std::string& what) { Milestone(what); }) {
    report_.options = o;
    name_ = kNames[o.seed % std::size(kNames)];
  }
  // The contest calls back into this object.
  Career(const Career&) = delete;
  Career& operator=(const Career&) = delete;

  CareerReport Run() {
    std::error_code ec;
    std::filesystem::create_directories(o_.dataDir, ec);
    platform::Random::Seed(o_.seed);
    watch_ = std::make_unique<FaultWatch>();
    game_.Start();
    engine_ = &game_.engine();
    try {
      while (!report_.fault && !Done()) {
        Step();
        if (!hands_.refused().empty()) Fail(hands_.refused());
        else if (hands_.SincePress() > kStuckSeconds)
          Fail("stuck: nothing pressed for " + Format::General(static_cast<float>(hands_.SincePress())) + " s");
        CheckFaults(false);
      }
    } catch (const std::exception& e) {
      Fail(std::string("an exception reached the player: ") + e.what());
    }
    CheckFaults(true);
    report_.seconds = game_.Elapsed();
    game_.Stop();
    if (!report_.fault) {
      platform::Settings reopened(o_.dataDir / "settings.db");
      if (std::string stored = StoredDataFault(reopened); !stored.empty()) Fail(stored + " (reopened)");
    }
    report_.competitions = goal_.Count();
    report_.won = goal_.WonCount();
    return report_;
  }

 private:
  bool Done() {
    if (game_.Elapsed() > o_.hoursLimit * 3600) return true;
    if (o_.stopAtFirstWin && report_.FirstWin()) return true;
    return goal_.AllWon();
  }

  // ------------------------------------------------------------ hands and eyes

  CareerView Look() { return CareerView::Of(*engine_); }
  void Pass(double seconds) { hands_.Pass(seconds); }
  void Progressed() { lastProgress_ = game_.Elapsed(); }
  bool Tap(const ScreenItem& c, double after = -1) { return hands_.Tap(c, after); }
  bool TapIf(const CareerView& v, std::string_view label, double after = -1) { return hands_.TapIf(v, label, after); }

  void Milestone(const std::string& what) {
    for (const CareerMilestone& m : report_.milestones)
      if (m.what == what) return;
    CareerMilestone m{what, game_.Elapsed()};
    if (torvaline::LoadSave* save = torvaline::LoadSave::instance.get()) {
      m.level = save->characterLevel;
      m.coins = save->saveData.Money;
      m.diamonds = save->saveData.Diamond;
    }
    report_.milestones.push_back(m);
    Progressed();
  }

  void Fail(std::string what) {
    if (report_.fault) return;
    std::ostringstream s;
    s << "seed " << o_.seed << " (" << CarePaceName(o_.pace) << " pace) at "
      << Format::General(static_cast<float>(game_.Elapsed())) << " s in scene "
      << (engine_ ? engine_->ActiveScene() : std::string("?")) << ": " << what << "\nlast actions:\n";
    for (const std::string& a : hands_.Trail()) s << "  " << a << '\n';
    if (engine_) s << "the screen shows:\n" << ScreenText(*engine_);
    report_.fault = s.str();
  }
  void CheckFaults(bool now) {
    if (report_.fault || !engine_) return;
    if (!now && game_.Elapsed() - lastCheck_ < kFaultCheckSeconds) return;
    lastCheck_ = game_.Elapsed();
    if (auto fault = watch_->Check(*engine_)) Fail(*fault);
    else if (game_.Elapsed() - lastProgress_ > kNoProgressSeconds)
      Fail("no workout, purchase, pose or entry in " + Format::General(kNoProgressSeconds) + " s");
  }

  // ------------------------------------------------------------ dialogs every screen shares

  bool AnswerDialogs(const CareerView& v) {
    if (v.Shows("LIKE THE GAME?")) return TapIf(v, "NO");
    if (v.Shows("LEVEL UP!")) {
      Pass(kLookAgain);
      return true;
    }
    if (const ScreenItem* collect = v.Pressable("COLLECT")) {
      Tap(*collect);
      Progressed();
      return true;
    }
    if (v.Pressable("YES")) {
      const bool wanted = offerOpen_;
      offerOpen_ = false;
      return TapIf(v, wanted ? "YES" : "NO");
    }
    if (v.Pressable("OK") && !v.Shows("WORKOUT DONE") && v.scene != "Stadium") {
      if (v.Shows("NOT ENOUGH ENERGY")) hungry_ = true;
      if (v.Shows("NOT ENOUGH COINS") || v.Shows("NOT ENOUGH DIAMONDS")) shortUntil_ = report_.workouts + 2;
      if (v.Shows("NEEDED POSE")) goal_.ForgetPoses();
      if (v.Shows("WRONG PANT")) wornCategory_ = -1;
      return TapIf(v, "OK");
    }
    return false;
  }

  // ------------------------------------------------------------ scenes

  // One look and what it calls for; time moves on by a frame at least, so a screen that offers
  // nothing the plan wants is waited out.
  void Step() {
    const double before = game_.Elapsed();
    Decide();
    if (game_.Elapsed() == before && !report_.fault) Pass(kFrame);
  }

  void Decide() {
    if (hands_.FollowHints()) return;
    const CareerView v = Look();
    // A dialog may cover a talk (the rate prompt after a level-up): the dialog first.
    if (AnswerDialogs(v)) return;
    bool talking = false;
    if (v.Shows("REPEAT THE MOVES") || v.scene == "Stadium") {
      // No talk here; the move games come first.
    } else {
      const double before = game_.Elapsed();
      const HandResult next = PressTalkNext(*engine_, talking);
      if (next.ok) {
        hands_.Pressed("the talk's NEXT");
        Pass(hands_.pace().read);
        return;
      }
      if (talking) {
        Pass(kLookAgain + (game_.Elapsed() - before));
        return;
      }
    }
    if (v.scene != "Map" && v.scene != "Stadium") contest_.OffTheMap();
    if (v.scene == "Stage") Milestone("athlete created");
    if (v.scene == "Main") return Creator(v);
    if (v.scene == "Sziget") return Hub(v);
    if (v.scene == "Map") return contest_.Map(v, wornCategory_ == goal_.category());
    if (v.scene == "Stadium") return contest_.Stadium(v);
    Pass(kLookAgain);
  }

  void Creator(const CareerView& v) {
    if (const ScreenItem* field = v.Pressable("NameField"); field && field->text.empty()) {
      if (const ScreenItem* preset = v.Pressable(kPresets[o_.seed % std::size(kPresets)])) Tap(*preset);
      if (!Tap(*field)) return;
      hands_.Type(name_);
      return;
    }
    if (v.Pressable("SAVE")) {
      offerOpen_ = true;
      TapIf(v, "SAVE");
      if (!v.Pressable("NameField")) offerOpen_ = false;
      return;
    }
    Pass(kLookAgain);
  }

  void Hub(const CareerView& v) {
    if (TapIf(v, "TAP TO START")) return;
    if (v.Shows("WORKOUT DONE")) return Results(v);
    if (v.Shows("POSE LEARNED!!!")) {
      contest_.Learned();
      Progressed();
      Pass(kLookAgain);
      return;
    }
    const std::string title = v.Title();
    if (title == "POSING") return Poses(v);
    if (v.Shows("REPEAT THE MOVES")) {
      contest_.PlayPractice(v);
      return;
    }
    if (title == "Street Food") return Food(v);
    if (title == "Clothes store") return Clothes(v);
    if (v.Shows("HOME")) return Home(v);
    if (const ScreenItem* supplement = PickSupplement(v)) {
      Tap(*supplement);
      return;
    }
    if (v.model.FindControl("HARDER") && v.model.FindControl("EASIER")) return Selector(v);
    if (v.Pressable("WORKOUT") && v.Pressable("COMPETITION")) return MainScreen(v);
    // A shop or panel the plan does not use: back out.
    if (!title.empty() && std::find(std::begin(kPlaces), std::end(kPlaces), title) == std::end(kPlaces) &&
        !v.Pressable("START") && TapIf(v, "BACK"))
      return;
    Pass(kLookAgain);
  }

  const ScreenItem* PickSupplement(const CareerView& v) {
    if (!v.Pressable("PROTEIN")) return nullptr;
    return v.Pressable(kSupplements[slotsFilled_ % std::size(kSupplements)]);
  }

  bool Short() const { return report_.workouts < std::max(shortUntil_, o_.warmUpWorkouts); }

  void MainScreen(const CareerView& v) {
    // A free gift shows as a head icon.
    for (const ScreenItem* i : v.items)
      if (i->kind == ScreenItemKind::Image && i->sprite.find("Gift") != std::string::npos)
        if (const ScreenItem* icon = v.Pressable(i->name)) {
          Tap(*icon);
          return;
        }
    if (hungry_) {
      wantFood_ = true;
      TapIf(v, "MENU");
      return;
    }
    if (!Short()) {
      if (!goal_.Target() || !goal_.PosesKnown()) {
        TapIf(v, "COMPETITION");
        return;
      }
      if (goal_.PoseToLearn()) {
        walk_ = 0;
        TapIf(v, "POSES");
        return;
      }
      if (wornCategory_ != goal_.category()) {
        wantClothes_ = true;
        walk_ = 0;
        TapIf(v, "MENU");
        return;
      }
      TapIf(v, "COMPETITION");
      return;
    }
    slotsFilled_ = 0;
    selectorSteps_ = 0;
    TapIf(v, "WORKOUT");
  }

  void Home(const CareerView& v) {
    if (wantFood_ && TapIf(v, "FOOD TRUCK")) return;
    if (wantClothes_ && TapIf(v, "CLOTHES")) return;
    TapIf(v, "CLOSE");
  }

  void Food(const CareerView& v) {
    if (wantFood_ && TapIf(v, "FREE REFILL")) {
      wantFood_ = hungry_ = false;
      ++report_.refills;
      return;
    }
    TapIf(v, "BACK");
  }

  // The target category's trunks: bought (or unlocked early for diamonds), then worn.
  void Clothes(const CareerView& v) {
    // A purse found short (the dialog said so): train first, come back after.
    if (Short()) wantClothes_ = false;
    if (!wantClothes_) {
      if (!TapIf(v, "CLOSE")) TapIf(v, "BACK");
      return;
    }
    if (TapIf(v, "WEAR")) {
      wornCategory_ = goal_.category();
      wantClothes_ = false;
      Progressed();
      return;
    }
    for (const char* offer : {"BUY", "UNLOCK"})
      if (const ScreenItem* c = v.Pressable(offer)) {
        offerOpen_ = true;
        Tap(*c);
        ++report_.purchases;
        Progressed();
        return;
      }
    if (const ScreenItem* item = v.Pressable(kTrunks[goal_.category()])) {
      // Tapped again and again with nothing to buy or wear: not for this player yet; train.
      if (walk_ > kMaxWalk) {
        walk_ = 0;
        wantClothes_ = false;
        shortUntil_ = report_.workouts + 2;
        TapIf(v, "BACK");
        return;
      }
      if (Tap(*item)) ++walk_;
      return;
    }
    TapIf(v, "Pant");
  }

  void Poses(const CareerView& v) {
    const std::optional<std::string> wanted = goal_.PoseToLearn();
    const ScreenItem* nameText = nullptr;
    for (const ScreenItem* i : v.Layer("MainCanvas"))
      if (i->kind == ScreenItemKind::Text && i->text != "LOCKED") nameText = i;
    if (wanted && !nameText) return;  // the next pose slides in
    if (!wanted || walk_ > kMaxWalk) {
      walk_ = 0;
      TapIf(v, "BACK");
      return;
    }
    if (nameText->label != *wanted) {
      if (TapIf(v, ">")) ++walk_;
      return;
    }
    walk_ = 0;
    for (const ScreenItem* c : v.items) {
      if (!c->IsControl() || !c->pressable || !c->label.starts_with("UNLOCK FOR ")) continue;
      const int price = NumberOf(c->label.substr(11)).value_or(1 << 30);
      const int held = v.Counter(2).value_or(0);
      if (price > held) {
        shortUntil_ = report_.workouts + 1;
        TapIf(v, "BACK");
        return;
      }
      offerOpen_ = true;
      Tap(*c);
      ++report_.purchases;
      Progressed();
      return;
    }
    if (const ScreenItem* practise = v.Pressable("PRACTISE")) {
      contest_.Practise(*wanted);
      Tap(*practise);
      return;
    }
    Pass(kLookAgain);
  }

  void Selector(const CareerView& v) {
    // Energy first: a workout that costs more than is left sends the player to eat.
    std::optional<int> cost;
    for (const ScreenItem* i : v.items)
      if (i->kind == ScreenItemKind::Text && i->text.starts_with("-") && !i->text.ends_with("%"))
        cost = NumberOf(i->text.substr(1));
    const int energy = v.Counter(0).value_or(100);
    if (cost && *cost > energy) {
      hungry_ = true;
      TapIf(v, "BACK");
      return;
    }
    switch (selectorSteps_) {
      case 0: {
        // A different workout each time, round the ones the place has.
        ++selectorSteps_;
        nexts_ = report_.workouts % 7;
        Pass(hands_.pace().tap);
        return;
      }
      case 1:
        if (nexts_ > 0) {
          --nexts_;
          TapIf(v, "NEXT");
          return;
        }
        ++selectorSteps_;
        Pass(0);
        return;
      case 2:
        // The hardest difficulty open: HARDER until a locked one, then one back.
        if (v.Pressable("UNLOCK")) {
          TapIf(v, "EASIER");
          ++selectorSteps_;
          return;
        }
        if (++hardest_ > 7) {
          ++selectorSteps_;
          Pass(0);
          return;
        }
        TapIf(v, "HARDER");
        return;
      default: break;
    }
    hardest_ = 0;
    if (v.Pressable("UNLOCK") && v.Pressable("NEXT")) {
      // A locked workout: the next one.
      TapIf(v, "NEXT");
      return;
    }
    if (slotsFilled_ < 3) {
      if (TapIf(v, "ADD#" + std::to_string(slotsFilled_ + 1)) || TapIf(v, "ADD")) {
        ++slotsFilled_;
        return;
      }
      slotsFilled_ = 3;
    }
    if (TapIf(v, "START")) {
      ++report_.workouts;
      Milestone("first workout");
      Progressed();
    }
  }

  void Results(const CareerView& v) {
    if (TapIf(v, "DOUBLE")) return;
    TapIf(v, "OK");
  }

  CareerOptions o_;
  HeadlessGame game_;
  CareerHands hands_;
  platform::Engine* engine_ = nullptr;
  std::unique_ptr<FaultWatch> watch_;
  CareerReport report_;
  double pendingWait_ = 0;
  std::string name_;
  double lastProgress_ = 0, lastCheck_ = 0;

  // What the player knows and wants; the practice, the map and the contest.
  CareerGoal goal_;
  CareerContest contest_;
  int wornCategory_ = 0;  // the category whose trunks are worn; -1 when the map said they are wrong
  bool offerOpen_ = false, hungry_ = false, wantFood_ = false, wantClothes_ = false;
  int shortUntil_ = 0;  // trains while fewer workouts are done: a purse or a level was short
  int selectorSteps_ = 0, nexts_ = 0, hardest_ = 0, slotsFilled_ = 0, walk_ = 0;
};

}  // namespace

CareerReport PlayCareer(const CareerOptions& options) {
  platform::Log::SetCapture(true);
  return Career(options).Run();
}

}  // namespace app
