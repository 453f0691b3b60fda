// The land management panel: the skin tab's selection, its change and the
// smaller-land warning; the height tab's conditions.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/rows/GameHousingHighData.h"
#include "data/rows/GameHousingLevelData.h"
#include "data/store/GameDB.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/testing/PrivateLandTestBed.h"
#include "features/privateland/ui/UIPrivateLandSkinManagement.h"
#include "features/privateland/ui/UIViewHighConstraintsItem.h"
#include "features/privateland/ui/UIViewPrivateLandHigh.h"
#include "features/privateland/ui/UIViewPrivateLandObjectView.h"
#include "features/privateland/ui/UIViewPrivateLandSkin.h"
#include "features/privateland/ui/UIViewPrivateLandSkinItem.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingWorldMap.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using UI::PrivateLand::UIPrivateLandSkinManagement;
using UI::PrivateLand::UIViewPrivateLandHigh;
using UI::PrivateLand::UIViewPrivateLandSkin;

// Builds one owned skin for an answer. The id names the single item, which a change request sends
// back, while the key names its kind, so two skins may share a key and still differ by id.
KVNF::InvenItem Skin(std::int64_t id, int key, bool equipped) {
  KVNF::InvenItem skin;
  skin.mutable_item()->set_id(id);
  skin.mutable_item()->set_key(key);
  skin.set_equipped(equipped);
  return skin;
}

// Opens the management panel over a recording connector: a test delivers the server's answers
// through the bed, then reads the views' state and the requests they sent. The panel asks for the
// height tab (5) when opened and for the skin tab (4) once that is toggled on, so the skin tests
// answer the first request before switching.
class PrivateLandManagementTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    AddTemplate(std::string(UIPrivateLandSkinManagement::kTemplatePath) + ".template", "UIPrivateLandSkinManagement",
                [](engine::SceneObject& r) { UIPrivateLandSkinManagement::BuildTemplate(r); });
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    bed = std::make_unique<PrivateLandTestBed>();
    GameDB::Cleanup(false);
    // Height key 2 needs land level 3, and the row for level 3 names no tower or floor. Height key
    // 1 deliberately has no row, which gives the height test a case with no level condition.
    bed->tables
        .Add("GameHousingHighData", R"([{"key": 2, "level": 3}])")
        .Add("GameHousingLevelData", R"([{"level": 3, "need_arrived_tower": 0, "need_arrived_floor": 0}])")
        .Open();
  }
  // The panel is released and two frames run while the bed still exists, so that whatever the
  // panel does on its way out still finds the bed's services. The base class is torn down last.
  void TearDown() override {
    UIPrivateLandSkinManagement::ReleaseDefault();
    frames.Step(2);
    bed.reset();
    WidgetsTestBed::TearDown();
  }
  UIPrivateLandSkinManagement* Open() {
    UIPrivateLandSkinManagement* panel = UIPrivateLandSkinManagement::CreateOrGetDefault();
    frames.Step();
    return panel;
  }
  // Gives the tab of the newest info request, or 0 when none was sent, which cannot be mistaken
  // for tab 4 or 5.
  int LastInfoRequest() {
    const auto sent = bed->connector.SentOf<KVNF::cs_housing_info_req>();
    return sent.empty() ? 0 : sent.back()->info_tab_type();
  }

  std::unique_ptr<PrivateLandTestBed> bed;
};

