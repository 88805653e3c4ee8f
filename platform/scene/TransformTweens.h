#pragma once
// Tweens that move, turn, scale and shake scene objects. Every one is linked to its object: it
// dies silently with it. The start pose is read when the tween starts (after its delay).
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"

namespace platform {

Tween DOMove(GameObject& g, Vector3 worldEnd, float duration);
Tween DOLocalMove(GameObject& g, Vector3 end, float duration);
Tween DOLocalMoveX(GameObject& g, float x, float duration);
Tween DOLocalMoveY(GameObject& g, float y, float duration);
Tween DOLocalMoveZ(GameObject& g, float z, float duration);

// Euler angles in degrees; each axis turns the short way round (at most 180 degrees).
Tween DORotate(GameObject& g, Vector3 worldEulerEnd, float duration);
Tween DOLocalRotate(GameObject& g, Vector3 eulerEnd, float duration);

Tween DOScale(GameObject& g, Vector3 end, float duration);
Tween DOScale(GameObject& g, float end, float duration);

// Shakes around the start pose and ends exactly on it. strength: the largest offset per axis
// (units, or degrees for rotation); vibrato: shakes per second; randomness: how far in degrees
// each shake's direction may stray from straight back; snapping: whole-unit offsets; fadeOut:
// the shakes shrink to nothing. The path is drawn from platform::Random when the tween is made,
// so a seeded run shakes the same way. Linear by default.
Tween DOShakePosition(GameObject& g, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool snapping = false, bool fadeOut = true);
Tween DOShakePosition(GameObject& g, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                      bool snapping = false, bool fadeOut = true);
Tween DOShakeRotation(GameObject& g, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween DOShakeRotation(GameObject& g, float duration, float strength = 90, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);

}  // namespace platform
