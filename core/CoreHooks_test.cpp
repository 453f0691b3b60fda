/*
 * Checks that the session layer's helpers see the character text and the selected dimension held
 * in the core's statics. The fixture installs the hooks after the engine's setup and removes them
 * before its teardown, clearing the statics the test wrote.
 */
#include "core/CoreHooks.h"

#include <gtest/gtest.h>

#include "core/MirelDimensionManager.h"
#include "core/MirelHelper.h"
#include "engine/testing/EngineTest.h"
#include "net/session/model/SessionCoreService.h"

namespace {

class CoreHooksTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    CoreHooks::Install();
  }
  void TearDown() override {
    // This can be the second Uninstall of a test, which is fine because it only assigns null.
    CoreHooks::Uninstall();
    MirelHelper::characterIdText.clear();
    MirelDimensionManager::ClearVariablesSingleton();
    EngineTest::TearDown();
  }
};

TEST_F(CoreHooksTest, TheRecordHelpersReadTheCoresCharacterTextAndSelectedDimension) {
  EXPECT_EQ(SessionCoreService::SelectedDimensionKey(), 0);
  EXPECT_EQ(SessionCoreService::SelectedDimensionStartSlotIndex(), 0);

  MirelHelper::characterIdText = "1001";
  DimensionData dimension;
  dimension.key = 7;
  dimension.startSlotIndex = 21;
  // The dimension is put in the list before its key is selected, and both values are 0 until then.
  MirelDimensionManager::Instance()->lstDimensionData.push_back(dimension);
  MirelDimensionManager::Instance()->SetSelectedDimensionKey(7);
  EXPECT_EQ(SessionCoreService::CharacterIdText(), "1001");
  EXPECT_EQ(SessionCoreService::SelectedDimensionKey(), 7);
  EXPECT_EQ(SessionCoreService::SelectedDimensionStartSlotIndex(), 21);

  CoreHooks::Uninstall();
  EXPECT_EQ(SessionCoreService::CharacterIdText(), "");
}

}  // namespace