// Follows one whole change: the list arrives, another skin is selected, the request goes out and
// the answer moves the mark of the skin in use. Both skins have key 9000, so only the item ids 70
// and 71 tell them apart.
TEST_F(PrivateLandManagementTest, TheSkinTabChangesToTheSelectedSkinAndMarksItInUse) {
  UIPrivateLandSkinManagement* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(LastInfoRequest(), 5) << "the height tab first";
  KVNF::sc_housing_info_res heights;
  heights.set_info_tab_type(5);
  bed->Deliver(heights);
  panel->_tabSkin->SetToggle(true, true);
  EXPECT_EQ(LastInfoRequest(), 4);
  KVNF::sc_housing_info_res res;
  res.set_info_tab_type(4);
  *res.add_skin_items() = Skin(70, 9000, false);
  *res.add_skin_items() = Skin(71, 9000, true);
  bed->Deliver(res);
  UIViewPrivateLandSkin* skin = panel->_viewSkin.Get();
  // Item 71 came second and is the equipped one, so its index is 1, and the selection starts there
  // too.
  EXPECT_EQ(skin->EquippedIndex(), 1);
  EXPECT_EQ(skin->SelectedIndex(), 1);
  EXPECT_FALSE(skin->_buttonApply->interactable()) << "the skin in use is selected";
  // The handler is called directly, past the disabled button, to show that it sends nothing by
  // itself when the selected skin is already in use.
  skin->OnClickApply();
  EXPECT_TRUE(bed->connector.SentOf<KVNF::cs_housing_info_change_req>().empty());

  // A frame is run before the rows are looked up and touched.
  frames.Step();
  ASSERT_NE(skin->Row(0), nullptr);
  skin->Row(0)->_button->onClick.Invoke();
  EXPECT_EQ(skin->SelectedIndex(), 0) << "a touched row is selected";
  EXPECT_TRUE(skin->_buttonApply->interactable());
  skin->ConfirmChange();  // both lands have no settings: the same size, no warning
  const auto sent = bed->connector.SentOf<KVNF::cs_housing_info_change_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->action(), 2);
  // The request carries the item id 70 of row 0, not the key 9000 that both skins share.
  EXPECT_EQ(sent[0]->target_skin_item_id(), 70);
  // The land must be listed before the answer is delivered, because handling the answer is what
  // asks for its map data again.
  bed->world.housingCapsules = {"land-1"};
  KVNF::sc_housing_info_change_res changed;
  changed.set_action(2);
  changed.set_target_skin_item_id(70);
  bed->Deliver(changed);
  // The answer names item 70, which sits at index 0, so the mark moves from 1 to 0 and the button
  // is disabled again.
  EXPECT_EQ(skin->EquippedIndex(), 0);
  EXPECT_EQ(skin->SelectedIndex(), 0);
  EXPECT_FALSE(skin->_buttonApply->interactable());
  EXPECT_EQ(bed->world.Count("SendMapDataList(1,0"), 1) << "the land is asked for again";
}

