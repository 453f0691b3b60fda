/*
 * Feeds hand-built clear records to the panel and checks the labels, member slots, icon requests,
 * sounds and closing that result. Record and Rank build the input, Show takes it in, and the
 * checks read the panel's public refs directly. The tables, strings and recording fakes must be in
 * place before the panel exists, so SetUp creates the panel last. A button press releases the
 * panel, so a test that goes on after one has to fetch a new panel.
 */
#include "features/dungeons/boss/UIBossClearTimeRecordPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/boss/UIBossClearMemberSlot.h"
#include "features/dungeons/boss/UIBossClearMembers.h"
#include "net/connector/records/shared_character.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "ui/framework/UIRichText.h"

namespace {

using Panel = UIBossClearTimeRecordPanel;

class BossClearTimeRecordTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    AddTemplate(std::string(Panel::kTemplatePath) + ".template", "UIBossClearTimeRecordPanel",
                [](engine::SceneObject& r) { Panel::BuildTemplate(r); });
    Pack();
    // Item 8001 is armor, so a test can put it ahead of a real weapon. The sword type has the text
    // "null" as its iconRes and the bow type a usable name, which gives one case of each.
    tables.Add("GameItemData", R"([
          {"Key": 8001, "sort": "armor", "itemtype": "helm"},
          {"Key": 8002, "sort": "weapon", "itemtype": "sword"},
          {"Key": 8003, "sort": "weapon", "itemtype": "bow"}])")
        .Add("GameSkillWeaponType", R"([
          {"index": 1, "klass": "humanM", "itemType": "sword", "iconRes": "null"},
          {"index": 2, "klass": "elfF", "itemType": "bow", "iconRes": "icon_bow"}])")
        .Open();
    strings.texts = {{"ordeal_floorclear", "Floor {0} cleared"},
                     {"ordeal_bossclear", "Boss cleared"},
                     {"commonUI_cleartime", "Clear time"},
                     {"ordeal_timeatk", "Time attack"}};
    // The icon cache is static, so what one test stored would carry over into the next; TearDown
    // clears it again for the same reason.
    MirelIconCache::ClearVariables();
    panel = Panel::CreateOrGetDefault();
    ASSERT_NE(panel, nullptr);
  }
  void TearDown() override {
    // A test that pressed OK has no default panel left to release.
    if (Panel::GetDefault()) Panel::ReleaseDefault();
    MirelIconCache::ClearVariables();
    WidgetsTestBed::TearDown();
  }
  // Makes one party member per inner list, with that list as its equipped item keys. An argument
  // of {{}} is therefore one member without items, not an empty party. Members are named m1, m2
  // and so on with levels 10, 20 and so on, so a slot's text tells which member it holds.
  static KVNF::PCTtowerGauge Record(int floor, std::int64_t clearTime, std::vector<std::vector<int>> members) {
    KVNF::PCTtowerGauge g;
    g.set_reward_floor(floor);
    g.set_clear_time(clearTime);
    int n = 0;
    for (const std::vector<int>& items : members) {
      KVNF::TimeAttackClearMember& m = *g.add_my_party_info();
      m.set_name("m" + std::to_string(++n));
      m.set_level(10 * n);
      m.set_color_hair(0xFF0000FFu);
      for (int key : items) m.add_equipped_items(key);
    }
    return g;
  }
  // Adds one rank entry; a record that never passes through here has none, which the panel shows
  // as a gap of "-".
  static void Rank(KVNF::PCTtowerGauge& g, int ranking, std::int64_t time) {
    KVNF::TimeAttackRankInfo& r = *g.add_rank_info();
    r.set_ranking(ranking);
    r.set_clear_time(time);
  }

  tablebuilder::FixtureTables tables;
  // Each ScopedFace points to the fake declared just before it. Members are destroyed in reverse
  // order, so the scope ends while its fake still exists; keep the pairs in this order.
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  // Not owned, and no longer valid once the panel has been released.
  Panel* panel = nullptr;
};

TEST_F(BossClearTimeRecordTest, TheFloorTimeAndGapFollowTheRecord) {
  struct Case {
    int floor;
    int ranking;  // 0: no rank entry
    std::int64_t own, record;
    std::string floorText, title, gap;
  };
  // The gap is the party's own time minus the record: 130 - 100 gives "+ 00:00:30", 100 - 160
  // gives "- 00:01:00", and equal times give an empty text. Ranking 1 keeps the "Clear time"
  // title, while ranking 4 gets "Time attack".
  for (const Case& c : std::vector<Case>{{7, 0, 3725, 0, "Floor 7 cleared", "Clear time", "-"},
                                         {0, 1, 100, 100, "Boss cleared", "Clear time", ""},
                                         {3, 1, 130, 100, "Floor 3 cleared", "Clear time", "+ 00:00:30"},
                                         {3, 4, 100, 160, "Floor 3 cleared", "Time attack", "- 00:01:00"}}) {
    KVNF::PCTtowerGauge g = Record(c.floor, c.own, {{}});
    if (c.ranking) Rank(g, c.ranking, c.record);
    panel->Show(g, nullptr);
    EXPECT_EQ(panel->_clearFloorText->text(), c.floorText);
    EXPECT_EQ(panel->_rankTitleText->text(), c.title);
    EXPECT_EQ(panel->_rankClearGapTimeText->text(), c.gap) << c.own << " vs " << c.record;
  }
  // The last case left 100 seconds on the panel, which is 1 minute and 40 seconds.
  EXPECT_EQ(panel->_rankClearTimeText->text(), "00:01:40");
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds. This record has no rank entry and the same
  // panel has just shown a gap, so the check for white would catch a colour left over from that
  // gap.
  KVNF::PCTtowerGauge g = Record(1, 3725, {{}});
  panel->Show(g, nullptr);
  EXPECT_EQ(panel->_rankClearTimeText->text(), "01:02:05");
  EXPECT_EQ(panel->_rankClearGapTimeText->color(), engine::Color::White());
}

