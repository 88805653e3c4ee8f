#include "platform/avatar/FigureStance.h"

namespace platform {

const char* FigureStanceName(FigureStance stance) {
  switch (stance) {
    case FigureStance::Standing: return "standing";
    case FigureStance::Relaxed: return "relaxed";
    case FigureStance::Lift: return "lift";
    case FigureStance::FrontDoubleBiceps: return "front double biceps";
    case FigureStance::FrontLatSpread: return "front lat spread";
    case FigureStance::SideChest: return "side chest";
    case FigureStance::BackDoubleBiceps: return "back double biceps";
    case FigureStance::BackLatSpread: return "back lat spread";
    case FigureStance::SideTriceps: return "side triceps";
    case FigureStance::AbdominalsAndThigh: return "abdominals and thigh";
    case FigureStance::MostMuscular: return "most muscular";
    case FigureStance::FrontRelaxed: return "front relaxed";
    case FigureStance::Vacuum: return "vacuum";
  }
  return "relaxed";
}

FigureStance FigureStanceOfState(const std::string& stateName, bool drivenByLiftTime) {
  struct Named {
    const char* state;
    FigureStance stance;
  };
  static constexpr Named kStates[] = {
      {"Idle", FigureStance::Standing},
      {"MenuIdle", FigureStance::Standing},
      {"Waiting", FigureStance::Standing},
      {"StageIdle", FigureStance::Standing},
      {"StartAnim", FigureStance::Lift},
      {"ShowDownStance", FigureStance::FrontRelaxed},
      {"ClosingPose", FigureStance::MostMuscular},
      {"FrontDoubleBiceps", FigureStance::FrontDoubleBiceps},
      {"FrontLatSpread", FigureStance::FrontLatSpread},
      {"SideChest", FigureStance::SideChest},
      {"BackDoubleBiceps", FigureStance::BackDoubleBiceps},
      {"BackLatSpread", FigureStance::BackLatSpread},
      {"SideTriceps", FigureStance::SideTriceps},
      {"AbdominalsAndThigh", FigureStance::AbdominalsAndThigh},
      {"MostMuscular", FigureStance::MostMuscular},
      {"FrontRelaxed", FigureStance::FrontRelaxed},
      {"Vacuum", FigureStance::Vacuum},
  };
  if (drivenByLiftTime) return FigureStance::Lift;
  for (const Named& n : kStates)
    if (stateName == n.state) return n.stance;
  return FigureStance::Relaxed;
}

}  // namespace platform
