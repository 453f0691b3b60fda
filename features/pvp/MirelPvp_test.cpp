/*
 * Checks that ending the play scene releases the alliance matching control while the PvP object is
 * still alive.
 */
#include "features/pvp/MirelPvp.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"
#include "features/pvp/alliance/MirelAllianceBattleMatchingControl.h"
#include "services/SceneLifecycle.h"

namespace {

using MirelPvpTest = engine::testing::EngineTest;

TEST_F(MirelPvpTest, ThePlaySceneEndReleasesTheAllianceMatchingControl) {
  MirelPvp pvp;
  SceneLifecycle::Start(LifecycleScene::Play);
  // Makes the control, so the check after the scene's end cannot pass merely because none existed.
  MirelAllianceBattleMatchingControl::getDefault();
  ASSERT_TRUE(MirelAllianceBattleMatchingControl::IsDefault());
  SceneLifecycle::End(LifecycleScene::Play);
  EXPECT_FALSE(MirelAllianceBattleMatchingControl::IsDefault());
}

}  // namespace
