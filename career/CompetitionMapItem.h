#pragma once
// One pin of the world map, on the pin's button: its city, its picture tinted by its state, the
// laurel of a passed pin, the stars text of a playable one, and the stripe to the next pin. A tap
// opens the competition screen on the pin's competition.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace torvaline {

class Competitions;

// The stripe from a pin to the next one; may be empty.
struct CsikBetweenCompetitions {
  platform::Handle<platform::Image> ImageCsikFull;
};

class CompetitionMapItem : public platform::Component {
 public:
  platform::Handle<Competitions> CompetitionsObject;
  int competitionNumber = 0;  // set by the pin refresh from the pin's place in the pin list
  std::string cityName;       // not read
  platform::Handle<platform::Image> BaberImage;        // the laurel
  platform::Handle<platform::Image> CompetitionImage;  // the pin's picture
  platform::Handle<platform::Text> StarsCanvasGroupAndText;  // an opacity group sits on its object
  platform::Handle<platform::Text> CityText;
  CsikBetweenCompetitions Csik;

  void ShowCompetition();
};

}  // namespace torvaline
