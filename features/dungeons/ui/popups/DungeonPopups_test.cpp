/*
 * Takes the dungeon popups from template to release, with recording services behind strings,
 * assets and tooltips. SetUp prepares both templates and the group table, so a test can create a
 * popup, feed it protobuf records and read back its labels, picture loads and icons. A picture
 * load stays pending until CompleteAll, which lets a test close the popup first, and frames.Step
 * runs before a release is checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/rows/GameInstantGroupData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/ui/popups/DungeonItemCell.h"
#include "features/dungeons/ui/popups/UIDungeonStoryPopup.h"
#include "features/dungeons/ui/popups/UIInstantDungeonRewardInfoPopup.h"
#include "features/dungeons/ui/popups/UIInstantDungeonRewardItem.h"
#include "net/connector/records/instance_dungeon.pb.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

class DungeonPopupsTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    Add<UIDungeonStoryPopup>("UIDungeonStoryPopup");
    Add<UIInstantDungeonRewardInfoPopup>("UIInstantDungeonRewardInfoPopup");
    Pack();
    tables.Add("GameInstantGroupData", R"([
          {"key": 1, "Index": 101, "groupType": "one", "viewlistGroup": 1, "DungeonID": 1011}])")
        .Open();
    GameInstantGroupData::ReadAll();
    // The story text ends in an unclosed brace, so it cannot be used as a format pattern.
    strings.texts = {{"den", "Wolf Den"}, {"den_story", "Wolves {0} and {1"}};
  }
  void TearDown() override {
    // The rows are reached through static calls and do not belong to the fixture, so they are
    // cleared here to keep them out of the next test.
    GameInstantGroupData::Clear();
    WidgetsTestBed::TearDown();
  }
  template <class T>
  void Add(const std::string& root) {
    T::Register();
    // The template is filled by the popup's own BuildTemplate, so the fields the tests read are
    // the ones that code sets.
    AddTemplate(std::string(T::kTemplatePath) + ".template", root,
                [](engine::SceneObject& r) { T::BuildTemplate(r); });
  }
  // Reward steps holding 1, 2, ... items (keys 500, 501, ...).
  static google::protobuf::RepeatedPtrField<KVNF::InstanceDungeonChallengeReward> Steps(int count) {
    google::protobuf::RepeatedPtrField<KVNF::InstanceDungeonChallengeReward> steps;
    for (int s = 0; s < count; ++s) {
      KVNF::InstanceDungeonChallengeReward& step = *steps.Add();
      step.set_reward_step(s + 1);
      // Step s = 2 gets i = 0, 1, 2, which means keys 500, 501, 502 with counts 1, 2, 3. The
      // number of items therefore tells which step a row shows.
      for (int i = 0; i <= s; ++i) {
        KVNF::InvenItem& item = *step.add_reward_items();
        item.mutable_item()->set_key(500 + i);
        item.mutable_item()->set_count(1 + i);
      }
    }
    return steps;
  }

  tablebuilder::FixtureTables tables;
  // Each recorder is declared before the ScopedFace that points to it. Members are destroyed in
  // reverse order, so the face goes first and does not point to a dead recorder.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
};

TEST_F(DungeonPopupsTest, TheStoryPopupShowsTheDungeonAndHidingReleasesIt) {
  UIDungeonStoryPopup* popup = UIDungeonStoryPopup::CreateOrGetDefault();
  ASSERT_NE(popup, nullptr);
  popup->sceneObject()->SetActive(true);
  KVNF::InstanceDungeonInfo info;
  info.set_dungeon_id(1011);
  info.set_dungeon_name("den");
  info.set_dungeon_desc("den_story");
  popup->Show(info);
  EXPECT_EQ(popup->_dungeonName->text(), "Wolf Den");
  // A story text that does not format shows as it stands.
  EXPECT_EQ(popup->dungeonDesc->text(), "Wolves {0} and {1");
  ASSERT_EQ(assets.pending.size(), 1u);
  // Dungeon 1011 is in the row with Index 101, and that Index picks the easy picture.
  EXPECT_EQ(assets.pending[0].path, "UI/Mirel/InstanceDungeon_Big/qb_2022_back_one_dungeon_easy.png");
  EXPECT_TRUE(popup->IsShow());
  // The load is still pending here, so its callback will later find the popup's Ref empty.
  popup->_closeButton->onClick.Invoke();
  frames.Step();
  EXPECT_EQ(UIDungeonStoryPopup::GetDefault(), nullptr);
  // The picture that arrives after the popup is gone is released.
  assets.CompleteAll();
  EXPECT_EQ(assets.released.size(), 1u);
}

TEST_F(DungeonPopupsTest, TheRewardInfoFillsTheRowsItHasStepsFor) {
  UIInstantDungeonRewardInfoPopup* popup = UIInstantDungeonRewardInfoPopup::CreateOrGetDefault();
  ASSERT_NE(popup, nullptr);
  popup->Show();
  EXPECT_TRUE(popup->IsShow());
  popup->SetData(Steps(3));
  frames.Step();
  // SetUp gives no text for this key, and the label then shows the key behind `W!`.
  EXPECT_EQ(popup->titleText->text(), "W!instant_daily_popup_desc_02");
  EXPECT_EQ(popup->uiInstantDungeonRewardItems[2]->Items().size(), 3u);
  // One step only: the other rows keep what they showed.
  popup->SetData(Steps(1));
  EXPECT_EQ(popup->uiInstantDungeonRewardItems[0]->Items().size(), 1u);
  EXPECT_EQ(popup->uiInstantDungeonRewardItems[2]->Items().size(), 3u);
  popup->_confirmButton->onClick.Invoke();
  frames.Step();
  EXPECT_EQ(UIInstantDungeonRewardInfoPopup::GetDefault(), nullptr);
}

TEST_F(DungeonPopupsTest, TouchingARewardIconOpensTheTooltipAndClosingItFreesTheIcon) {
  UIInstantDungeonRewardInfoPopup* popup = UIInstantDungeonRewardInfoPopup::CreateOrGetDefault();
  popup->Show();
  popup->SetData(Steps(2));
  frames.Step();
  UIInstantDungeonRewardItem& row = *popup->uiInstantDungeonRewardItems[1];
  // Row 1 shows the second step, which has two items, so cell 1 holds key 501.
  DungeonItemCell* cell = row.Cell(1);
  ASSERT_NE(cell, nullptr);
  RecordingItems::Icon& icon = items_.icons[cell->sceneObject()];
  EXPECT_EQ(icon.key, 501);
  EXPECT_EQ(icon.preset, static_cast<int>(InvenItemIconPreset::QuestRewardItem));
  ASSERT_TRUE(icon.listener);
  // The row opens its own tooltip: the icon is told not to.
  icon.toggle = true;
  EXPECT_FALSE(icon.listener(true));
  ASSERT_TRUE(tooltips.lastIconTooltip.has_value());
  EXPECT_EQ(tooltips.lastIconTooltip->item->record().item().key(), 501);
  // At the row's anchor, the shared default position left alone.
  ASSERT_TRUE(tooltips.lastSinglePosition.has_value());
  EXPECT_EQ(tooltips.lastSinglePosition->y, row.dropItemToolTipTransform->transform()->position().y);
  EXPECT_EQ(tooltips.Count("SetTooltipPosition("), 0);
  ASSERT_TRUE(tooltips.lastIconTooltip->onClose);
  // Takes the path of a closing tooltip: the row switches off its cells, which clears the toggle
  // set above.
  tooltips.lastIconTooltip->onClose();
  EXPECT_FALSE(icon.toggle);
  // Switching off opens nothing.
  tooltips.lastIconTooltip.reset();
  EXPECT_FALSE(icon.listener(false));
  EXPECT_FALSE(tooltips.lastIconTooltip.has_value());
}

}  // namespace
