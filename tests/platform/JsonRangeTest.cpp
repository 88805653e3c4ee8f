// KNOWN FAULT, disabled until the JSON reader's range rules land: a number beyond a float's range
// read into a float field is an undefined conversion (a trap under UBSan's float-cast-overflow;
// infinity otherwise, which the writer then stores as 0, so a record no longer reads back as
// itself). The fuzz targets skip such inputs until then (tests/fuzz/FuzzSupport.h).
#include <gtest/gtest.h>

#include "platform/core/Json.h"

namespace {
struct Body {
  float bodyFatPercent = 7;
  template <class V>
  void Visit(V& v) {
    v("bodyFatPercent", bodyFatPercent);
  }
};
}  // namespace

TEST(JsonRange, DISABLED_AFloatBeyondItsRangeReadsAsMissing) {
  Body b;
  ASSERT_TRUE(platform::FromJsonText(R"({"bodyFatPercent": 1e39})", b));
  EXPECT_EQ(b.bodyFatPercent, 7);
  ASSERT_TRUE(platform::FromJsonText(R"({"bodyFatPercent": -1e300})", b));
  EXPECT_EQ(b.bodyFatPercent, 7);
}
