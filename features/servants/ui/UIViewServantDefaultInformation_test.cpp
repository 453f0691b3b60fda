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
#include "features/servants/model/ReturnNicknameChange.h"
#include "features/servants/testing/ServantTestBed.h"
#include "features/servants/ui/UIViewServantIcon.h"
#include "net/connector/records/servant.pb.h"
#include "ui/framework/ContextPopupButton.h"
#include "ui/framework/ContextPopupTextField.h"
#include "ui/framework/UIPopupOpen.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

class UIViewServantDefaultInformationTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    tables
        .Add("GameSystemValueData", R"([{"id": 259, "keyString": "rename_item", "value": 7100},
                                        {"id": 260, "keyString": "rename_count", "value": 2}])")
        .Open();
    bed = std::make_unique<ServantTestBed>();
    // Requests of earlier tests left unanswered wait for no reply here.
    Network::Servant::ReturnNicknameChange::ClearCallbacks();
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
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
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
  EXPECT_FALSE(view->IsChangeable());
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

// The naming popup: the servant's name in its field, the cancel, restore
// and change buttons; the change costs the renaming item and answers only
// from two allowed characters on.
TEST_F(UIViewServantDefaultInformationTest, TheNamingPopupStartsAtTheServantsNameAndChargesTheChange) {
  using UI::Common::PopupWindow::ContextPopupButton;
  using UI::Common::PopupWindow::ContextPopupTextField;
  using UI::Common::PopupWindow::UIPopupButtonType;
  EXPECT_EQ(view->NamingPopup(), nullptr) << "no servant, no popup";
  Select(7, "Rex");
  view->OnInputChanged("Other");
  auto node = view->NamingPopup();
  ASSERT_NE(node, nullptr);
  const auto& param = node->Parameter();
  ASSERT_EQ(param.Contents.size(), 2u);
  auto field = std::dynamic_pointer_cast<ContextPopupTextField>(param.Contents[1]);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->DefaultText, "Rex");
  EXPECT_EQ(view->InputText(), "Rex") << "the typing starts with the field";
  EXPECT_EQ(field->LimitedLength, UIViewServantDefaultInformation::kNameLimit);
  ASSERT_EQ(param.Buttons.size(), 3u);
  EXPECT_EQ(param.Buttons[0]->ButtonType, UIPopupButtonType::Cancel);
  EXPECT_FALSE(param.Buttons[1]->ParentClose);
  const std::shared_ptr<ContextPopupButton>& change = param.Buttons[2];
  EXPECT_EQ(change->ItemKey, 7100);
  EXPECT_EQ(change->NeedItemCount, 2);
  EXPECT_FALSE(change->ParentClose);
  EXPECT_EQ(field->OnInputText("F<>"), "F");
  EXPECT_FALSE(change->OnInteractable());
  EXPECT_EQ(field->OnInputText("Fido"), "Fido");
  EXPECT_TRUE(change->OnInteractable());
}

// A granted name: the top message, and the plate of the servant standing
// in the field shows it; a refusal or a servant not in the field touches
// no plate.
TEST_F(UIViewServantDefaultInformationTest, AGrantedNameReachesTheServantsPlateInTheField) {
  actors.ownerSummonIds[7] = 4201;
  Select(7, "Rex");
  view->OnInputChanged("Fido");
  view->SendChange();
  KVNF::sc_summoned_monster_set_nickname_res refused;
  refused.set_result(4);
  refused.set_actor_key(7);
  bed->Deliver(refused);
  EXPECT_EQ(presentation.Count("SetNickName("), 0) << "a refusal names nothing";

  view->OnInputChanged("Fido");  // the refusal's redraw started the field anew
  view->SendChange();
  KVNF::sc_summoned_monster_set_nickname_res granted;
  granted.set_actor_key(7);
  granted.set_nickname("Fido");
  granted.set_result(0);
  bed->Deliver(granted);
  EXPECT_TRUE(presentation.Has("SetNickName(4201,Fido)"));
  EXPECT_TRUE(bed->hud.Has("OpenTopMessageByKey(smUI_naming_finish)"));

  Select(8, "Kit");
  view->OnInputChanged("Tom");
  view->SendChange();
  KVNF::sc_summoned_monster_set_nickname_res away;
  away.set_actor_key(8);
  away.set_nickname("Tom");
  away.set_result(0);
  bed->Deliver(away);
  EXPECT_EQ(presentation.Count("SetNickName("), 1) << "no servant of that key in the field";
}

}  // namespace