TEST_F(BossClearTimeRecordTest, ThreeMembersFillTheThreeSlotLayoutInOrder) {
  panel->Show(Record(5, 60, {{8001, 8002}, {}, {8003}}), nullptr);
  // Layouts are indexed by party size minus one, so three members take index 2, and the loop below
  // expects the other layouts to be inactive.
  ASSERT_EQ(panel->CurrentMembers(), panel->_bossClearMembers[2].Get());
  for (int i = 0; i < Panel::kLayouts; ++i) {
    EXPECT_EQ(panel->_bossClearMembers[i]->sceneObject()->activeSelf(), i == 2) << i;
  }
  const auto& slots = panel->CurrentMembers()->_memberSlots;
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots[0]->_nameText->text(), "m1");
  EXPECT_EQ(slots[2]->_levelText->text(), "Lv 30");
  ASSERT_TRUE(slots[0]->MemberInfo().has_value());
  // 8001 stands first in the member's items but is armor, so the search has to pass over it to
  // reach 8002.
  ASSERT_NE(slots[0]->MemberInfo()->_weaponData, nullptr) << "the first item of the weapon sort";
  EXPECT_EQ(slots[0]->MemberInfo()->_weaponData->Key, 8002);
  EXPECT_EQ(slots[1]->MemberInfo()->_weaponData, nullptr);
  EXPECT_FLOAT_EQ(slots[0]->MemberInfo()->_hairColor.r, 1.0f);
  EXPECT_FLOAT_EQ(slots[0]->MemberInfo()->_hairColor.g, 0.0f);
  // No load has been completed yet, so the requests are still pending. The third member's bow asks
  // for icon_bow, while the first member's sword and the second member's lack of items lead to the
  // fist.
  const std::vector<std::string> paths = assets.PendingPaths();
  EXPECT_NE(std::find(paths.begin(), paths.end(), "UI/Mirel2/RuntimeLoad/icon_bow.png"), paths.end());
  EXPECT_NE(std::find(paths.begin(), paths.end(), "UI/Mirel2/RuntimeLoad/ingame_weapon_fist_icon.png"), paths.end())
      << "a weapon type without an icon and no weapon both show the fist";
}

TEST_F(BossClearTimeRecordTest, AMembersNameShowsAsWrittenWithoutStylingTheLabel) {
  KVNF::PCTtowerGauge g = Record(5, 60, {{}});
  g.mutable_my_party_info(0)->set_name("<color=#FF0000>Red</color>");
  panel->Show(g, nullptr);
  const auto& slots = panel->CurrentMembers()->_memberSlots;
  ASSERT_FALSE(slots.empty());
  EXPECT_EQ(slots[0]->_nameText->text(), UIRichText::Escape("<color=#FF0000>Red</color>"));
  // The comparison above would also pass if Escape returned its input unchanged; this check fails
  // in that case.
  EXPECT_EQ(slots[0]->_nameText->text().find("<color"), std::string::npos);
}

TEST_F(BossClearTimeRecordTest, TheFistIconIsLoadedOncePerSlot) {
  panel->Show(Record(5, 60, {{8002}}), nullptr);
  UIBossClearMemberSlot* slot = panel->CurrentMembers()->_memberSlots[0].Get();
  // The sword's "null" icon makes the slot ask for the fist. That load has to finish before
  // SetMemberSlot runs again, or the slot would have no stored sprite to reuse.
  assets.CompleteAll();
  EXPECT_TRUE(slot->HasEmptyWeaponSprite());
  EXPECT_NE(slot->_weaponImage->sprite(), nullptr);
  // Both lists are counted, so a repeated request shows up whether it was answered at once or left
  // waiting.
  const std::size_t before = assets.calls.size() + assets.pending.size();
  slot->SetMemberSlot(*slot->MemberInfo(), {}, {});
  EXPECT_TRUE(assets.pending.empty()) << "the stored fist icon serves again";
  EXPECT_EQ(assets.calls.size() + assets.pending.size(), before);
}

// The close button closes with the popup-close sound, the ok button with the
// click.
TEST_F(BossClearTimeRecordTest, CloseAndOkPlayTheirOwnSounds) {
  const struct {
    const char* button;
    const char* sound;
  } cases[] = {{"close", "event:/es2d/ui/UI_window_close"}, {"ok", "event:/es2d/ui/UI_common_click"}};
  for (const auto& c : cases) {
    panel->Show(Record(5, 60, {{}}), {});
    // Drops what was recorded before the press, so the comparison sees the button's own sound
    // alone.
    platform.played.clear();
    (std::string(c.button) == "close" ? panel->_closeButton : panel->_okButton)->onClick.Invoke();
    EXPECT_EQ(platform.played, std::vector<std::string>{c.sound}) << c.button;
    // The press released this panel, so after a frame a new one is fetched for the next button,
    // and after the last button for TearDown.
    frames.Step();
    panel = Panel::CreateOrGetDefault();
  }
}

TEST_F(BossClearTimeRecordTest, OkRunsTheCloseCallbackAndReleasesThePanel) {
  int closed = 0;
  panel->Show(Record(5, 60, {{}}), [&] { ++closed; });
  panel->_okButton->onClick.Invoke();
  // The release is checked after a frame step. A count of exactly 1 also rules out a second run of
  // the callback while the panel goes away.
  frames.Step();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Panel::GetDefault(), nullptr);
}

}  // namespace
