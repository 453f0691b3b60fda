#include "features/quests/npc/UIActionMenuPanel.h"

#include <gtest/gtest.h>

#include "data/rows/GameActorData.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/quests/npc/UIActionMenuButton.h"
#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestsTestFaces.h"
#include "net/connector/records/freefight.pb.h"
#include "net/connector/records/friend_postbox.pb.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingGuildsParties.h"

namespace {

class ActionMenuPanel : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    faces.SpawnPlayer(5, "Hero");
    faces.actors.AddActor(700).info.gameActorDataKey = 5001;
    parties.hasPartyManager = true;
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("panel");
    UIActionMenuPanel::BuildTemplate(*object);
    panel = object->GetComponent<UIActionMenuPanel>();
  }
  std::vector<std::string> Labels() {
    std::vector<std::string> out;
    for (const auto& b : panel->Buttons()) out.push_back(b->Label());
    return out;
  }

  QuestsTestFaces faces;
  RecordingGuildsParties parties;
  ScopedFace<GuildsPartiesFace> partiesFace{&parties};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  QuestRowTables rows{{.actors = R"([{"key": 5001, "stringKey": "smith", "type": "npc", "klass": "smith",
                                      "DialogueSound": "smith"}])",
                       .actionMenus = R"([{"key": 9, "type": "npc", "klass": "smith",
                                           "ability": ["call_colosseum_list", "call_unknown"],
                                           "abilityValue": ["1"], "abilityIcon": ["i1", "i2"],
                                           "abilityString": ["am_1", "am_2"]}])",
                       .strings = R"([{"key": "am_1", "text": "Arena"}, {"key": "am_2", "text": "Other"},
                                      {"key": "friendUI_friend_call", "text": "Add friend"},
                                      {"key": "menu_icon_party", "text": "Invite"}])"}};
  UIActionMenuPanel* panel = nullptr;
};

TEST_F(ActionMenuPanel, AnNpcGetsItsRowsServicesAndItsGreetingOnlyWhenNewlySelected) {
  const auto smith = GameActorData::Find(5001);
  panel->Show("npc-guid", "Smith", smith, 700);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Arena", "Other"}));
  EXPECT_EQ(panel->Buttons()[0]->IconPath(), "UI/Mirel2/RuntimeLoad/i1.png");
  EXPECT_EQ(faces.platform.Count("Play3dShot(event:/se3d/npc/smith/smith_hi"), 1);
  panel->Show("npc-guid", "Smith", smith, 700);
  EXPECT_EQ(faces.platform.Count("Play3dShot(event:/se3d/npc/smith/smith_hi"), 1) << "the same NPC again";
  panel->Buttons()[1]->_button->onClick.Invoke();  // no handler: nothing
  EXPECT_TRUE(faces.connector.SentOf<KVNF::cs_freefight_entry_list_req>().empty());
  panel->Buttons()[0]->_button->onClick.Invoke();
  EXPECT_EQ(faces.connector.SentOf<KVNF::cs_freefight_entry_list_req>().size(), 1u);
}

TEST_F(ActionMenuPanel, APlayerGetsTheInviteUnlessInThePartyAndTheFriendRequestKeepsThePanelOpen) {
  panel->Show("pc-2", "Peer", nullptr, 800);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Invite", "Add friend"}));
  panel->Buttons()[1]->_button->onClick.Invoke();
  const auto sent = faces.connector.SentOf<KVNF::cs_friend_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->action(), 1);
  EXPECT_EQ(sent[0]->guid(), "pc-2");
  EXPECT_EQ(sent[0]->nickname(), "Peer");
  parties.partyMembers.insert(800);
  panel->Refresh();
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Add friend"}));
}

}  // namespace
