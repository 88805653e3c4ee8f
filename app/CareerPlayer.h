#pragma once
// The career player: plays the real game headless from a fresh data folder as a person with a
// goal would, through the screen description and the player's hands only (what a script or the
// terminal can do). It creates an athlete, reads every talk, answers dialogs as a player does
// (the rate prompt: NO; a level-up banner: it waits), trains the workout its level and energy
// allow with supplements in every slot, refills its energy at the food truck, looks up on the map
// what the next competition asks, unlocks and practises those poses (remembering their moves, as a
// person does), buys and wears a category's trunks, enters, and plays the contest from memory,
// until it has won every competition on the map or its hours are up.
//
// At the human pace it reacts 1.0 s after a move hint or a row of tiles shows and takes 0.3 s a
// key; at the fast pace it makes each move as soon as it shows, as the script runner's `follow`.
// A fault (an error line, an unreadable save, a negative balance) or a stuck screen ends the run
// with the seed and the last actions as script lines.
#include "app/CareerReport.h"

namespace app {

CareerReport PlayCareer(const CareerOptions& options);

}  // namespace app
