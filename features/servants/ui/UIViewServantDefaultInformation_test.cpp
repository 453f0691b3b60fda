// The summary strip: its card follows the servant shown; the typed name is
// filtered to the allowed characters,
// the change needs two of them, and every redraw starts the field at the
// servant shown, so another servant's typing is never sent for it.
#include "features/servants/ui/UIViewServantDefaultInformation.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/servants/testing/ServantTestBed.h"
#include "features/servants/ui/UIViewServantIcon.h"
#include "net/connector/records/servant.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

class UIViewServantDefaultInformationTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    tables.Open();
    bed = std::make_unique<ServantTestBed>();
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Summary");
    view = UIViewServantDefaultInformation::BuildTemplate(*root);
  }
  void TearDown() override {
    bed.reset();
    EngineTest::TearDown();
  }
  void Select(int actorKey, const std::string& nickname) {
    KVNF::sc_get_summoned_monster_stats_res res;
    KVNF::MonsterInfo& info = *res.add_monsterinfos();
    info.mutable_data()->set_actor_key(actorKey);
    info.mutable_data()->set_nickname(nickname);
    bed->Deliver(res);
    view->Refresh();
  }

  tablebuilder::FixtureTables tables;
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  std::unique_ptr<ServantTestBed> bed;
  UIViewServantDefaultInformation* view = nullptr;
};

TEST_F(UIViewServantDefaultInformationTest, TypingIsFilteredAndTheFieldStartsAtTheServantShown) {
  Select(7, "Rex");
  EXPECT_EQ(view->InputText(), "Rex");
  EXPECT_EQ(view->_uiViewServantSelectIcon->ActorKey(), 7) << "the card shows the servant";
  view->OnInputChanged("Fi<d>o");
  EXPECT_EQ(view->InputText(), "Fido");
  EXPECT_EQ(bed->hud.Count("OpenTopMessage("), 1) << "the removed characters are told";
  view->OnInputChanged("F");
  EXPECT_FALSE(view->_changeButton->interactable());
  view->SendChange();
  EXPECT_TRUE(bed->connector.SentOf<KVNF::cs_summoned_monster_set_nickname_req>().empty());

  view->OnInputChanged("Fido");
  Select(8, "Kit");
  EXPECT_EQ(view->InputText(), "Kit") << "the other servant's typing is gone";
  EXPECT_EQ(view->_uiViewServantSelectIcon->ActorKey(), 8);
  view->SendChange();
  const auto sent = bed->connector.SentOf<KVNF::cs_summoned_monster_set_nickname_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->actor_key(), 8);
  EXPECT_EQ(sent[0]->nickname(), "Kit");
  view->SendDefault();
  const auto all = bed->connector.SentOf<KVNF::cs_summoned_monster_set_nickname_req>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1]->name_init(), 1);
  EXPECT_TRUE(all[1]->nickname().empty());
}

}  // namespace
