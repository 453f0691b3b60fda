#include "ui/framework/DoubleClickTimer.h"

#include <gtest/gtest.h>

namespace {

constexpr float kWindow = 0.35f;

TEST(DoubleClickTimer, ASecondClickWithinTheWindowIsADoubleClick) {
  DoubleClickTimer timer;
  EXPECT_FALSE(timer.Click(1.0f, kWindow));
  EXPECT_TRUE(timer.Click(1.2f, kWindow));
  // The double click ends the pending single one.
  EXPECT_FALSE(timer.Tick(1.0f, kWindow));
}

TEST(DoubleClickTimer, AClickWithoutASecondOneIsASingleClickOnceTheWindowRunsOut) {
  DoubleClickTimer timer;
  EXPECT_FALSE(timer.Click(2.0f, kWindow));
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(timer.Tick(0.1f, kWindow)) << i;  // 0.3 s
  EXPECT_TRUE(timer.Tick(0.1f, kWindow));                                      // 0.4 s
  EXPECT_FALSE(timer.Tick(0.1f, kWindow));
  // After a single click the next one starts afresh.
  EXPECT_FALSE(timer.Click(2.5f, kWindow));
}

TEST(DoubleClickTimer, ClicksFurtherApartThanTheWindowAreTwoSingleClicks) {
  DoubleClickTimer timer;
  EXPECT_FALSE(timer.Click(3.0f, kWindow));
  EXPECT_FALSE(timer.Click(3.5f, kWindow));
  EXPECT_FALSE(timer.Tick(0.3f, kWindow));  // the window counts from the latest click
  EXPECT_TRUE(timer.Tick(0.1f, kWindow));
}

}  // namespace
