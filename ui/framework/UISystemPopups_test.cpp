#include "ui/framework/UISystemPopups.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"
#include "ui/framework/MirelEventSequanceManager.h"

namespace {

using UISystemPopupsTest = engine::testing::EngineTest;

TEST_F(UISystemPopupsTest, AGameEntryPresentationJoinsTheSequenceQueueAndStartsInTurn) {
  MirelEventSequanceManager::Clear();
  UISystemPopups framework;
  int started = 0;
  framework.PlayGameEnterEvent(6, 2.0f, [&] { ++started; });
  framework.PlayGameEnterEvent(8, 2.0f, nullptr);
  EXPECT_EQ(MirelEventSequanceManager::Entries().size(), 2u);
  EXPECT_EQ(started, 0);
  MirelEventSequanceManager::ManualUpdate(0.1f);
  EXPECT_EQ(started, 1);
  MirelEventSequanceManager::Clear();
}

}  // namespace
