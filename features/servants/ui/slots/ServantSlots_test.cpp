// The servant slot (tier, level and the cleared slot), and the servant
// filter: what passes, the all-toggles, the ignored groups and closing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/testing/ServantTestBed.h"
#include "features/servants/ui/slots/UIServantFilter.h"
#include "features/servants/ui/slots/UIServantItem.h"
#include "features/servants/ui/slots/UIViewFilterGroup.h"
#include "features/servants/ui/slots/UIViewFilterItem.h"
#include "net/connector/records/servant.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingPlatform.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/ElementToggle.h"

namespace {

using UI::Servant::UIViewFilterGroup;

// Slots and filters are built on a fresh servant bed per test. The platform is declared before the
// face that points at it, so the face is destroyed first.
class ServantSlotsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // One servant of rank 0 and one of rank 2, so that the tier mark can be seen both hidden and
    // shown.
    tables.Add("GameActorData", R"([{"key": 40001, "rarity": "hero", "rank": 0, "Attribute": "fire"},
          {"key": 40002, "rarity": "magic", "rank": 2, "Attribute": "water"}])")
        .Open();
    bed = std::make_unique<ServantTestBed>();
    // The level format is filled with the level alone, so level 7 reads "Lv7".
    bed->strings.texts["smUI_info_level_text02"] = "Lv{0}";
  }
  // The static servant caches outlive the bed and must be emptied, or the next test could find
  // servants owned here.
  void TearDown() override {
    bed.reset();
    Data::Servant::Main::ClearCaches();
    EngineTest::TearDown();
  }
  // Delivers a monster book answer with one owned servant. Ownership is what lets a slot show a
  // level instead of "-".
  void Own(int actorKey, int level, int rank) {
    KVNF::sc_get_monster_book_list_res res;
    KVNF::ThumbnailMonster* owned = res.add_pc_owned_sm();
    owned->set_actor_key(actorKey);
    owned->set_level(level);
    owned->set_rank(rank);
    bed->Deliver(res);
  }
  // Returned by value: SetData takes a pointer, so a test keeps the result in a local while it
  // fills the slot.
  static KVNF::ThumbnailMonster Thumb(int actorKey, int rank, int level) {
    KVNF::ThumbnailMonster t;
    t.set_actor_key(actorKey);
    t.set_rank(rank);
    t.set_level(level);
    return t;
  }
  static UIServantItem* Slot() {
    return ServantTestBed::BuildShown("UIServantItem", [](engine::SceneObject& root) { UIServantItem::BuildTemplate(root); })
        ->GetComponent<UIServantItem>();
  }
  // The ignored types are written inside the builder callback, so they are in place when the
  // window's Awake calls Refresh. Setting the field afterwards would need another Refresh to take
  // effect.
  static UIServantFilter* Filter(std::vector<std::string> ignored = {}) {
    return ServantTestBed::BuildShown("UIServantFilter",
                                      [&](engine::SceneObject& root) {
                                        UIServantFilter::BuildTemplate(root);
                                        root.GetComponent<UIServantFilter>()->_ignoreViewTypes = ignored;
                                      })
        ->GetComponent<UIServantFilter>();
  }
  // A tap on a toggle, as the event system hands it over.
  static void Press(Core::UI::View::Element::ElementToggle* toggle) {
    engine::BaseEventData tap;
    toggle->OnSubmit(tap);
  }
  static void Press(UI::Servant::UIViewFilterItem* item) { Press(item->_toggle.Get()); }

  tablebuilder::FixtureTables tables;
  std::unique_ptr<ServantTestBed> bed;
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
};

TEST_F(ServantSlotsTest, TheTierShowsFromRankOneAndTheLevelOnlyForAnOwnedServant) {
  // Only 40002 is owned. The thumbnail of 40001 below carries level 3, yet its slot must show "-".
  Own(40002, 7, 2);
  UIServantItem* slot = Slot();
  const KVNF::ThumbnailMonster unranked = Thumb(40001, 0, 3);
  slot->SetData(&unranked, false, false);
  EXPECT_FALSE(slot->_starMark->activeSelf());
  EXPECT_FALSE(slot->_tierText->sceneObject()->activeSelf());
  EXPECT_EQ(slot->_levelText->text(), "-") << "not owned";
  EXPECT_EQ(slot->actorKey, 40001);
  // Takes the model's own entry for the owned servant, to exercise the SetData form that reads
  // rank and level from it.
  std::shared_ptr<Data::Servant::DataInformation> owned;
  for (const auto& info : Data::Servant::Main::Informations()) {
    if (info->ActorKey == 40002) owned = info;
  }
  ASSERT_NE(owned, nullptr);
  slot->SetData(owned);
  EXPECT_TRUE(slot->_starMark->activeSelf());
  EXPECT_EQ(slot->_tierText->text(), "2");
  EXPECT_EQ(slot->_levelText->text(), "Lv7");
  // "0" and the empty text both hide the star and the tier text; a positive number shows them.
  for (const auto& [text, shown] : {std::pair{"0", false}, std::pair{"", false}, std::pair{"3", true}}) {
    slot->SetTierText(text);
    EXPECT_EQ(slot->_starMark->activeSelf(), shown) << text;
    EXPECT_EQ(slot->_tierText->sceneObject()->activeSelf(), shown) << text;
  }
}

