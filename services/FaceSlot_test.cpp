/*
 * Checks both outcomes of FaceSlot::Get, a call reaching the provided implementation and an abort
 * on an empty slot, using a small face of its own.
 */
#include "services/FaceSlot.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// A face and its implementation.
class BuiltTestFace {
 public:
  static constexpr std::string_view kFaceName = "built test face";
  virtual ~BuiltTestFace() = default;
  virtual int Answer() = 0;
};

class BuiltTestImpl final : public BuiltTestFace {
 public:
  int Answer() override { return 7; }
};

TEST(FaceSlotTest, AProvidedFaceAnswersThroughItsImplementationAndIsPutBack) {
  BuiltTestImpl impl;
  {
    // The inner block ends this object's life before impl's, so the slot returns to null while
    // impl still exists.
    ScopedFace<BuiltTestFace> provided(&impl);
    EXPECT_TRUE(FaceSlot<BuiltTestFace>::IsProvided());
    EXPECT_EQ(FaceSlot<BuiltTestFace>::Get().Answer(), 7);
  }
  EXPECT_FALSE(FaceSlot<BuiltTestFace>::IsProvided());
}

TEST(FaceSlotDeathTest, AskingForABuiltFaceThatNothingProvidesAbortsNamingIt) {
  // The threadsafe style runs the death test in a freshly started process, which is safer when
  // threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(FaceSlot<BuiltTestFace>::Get(), "built test face is built but nothing provides it");
}

}  // namespace
