#pragma once
// The stances a figure (Figure.h) is drawn in, and the stance of an animator state.
#include <cstdint>
#include <string>

namespace platform {

// The stances the game plays. Relaxed stands for every animation without its own.
enum class FigureStance : uint8_t {
  Standing,
  Relaxed,
  Lift,
  FrontDoubleBiceps,
  FrontLatSpread,
  SideChest,
  BackDoubleBiceps,
  BackLatSpread,
  SideTriceps,
  AbdominalsAndThigh,
  MostMuscular,
  FrontRelaxed,
  Vacuum,
};
const char* FigureStanceName(FigureStance stance);
// The stance of an animator state by its name ("FrontDoubleBiceps", "Idle"); a state the lift's
// time drives is the lift. Unknown names are Relaxed.
FigureStance FigureStanceOfState(const std::string& stateName, bool drivenByLiftTime);

}  // namespace platform