TEST_F(ServantSlotsTest, AnEmptyFillClearsTheSlotAndAPortraitThatCannotLoadStillShowsIt) {
  UIServantItem* slot = Slot();
  const KVNF::ThumbnailMonster fox = Thumb(40002, 2, 3);
  slot->SetData(&fox, false, false);
  // The fill switches the slot off and asks for the portrait; the answer arrives in the next frame
  // and switches it on even without a sprite.
  EXPECT_FALSE(slot->sceneObject()->activeSelf()) << "hidden until the portrait answers";
  frames.Step();
  EXPECT_TRUE(slot->sceneObject()->activeSelf()) << "no portrait, but the slot shows";
  // A null thumbnail returns before the key is touched, so 40002 stays. The servant form below
  // writes -1 for an empty pointer.
  slot->SetData(nullptr, false, false);
  EXPECT_EQ(slot->actorKey, 40002) << "the thumbnail form keeps the key";
  slot->SetData(std::shared_ptr<Data::Servant::DataInformation>());
  EXPECT_EQ(slot->actorKey, -1);
  EXPECT_FALSE(slot->_portrait->sceneObject()->activeSelf());
  EXPECT_FALSE(slot->_attribute->sceneObject()->activeSelf());
  EXPECT_FALSE(slot->_labelBackground->activeSelf());
  EXPECT_FALSE(slot->_rarityBack->sceneObject()->activeSelf());
}

TEST_F(ServantSlotsTest, ChosenValuesFilterByEveryTypeAndNothingChosenPassesAll) {
  UIServantFilter* filter = Filter();
  int changes = 0;
  filter->Changed.Add([&] { ++changes; });
  // With no choice made yet, both types are unrestricted, so the pair passes.
  EXPECT_TRUE(filter->Contains({{"attribute", "water"}, {"rank", "normal"}}));
  const auto groups = filter->Groups();
  ASSERT_EQ(groups.size(), 4u);
  // Group and item positions follow the order of the filter table: group 0 is the attribute, group
  // 1 the rank.
  Press(groups[0]->Items()[0]);  // fire
  Press(groups[1]->Items()[3]);  // hero
  // The types are joined by "and": fire with hero passes, and one wrong value on either side is
  // enough to fail.
  EXPECT_TRUE(filter->Contains({{"attribute", "fire"}, {"rank", "hero"}}));
  EXPECT_FALSE(filter->Contains({{"attribute", "water"}, {"rank", "hero"}}));
  EXPECT_FALSE(filter->Contains({{"attribute", "fire"}, {"rank", "legend"}}));
  EXPECT_TRUE(filter->Contains("fight_type", "support")) << "a type with nothing chosen passes";
  EXPECT_EQ(groups[0]->Items()[0]->ColorIndex(), 0) << "a chosen icon is lit";
  // One notice for each of the two presses.
  EXPECT_EQ(changes, 2);
  filter->OnClickClose();
  EXPECT_EQ(changes, 3) << "closing reports the cleared choice once";
  // The window's choices are emptied before the notice goes out, so each type is unrestricted
  // again.
  EXPECT_TRUE(filter->GetSelectFilter("attribute").empty());
  EXPECT_TRUE(filter->Contains("rank", "normal"));
}

TEST_F(ServantSlotsTest, TheAllToggleChoosesEachValueOnceAndFollowsTheChoicesMadeByHand) {
  // With the attribute group ignored, the other three move up and rank becomes group 0.
  UIServantFilter* filter = Filter({"attribute"});
  const auto groups = filter->Groups();
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0]->FilterType(), "rank");
  EXPECT_EQ(groups[1]->FilterType(), "fight_type");
  EXPECT_EQ(groups[2]->FilterType(), "distance_type");
  UIViewFilterGroup* fight = groups[1];
  // Items run attack, defense, support, so this picks defense first. The all-toggle then adds just
  // the two missing values behind it, which gives defense, attack, support with no duplicate.
  Press(fight->Items()[1]);
  Press(fight->_allToggle.Get());
  EXPECT_EQ(filter->GetSelectFilter("fight_type"), (std::vector<std::string>{"defense", "attack", "support"}));
  EXPECT_TRUE(fight->Items()[2]->_toggle->IsToggle());
  EXPECT_EQ(fight->Items()[2]->ColorIndex(), 0);
  // With everything chosen, a second press on the all-toggle empties the choice and switches the
  // single toggles off.
  Press(fight->_allToggle.Get());
  EXPECT_TRUE(filter->GetSelectFilter("fight_type").empty());
  EXPECT_FALSE(fight->Items()[0]->_toggle->IsToggle());
  Press(fight->Items()[0]);
  Press(fight->Items()[1]);
  // Two of three values are chosen, so the all-toggle must still be off; the third press completes
  // the set and switches it on.
  EXPECT_FALSE(fight->_allToggle->IsToggle());
  Press(fight->Items()[2]);
  EXPECT_TRUE(fight->_allToggle->IsToggle()) << "the last missing value by hand";
}

}  // namespace
