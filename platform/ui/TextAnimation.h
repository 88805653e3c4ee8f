#pragma once
// Animations played on a text by index (a cheer text's wobble). The looks themselves are not
// drawn here: the component records which one plays, for how long, and when it ends.
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

class TextAnimation : public Component {
 public:
  struct Clip {
    std::string name;
    float length = 1;  // seconds; 0 or less: plays until stopped
  };
  std::vector<Clip> animations{{"Default", 1}};

  // Plays animation `index`; an index outside the list logs and changes nothing.
  bool PlayAnimation(int index);
  void Stop();
  bool IsPlaying() const { return playing_; }
  int CurrentAnimation() const { return current_; }  // -1 before the first play
  float PlayTime() const { return time_; }
  int PlayCount() const { return plays_; }

  void Update() override;

 private:
  int current_ = -1;
  bool playing_ = false;
  float time_ = 0;
  int plays_ = 0;
};

}  // namespace platform
