// The mannequin popup: the worn items asked for the mannequin reached last,
// shown with the change and take-off-all buttons only in the own land; an
// answer for another mannequin is ignored, a refusal ends the wait, and a
// second answer replaces the buttons' handlers rather than adding to them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/testing/PrivateLandTestBed.h"
#include "features/privateland/ui/MirelActorInfoPopup.h"
#include "features/privateland/ui/UIActorInfoPopup.h"
#include "engine/core/Transform.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingTooltips.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"
#include "features/privateland/ui/testing/LandViewTest.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "ui/framework/Manager.h"

namespace {

using UI::PrivateLand::MirelActorInfoPopup;
using UI::PrivateLand::UIActorInfoPopup;

// The fixture spawns two mannequin actors and drives the popup as the game would:
// ShowMannequinPopup sends a request, and Answer plays the server's reply, which opens or redraws
// the view. The actor ids 912 and 914 stand for the placed objects 12 and 14, and requests and
// replies speak of the latter.
class PrivateLandMannequinTest : public LandViewTest {
 protected:
  void SetUp() override {
    SetUpView("GUI/Templates/PrivateLand/UIActorInfoPopup", UIActorInfoPopup::kBuilder,
              [](engine::SceneObject& r) { UIActorInfoPopup::BuildTemplate(r); },
              [] { Core::UI::Manager::Register<UIActorInfoPopup>(); });
    if (HasFatalFailure()) return;
    // The number after the @ is the placed object's id: asking for actor 914 sends the target 14.
    bed->actors.spawned[912].guid = "ho@12";
    bed->actors.spawned[914].guid = "ho@14";
    popup = std::make_unique<MirelActorInfoPopup>();
  }
  // The popup object goes first, while the bed it was used with is still there.
  void TearDown() override {
    popup.reset();
    LandViewTest::TearDown();
  }
  // The context names the mannequin the reply is for, and a result other than 0 is a refusal. A
  // frame is run afterwards so that a view opened by the reply can be looked at.
  void Answer(int action, int result, std::int64_t context, std::vector<int> items) {
    KVNF::sc_housing_action_res res;
    res.set_action(action);
    res.set_result(result);
    res.set_context(context);
    for (int key : items) res.add_equipped_item_detail()->mutable_item()->set_key(key);
    bed->Deliver(res);
    frames.Step();
  }
  std::vector<const KVNF::cs_housing_action_req*> Requests() const {
    return bed->connector.SentOf<KVNF::cs_housing_action_req>();
  }

  RecordingTooltips tooltips;
  // Declared after the recorder it points to. Members are destroyed in reverse order, so the face
  // is given back before the recorder goes.
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  std::unique_ptr<MirelActorInfoPopup> popup;
};

TEST_F(PrivateLandMannequinTest, TheLastMannequinAskedForShowsItsItemsAndOnlyTheOwnLandMayChangeThem) {
  Owner("someone-else");
  // No actor 7 was spawned, so there is no guid to take a placed object from.
  EXPECT_FALSE(popup->ShowMannequinPopup(7)) << "the player: no placed object";
  ASSERT_TRUE(popup->ShowMannequinPopup(912));
  ASSERT_TRUE(popup->ShowMannequinPopup(914));
  // The second call does not wait for the first reply; both requests go out, and the later one
  // decides which reply counts.
  ASSERT_EQ(Requests().size(), 2u);
  EXPECT_EQ(Requests()[1]->action(), 15);
  EXPECT_EQ(Requests()[1]->target_unique_id(), 14);
  EXPECT_TRUE(bed->ui.Has("StartIndicator(true,true,true,30)"));

  // Context 12 does not match the awaited 14, so even a successful reply with an item opens
  // nothing.
  Answer(15, 0, 12, {1000});
  EXPECT_EQ(UIActorInfoPopup::Get(), nullptr) << "an answer for the mannequin asked for before";
  // An empty list is still a valid reply, and the view opens with no items.
  Answer(15, 0, 14, {});
  UIActorInfoPopup* shown = UIActorInfoPopup::Get();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->EquipItems().empty()) << "a mannequin without items";
  EXPECT_EQ(shown->TargetActor(), 914);
  EXPECT_FALSE(shown->_changeEquipItemBtn->interactable()) << "a visitor";
  EXPECT_FALSE(shown->_detachAllItemBtn->interactable());
}

