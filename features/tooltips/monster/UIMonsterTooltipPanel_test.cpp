/*
 * Runs the monster popup against recorders that stand in for the field connection, the servants
 * and the UI framework, so the cases can read what the popup asked for and what it drew. The
 * fixture opens small data tables, builds the popup from its own template and leaves it in panel.
 * A case calls Show, hands a drop answer straight to the popup through Answer, then checks the
 * texts, the drop list and the icons. Answer echoes the context of the latest recorded request, so
 * it belongs after the Show it replies to.
 */
#include "features/tooltips/monster/UIMonsterTooltipPanel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/tooltips/controls/ToolTipShortCut.h"
#include "features/tooltips/testing/views/TooltipViewsTestBed.h"
#include "net/connector/records/items.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/widgets/itemicon/UIInvenItem.h"

namespace {

// The monster popup over a recorded field connection.
class UIMonsterTooltipPanelTest : public TooltipViewsTestBed {
 protected:
  // The order matters: rows are added before OpenTables, the template before PackViews, and the
  // popup is created last because it draws on both.
  void SetUp() override {
    TooltipViewsTestBed::SetUp();
    tables
        .Add("GameActorData", R"([{"key": 20001, "stringKey": "actor_wolf", "klass": "monster", "grade": 2,
                                   "actor_desc": "wolf_desc", "ethnic": "beast"}])")
        .Add("GameItemData", R"([{"Key": 50, "stringIdx": "fang", "sort": "material", "itemtype": "fang"}])");
    OpenTables();
    // The name is looked up as the row's stringKey plus "_name", the description by actor_desc as
    // it stands, and grade 2 and ethnic "beast" through prefixed keys.
    strings.texts = {{"actor_wolf_name", "Wolf"}, {"wolf_desc", "Hunts in packs."}, {"monster_Grade_elite", "Elite"},
                     {"ethnic_beast", "Beast"}};
    AddTemplate(std::string(UIMonsterTooltipPanel::kTemplatePath) + ".template", "UIMonsterTooltipPanel",
                [](engine::SceneObject& root) { UIMonsterTooltipPanel::BuildTemplate(root); });
    PackViews();
    panel = UIMonsterTooltipPanel::CreateOrGetDefault(canvas->transform());
    // A fatal failure in SetUp keeps the test body from running, so the cases use panel without
    // checking it.
    ASSERT_NE(panel, nullptr);
    frames.Step();
  }
  void TearDown() override {
    MirelNetowrkEventReceiver::ClearVariables();
    TooltipViewsTestBed::TearDown();
  }
  // Takes the newest request, so after a second Show the answer matches that one; 0 when nothing
  // was asked.
  std::int64_t AskedContext() const {
    const auto asked = connector.SentOf<KVNF::cs_drop_info_req>();
    return asked.empty() ? 0 : asked.back()->context();
  }
  // Drops get ids counting up from 100, all of item row 50: Answer(2, 3) sends ids 100, 101 and
  // 102. Action 2 is what the popup asks with; the refused case answers with 1.
  void Answer(int action, int drops) {
    KVNF::sc_drop_info_res res;
    res.set_context(AskedContext());
    res.set_action(action);
    for (int i = 0; i < drops; ++i) *res.add_items() = Record(100 + i, 50);
    panel->On_sc_drop_info_res(AGENTTYPE::FIELD, 0, res);
  }

  // Each recorder is declared before the face that takes its address. Members are destroyed in
  // reverse order, so the recorder outlives the face.
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  ToolTipShortCut holder;
  UIMonsterTooltipPanel* panel = nullptr;
  int closed = 0;
};

TEST_F(UIMonsterTooltipPanelTest, ShowingAsksForTheDropsAndShowsTheMonsterWithTheCallersLevelText) {
  panel->Show(20001, "cap1_3", "Lv. 10~12", false, [this] { ++closed; });
  ASSERT_TRUE(panel->IsShow());
  const auto asked = connector.SentOf<KVNF::cs_drop_info_req>();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]->action(), 2);
  EXPECT_EQ(asked[0]->actor_key(), 20001);
  EXPECT_EQ(asked[0]->suid(), "cap1_3");
  EXPECT_EQ(asked[0]->dropgroup_key(), 0);
  EXPECT_EQ(panel->TextName->text(), "Wolf");
  EXPECT_EQ(panel->TextLevel->text(), "Lv. 10~12");
  EXPECT_EQ(panel->TextGrade->text(), "Elite");
  EXPECT_EQ(panel->TextDesc->text(), "Hunts in packs.");
  Answer(2, 3);
  EXPECT_EQ(panel->DropItems().size(), 3u);
  // Three drops fit in view, so icons and drops match in number; a longer list breaks that
  // equality.
  EXPECT_EQ(panel->DropIcons().size(), 3u);
}

