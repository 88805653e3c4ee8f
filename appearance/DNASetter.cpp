/*
 * Copies the shape value's name into its label, if there is one.
 */
#include "appearance/DNASetter.h"

#include "platform/ui/Text.h"

namespace torvaline {

void DNASetter::Start() {
  if (platform::Text* t = HeaderText.get()) t->text = DNAName;
}

}  // namespace torvaline
