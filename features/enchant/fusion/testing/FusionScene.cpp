/*
 * Feeds table rows and server answers to the fusion tests and, after each test, clears what would
 * outlive it: the fusion controller and the cached item rows.
 */
#include "features/enchant/fusion/testing/FusionScene.h"

#include <gtest/gtest.h>

#include "data/rows/GameItemData.h"
#include "features/enchant/fusion/FusionControl.h"
#include "net/connector/ResultData.h"
#include "net/connector/records/items.pb.h"
#include "net/session/MirelNetwork.h"

// The second clear covers anything the frame in between sets up again.
void FusionScene::TearDown() {
  FusionControl::ClearVariablesSingleton();
  frames.Step();
  FusionControl::ClearVariablesSingleton();
  GameItemData::CachedData.clear();
  EngineTest::TearDown();
}

void FusionScene::Rows(const std::string& itemRows, const std::string& fusionRows) {
  // Item rows cached from earlier tables would otherwise hide the new ones.
  GameItemData::CachedData.clear();
  tables.Add("GameItemData", itemRows).Add("GameFusionData", fusionRows).Open();
}

void FusionScene::Deliver(const KVNF::sc_fusion_action_res& res) {
  connector.PushRecord(AGENTTYPE::FIELD, res);
  ResultData event;
  ASSERT_TRUE(connector.Recv(AGENTTYPE::FIELD, event));
  MirelNetwork::RecvPacket(AGENTTYPE::FIELD, event);
}