// The first list previews the skin in use; a redraw keeps the preview of
// the skin the player selected.
TEST_F(PrivateLandManagementTest, TheSkinTabPreviewsTheSkinInUseFirstThenTheSelectedOne) {
  UIPrivateLandSkinManagement* panel = Open();
  ASSERT_NE(panel, nullptr);
  KVNF::sc_housing_info_res heights;
  heights.set_info_tab_type(5);
  bed->Deliver(heights);
  panel->_tabSkin->SetToggle(true, true);
  // The keys differ here, 1000 and 9000, so the preview's key alone shows which skin it holds.
  KVNF::sc_housing_info_res res;
  res.set_info_tab_type(4);
  *res.add_skin_items() = Skin(80, 1000, false);
  *res.add_skin_items() = Skin(81, 9000, true);
  bed->Deliver(res);
  UIViewPrivateLandSkin* skin = panel->_viewSkin.Get();
  ASSERT_NE(skin->_preview->ItemData(), nullptr);
  EXPECT_EQ(skin->_preview->ItemData()->Key, 9000);
  frames.Step();
  ASSERT_NE(skin->Row(0), nullptr);
  ITutorialDynamicItem* row = skin->Row(0);
  EXPECT_EQ(std::get<int>(row->GetTutorialDynamicItemValue(ITutorialDynamicItem::kKeyInt, "")), 1000)
      << "tutorials find a skin row by its item key";
  // A row answers by key only; asked for its index it gives -1.
  EXPECT_EQ(std::get<int>(row->GetTutorialDynamicItemValue(ITutorialDynamicItem::kIndex, "")), -1);
  for (int shown : {0, 1}) {
    const int key = shown == 0 ? 1000 : 9000;
    EXPECT_EQ(widgetsTutorials.FindTarget(UI::PrivateLand::UIViewPrivateLandSkinItem::kTutorialTag, 0, key),
              skin->Row(shown)->sceneObject())
        << "a step finds the skin row by its item key " << key;
  }
  skin->Row(0)->_button->onClick.Invoke();
  EXPECT_EQ(skin->_preview->ItemData()->Key, 1000);
  // Set is given no data here, and the list and the selection must survive it.
  skin->Set(nullptr);
  EXPECT_EQ(skin->_preview->ItemData()->Key, 1000) << "a redraw keeps the preview";
  // The two calls bring the distance to a place with room on both sides, since the checks below
  // need a full quarter step closer and farther.
  skin->_preview->Zoom(-100.0f);
  skin->_preview->Zoom(3.0f);
  const float distance = skin->_preview->Distance();
  // Cleared after the row was touched, so that only sounds from the zoom buttons could be counted.
  bed->platform.played.clear();
  skin->_buttonZoomIn->onClick.Invoke();
  EXPECT_NEAR(skin->_preview->Distance(), distance - 0.25f, 1e-4) << "zoom in comes a quarter closer";
  // One step in and two out end a quarter beyond the start: -0.25 + 0.25 + 0.25 = +0.25.
  skin->_buttonZoomOut->onClick.Invoke();
  skin->_buttonZoomOut->onClick.Invoke();
  EXPECT_NEAR(skin->_preview->Distance(), distance + 0.25f, 1e-4);
  EXPECT_TRUE(bed->platform.played.empty()) << "the zoom buttons make no sound";
}

// Compares two heights on a land of level 2: key 1, in use and without conditions, and key 2,
// whose table row asks for level 3.
TEST_F(PrivateLandManagementTest, AHeightNeedsItsItemsAndItsLandLevel) {
  UIPrivateLandSkinManagement* panel = Open();
  ASSERT_NE(panel, nullptr);
  KVNF::sc_housing_info_res res;
  res.set_info_tab_type(5);
  res.mutable_default_info()->set_level(2);
  auto* tab = res.mutable_stage_high_tab();
  tab->set_equiped_high_key(1);
  auto* low = tab->add_high_slot_info();
  low->set_high_key(1);
  low->set_land_high(0);
  auto* high = tab->add_high_slot_info();
  high->set_high_key(2);
  high->set_land_high(3);
  // The slot asks for two of item 1000, yet selecting this height below still lists a single
  // condition, the level.
  high->set_need_high_item_key(1000);
  high->set_total_need_high_item_count(2);
  bed->Deliver(res);
  UIViewPrivateLandHigh* view = panel->_viewHigh.Get();
  // The equipped key 1 belongs to the first slot, hence index 0, which is also the height shown
  // first.
  EXPECT_EQ(view->EquippedIndex(), 0);
  ASSERT_EQ(view->ConstraintCount(), 1);
  EXPECT_TRUE(view->IsApplyAllowed()) << "no height row: the items alone, and none are needed";

  // Index 1 is height key 2. Its row leads to level 3, and as that level's tower and floor are
  // both 0, no tower line joins the level line.
  view->Select(1);
  ASSERT_EQ(view->ConstraintCount(), 1) << "a level row naming no tower: the level line alone";
  EXPECT_EQ(view->Constraints()[0]->_label->color(), engine::Color(1, 0, 0, 1)) << "level 2 is below 3";
  EXPECT_FALSE(view->IsApplyAllowed());
  EXPECT_FALSE(view->_buttonApply->interactable());
  // The text comes from the slot's land height of 3, with the unit added.
  EXPECT_EQ(view->_selectedHigh->text(), "3m");
}

}  // namespace
