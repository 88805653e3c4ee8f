// KNOWN FAULT, disabled until the text field's UTF-8 checks land: the field accepts byte sequences
// that are not UTF-8 (overlong forms, UTF-16 surrogates, code points past U+10FFFF), and the save
// record's writer then stores each as U+FFFD, so the name stored differs from the name the player
// typed and saw. Enable this test with that change.
#include <gtest/gtest.h>

#include "platform/ui/InputField.h"

TEST(TextFieldUtf8, DISABLED_OnlyWellFormedCharactersAreKept) {
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {
      {"a\xC0\x80" "b", "ab"},          // an overlong NUL
      {"a\xE0\x80\xAF" "b", "ab"},      // an overlong '/'
      {"a\xED\xA0\x80" "b", "ab"},      // a UTF-16 surrogate
      {"a\xF4\x90\x80\x80" "b", "ab"},  // past U+10FFFF
      {"a\xF5\x80\x80\x80" "b", "ab"},  // a lead byte no character uses
      {"\xC3\xA9\xF0\x9F\x92\xAA", "\xC3\xA9\xF0\x9F\x92\xAA"},  // well formed: kept
  };
  for (const auto& c : cases) EXPECT_EQ(platform::CleanFieldText(c.typed, 0), c.kept) << c.typed;
}