// A long drop list makes icons only for the lines in view; each is bound
// to its own drop.
TEST_F(UIMonsterTooltipPanelTest, ALongDropListRecyclesItsIcons) {
  panel->Show(20001, "cap1_3", "Lv. 10~12", false, nullptr);
  Answer(2, 60);
  ASSERT_EQ(panel->DropItems().size(), 60u);
  const std::vector<UIInvenItem*> icons = panel->DropIcons();
  ASSERT_FALSE(icons.empty());
  EXPECT_LT(icons.size(), 60u);
  EXPECT_EQ(icons[0]->Index, 0);
  for (std::size_t i = 0; i < icons.size(); ++i) EXPECT_EQ(icons[i]->Index, static_cast<int>(i));
}

// The popup shows the monster's portrait as a servant slot without its
// label and element, and its race.
TEST_F(UIMonsterTooltipPanelTest, TheMonstersPortraitAndRaceShow) {
  panel->Show(20001, "cap1_3", "Lv. 10~12", false, nullptr);
  engine::SceneObject* slot = panel->UIServantItem.Get();
  ASSERT_NE(slot, nullptr);
  // The count comes first because operator[] on a map would insert a default look for an unknown
  // slot.
  ASSERT_EQ(servants.slotLooks.count(slot), 1u);
  const ServantsFace::ServantSlotLook& look = servants.slotLooks[slot];
  EXPECT_EQ(look.actorKey, 20001);
  EXPECT_FALSE(look.useAttribute);
  EXPECT_TRUE(look.useOutLine);
  EXPECT_FALSE(look.useRarityBackImage);
  EXPECT_FALSE(look.labelShown);
  EXPECT_EQ(panel->acMonsterText->text(), "Beast");
  // Hiding with an empty close callback has to work too; the second Show then finds the slot
  // already built.
  panel->Hide();
  panel->Show(20001, "cap1_3", "Lv. 10~12", false, nullptr);
  EXPECT_EQ(std::count(servants.calls.begin(), servants.calls.end(), "BuildServantSlot(UIServantItem)"), 1)
      << "the slot is made once";
  EXPECT_FALSE(panel->GradeTag->enabled()) << "no grade picture, no bare image";
}

TEST_F(UIMonsterTooltipPanelTest, AnUnknownMonsterShowsNothingAndARefusedAnswerLeavesNoOldCells) {
  panel->Show(999, "x", "", false, [this] { ++closed; });
  // Key 999 has no actor row, so Show stops before it opens or sends a request.
  EXPECT_FALSE(panel->IsShow());
  EXPECT_TRUE(connector.SentOf<KVNF::cs_drop_info_req>().empty());
  panel->Show(20001, "cap1_3", "", false, nullptr);
  Answer(2, 2);
  frames.Step();
  // Shown again without a Hide, while the two drops of the first answer are still listed; the
  // refused answer must leave neither drops nor icons.
  panel->Show(20001, "cap1_3", "", false, nullptr);
  Answer(1, 0);
  frames.Step();
  EXPECT_TRUE(panel->DropItems().empty());
  EXPECT_TRUE(panel->DropIcons().empty());
}

TEST_F(UIMonsterTooltipPanelTest, AnAnswerWhileHiddenFillsTheListWithoutCells) {
  panel->Show(20001, "cap1_3", "", false, nullptr);
  panel->Hide();
  // The answer comes after the popup closed: the data is kept, but no icon is made for it.
  Answer(2, 2);
  EXPECT_EQ(panel->DropItems().size(), 2u);
  EXPECT_TRUE(panel->DropIcons().empty());
}

TEST_F(UIMonsterTooltipPanelTest, HidingTwiceRunsTheCallbackOnceAndOnlyATapOutsideCloses) {
  panel->SetPosition({960, 540, 0});
  panel->Show(20001, "cap1_3", "", false, [this] { ++closed; });
  frames.Step();
  input.Tap(engine::testing::UiTestScene::CentreOf(panel->PanelPopup.Get()));
  frames.Step();
  EXPECT_TRUE(panel->IsShow());
  input.Tap(engine::testing::UiTestScene::PointOutside(panel->PanelPopup->sceneObject()));
  frames.Step();
  EXPECT_FALSE(panel->IsShow());
  // The outside tap has already closed the popup and run the callback, so this second Hide must
  // leave closed at 1.
  panel->Hide();
  EXPECT_EQ(closed, 1);
}

TEST_F(UIMonsterTooltipPanelTest, ATappedDropOpensTheSingleItemTooltip) {
  panel->Show(20001, "cap1_3", "", false, nullptr);
  Answer(2, 1);
  ASSERT_EQ(panel->DropIcons().size(), 1u);
  UIInvenItem* icon = panel->DropIcons()[0];
  // The icon's listener is called directly, so the case does not depend on where the icon lies on
  // screen.
  EXPECT_FALSE(icon->onClickedInvenItemListener(icon, 0, true));
  EXPECT_TRUE(holder.ItemSingleTooltip.IsShow());
  ASSERT_NE(holder.ItemSingleTooltip.Context().invenItem, nullptr);
  // 100 is the id Answer gives its first drop, which shows the tapped item itself reached the
  // tooltip.
  EXPECT_EQ(holder.ItemSingleTooltip.Context().invenItem->Id(), 100);
}

}  // namespace
