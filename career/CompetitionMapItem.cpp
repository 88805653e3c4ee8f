/*
 * Answers a pin's tap with a click sound, then passes its competitionNumber to Competitions.
 */
#include "career/CompetitionMapItem.h"

#include "career/Competitions.h"
#include "hub/Sounds.h"

namespace torvaline {

void CompetitionMapItem::ShowCompetition() {
  Sounds::Play(SoundType::MenuClick);
  if (Competitions* c = CompetitionsObject.get()) c->ShowCompetitionDarkBackground(competitionNumber);
}

}  // namespace torvaline
