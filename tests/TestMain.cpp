/*
 * Parses GoogleTest's flags, then turns log capture on before the tests run.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  platform::Log::SetCapture(true);
  return RUN_ALL_TESTS();
}