TEST_F(PrivateLandMannequinTest, ARefusalEndsTheWaitAndRepeatedAnswersKeepOneHandlerPerButton) {
  Owner(PrivateLandTestBed::kPlayerGuid);
  ASSERT_TRUE(popup->ShowMannequinPopup(912));
  // Cleared after the request, so that a StopIndicator found below can only come from the refusal.
  bed->ui.calls.clear();
  Answer(15, 5, 12, {});
  EXPECT_TRUE(bed->ui.Has("StopIndicator()")) << "not left waiting for 30 seconds";
  EXPECT_EQ(UIActorInfoPopup::Get(), nullptr);

  // The same reply comes twice on purpose: if each one added a handler to the buttons, the single
  // click below would send two requests.
  Answer(15, 0, 12, {1000});
  Answer(15, 0, 12, {1000});
  UIActorInfoPopup* shown = UIActorInfoPopup::Get();
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(shown->_changeEquipItemBtn->interactable());
  ASSERT_EQ(shown->EquipItems().size(), 1u);
  ASSERT_EQ(shown->EquipItemCopies().size(), 1u) << "the slots show the worn item";
  EXPECT_EQ(shown->EquipItemCopies()[0]->record().item().key(), 1000);
  ASSERT_NE(shown->_uiActorModelViewPanel.Get(), nullptr);
  const std::int64_t model = shown->_uiActorModelViewPanel->Actor();
  ASSERT_NE(model, 0) << "the mannequin's model is shown";
  // Checked before the lookup by index, which would otherwise add an empty entry for an unknown
  // model.
  ASSERT_TRUE(bed->actors.dummies.count(model));
  EXPECT_EQ(bed->actors.dummies[model].itemKeys, std::vector<int>{1000}) << "wearing the items";
  // Earlier requests are already recorded, so the click is measured as a difference of exactly
  // one.
  const std::size_t before = Requests().size();
  shown->_detachAllItemBtn->onClick.Invoke();
  ASSERT_EQ(Requests().size(), before + 1) << "one click, one request";
  EXPECT_EQ(Requests().back()->action(), 13);
  // The reply to taking everything off carries the new list of worn items, here empty, and the
  // open view takes it over.
  Answer(13, 0, 12, {});
  EXPECT_TRUE(UIActorInfoPopup::Get()->EquipItems().empty()) << "everything taken off";
  EXPECT_TRUE(UIActorInfoPopup::Get()->EquipItemCopies().empty());
}

TEST_F(PrivateLandMannequinTest, TheItemTooltipsOpenAtThePopupsAnchorWhileItShows) {
  Owner(PrivateLandTestBed::kPlayerGuid);
  ASSERT_TRUE(popup->ShowMannequinPopup(912));
  Answer(15, 0, 12, {1000});
  UIActorInfoPopup* shown = UIActorInfoPopup::Get();
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(shown->_toolTipPosTransform.Get(), nullptr);
  frames.Step();
  // The position is optional and must be set before it is dereferenced below.
  ASSERT_TRUE(tooltips.position);
  const engine::Vector3 anchor = shown->_toolTipPosTransform->transform()->position();
  EXPECT_NEAR(tooltips.position->x, anchor.x, 1e-4);
  EXPECT_NEAR(tooltips.position->y, anchor.y, 1e-4);
  // Leaves the closing sound as the only entry, so the whole list can be compared.
  bed->platform.played.clear();
  shown->_closeBtn->onClick.Invoke();
  // The tooltip position is checked only after another frame, once the close has taken effect.
  frames.Step();
  EXPECT_FALSE(tooltips.position) << "cleared once the popup is hidden";
  EXPECT_EQ(bed->platform.played, std::vector<std::string>{"event:/es2d/ui/UI_window_close"});
}

}  // namespace
