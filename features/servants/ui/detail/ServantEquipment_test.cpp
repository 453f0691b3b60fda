// The servant's equipment views: which gear the tab lists and in what
// order, the request of an equip (a replacement, a first piece, binding
// gear asked first) and of an unequip, and the slot of each kind of gear.
#include "features/servants/ui/detail/ServantEquipment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/rows/GameItemEquipSlotData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/TextBase.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/testing/ServantTestBed.h"
#include "features/servants/ui/detail/UIViewDetailItem.h"
#include "features/servants/ui/detail/UIViewEquipItems.h"
#include "net/connector/records/servant.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/FaceSlot.h"
#include "services/ITutorialDynamicItem.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"

namespace {

// The key of the archer row in the actor table below, so the class filter compares against
// "archer".
constexpr int kServant = 40002;

// Stages one character inventory with worn and unworn gear of several kinds. Tests name the
// servant's worn ids through Servant, since the equipped flag only says that somebody wears a
// piece, not who.
class ServantEquipmentTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The rows differ in what the filters read: 8001 fits any class and binds, 8002 is for
    // warriors only, 8003 is for archers, 8004 needs level 8, and 8005 has a sort that no tab
    // lists. Only helm and ring have an equip slot row.
    tables.Add("GameActorData", R"([{"key": 40002, "stringKey": "fox", "klass": "archer"}])")
        .Add("GameItemData", R"([
          {"Key": 8001, "sort": "weapon", "klasses": "All", "tradeType": 2, "itemtype": "bow"},
          {"Key": 8002, "sort": "weapon", "klasses": "warrior", "itemtype": "sword"},
          {"Key": 8003, "sort": "armor", "klasses": "archer", "itemtype": "helm"},
          {"Key": 8004, "sort": "accessory", "klasses": "all", "itemtype": "ring", "requireLv": 8},
          {"Key": 8005, "sort": "skin", "klasses": "all", "itemtype": "skin"}])")
        .Add("GameItemEquipSlotData", R"([{"slot": 2, "itemtype": "helm"}, {"slot": 6, "itemtype": "ring"}])")
        .Open();
    GameItemEquipSlotData::ReadAll();
    bed = std::make_unique<ServantTestBed>();
    // Of the nine pieces just four are unworn: 101, 102, 103 and 105. The two unworn helms share
    // key 8003 and differ by slot, 3 against 5, which settles their order.
    Hold(101, 8001, 1, false, 9);
    Hold(102, 8002, 2, false, 9);
    Hold(103, 8003, 3, false, 1);
    Hold(104, 8004, 0, true, 1);
    Hold(105, 8003, 5, false, 1);
    Hold(106, 8003, 0, true, 1);
    Hold(107, 8004, 0, true, 1);
    Hold(108, 8005, 0, true, 1);
    Hold(109, 8001, 0, true, 9);
  }
  void TearDown() override {
    bed.reset();
    // The cached rows are static and would otherwise carry over into the next test.
    GameItemEquipSlotData::CachedData.Clear();
    Data::Servant::Main::ClearCaches();
    EngineTest::TearDown();
  }
  // Worn gear stands in no inventory slot (slot 0).
  void Hold(std::int64_t id, int key, int slot, bool equipped, int filter, int fightPower = 0) {
    auto record = std::make_shared<KVNF::InvenItem>();
    // A piece without fight power gets no property at all, so the arrow test alone deals in
    // differing powers.
    if (fightPower > 0) {
      KVNF::TextItem* power = record->add_property();
      power->set_id(18);  // the item level texts, whose fight power is string id 2
      power->set_string_id(2);
      power->set_fvalue(fightPower);
    }
    record->mutable_item()->set_id(id);
    record->mutable_item()->set_key(key);
    record->mutable_item()->set_count(1);
    record->set_slot(slot);
    record->set_equipped(equipped);
    record->set_filter(filter);
    // Without this enable value GetEquippedItem would find no worn counterpart for armour and
    // accessories.
    record->add_enable(6);
    // The record goes both into the list that Listed walks and into the id lookup that Worn uses;
    // a piece missing from either would be seen by only one of them.
    bed->items.invenLists[2].push_back(record);
    bed->items.items[{2, id}] = record;
  }
  // Delivers a stats reply with one level 7 servant wearing the given ids, in that order, and
  // returns the selected servant. Calling it again replaces what the servant wears.
  std::shared_ptr<Data::Servant::DataInformation> Servant(std::vector<std::int64_t> worn) {
    KVNF::sc_get_summoned_monster_stats_res res;
    KVNF::MonsterInfo* info = res.add_monsterinfos();
    info->mutable_data()->set_actor_key(kServant);
    info->mutable_data()->set_level(7);
    for (const std::int64_t id : worn) info->add_equipped_items(id);
    bed->Deliver(res);
    return Data::Servant::Main::SelectServant();
  }
  static std::vector<std::int64_t> Ids(const ServantEquipment::Items& items) {
    std::vector<std::int64_t> ids;
    for (const auto& item : items) ids.push_back(item->GetID());
    return ids;
  }
  // The callback stores the view that BuildTemplate returns, so tests hold the real component and
  // not its root object.
  template <class T>
  static T* Build(const char* name) {
    T* view = nullptr;
    ServantTestBed::BuildShown(name, [&](engine::SceneObject& root) { view = T::BuildTemplate(root); });
    return view;
  }
  // Counts every equip request since SetUp, so later expectations in a test include the earlier
  // sends.
  std::vector<const KVNF::cs_equip_item_summoned_monster_req*> Sent() const {
    return bed->connector.SentOf<KVNF::cs_equip_item_summoned_monster_req>();
  }

  tablebuilder::FixtureTables tables;
  std::unique_ptr<ServantTestBed> bed;
  // Each recording face is declared before the scope that provides it, so the scope ends first and
  // never points to a destroyed recorder.
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
};

// 102 drops out as a warrior's sword, and the rest that are missing are worn or stand in slot 0.
// Nothing here depends on who wears them: 109 is left out although this servant does not wear it.
TEST_F(ServantEquipmentTest, TheTabsListUnwornGearTheServantsClassMayWearInOrder) {
  auto servant = Servant({106});
  EXPECT_EQ(Ids(ServantEquipment::Listed(*servant, 0)), (std::vector<std::int64_t>{101, 103, 105}))
      << "no other class's bow, nothing worn by anyone; equal helms by their inventory slot";
  EXPECT_EQ(Ids(ServantEquipment::Listed(*servant, 1)), (std::vector<std::int64_t>{101}));
  EXPECT_EQ(Ids(ServantEquipment::Listed(*servant, 2)), (std::vector<std::int64_t>{103, 105}));
  // Both rings, 104 and 107, are worn, so the accessory tab has nothing to show.
  EXPECT_TRUE(ServantEquipment::Listed(*servant, 3).empty());
}

TEST_F(ServantEquipmentTest, TheCategoryTabsNameTheirKindsAndAChosenTabListsItsKindWithASound) {
  // The captions are looked up by the tab names as keys, so these texts must be in place before
  // the view is built.
  bed->strings.texts = {{"all", "All"}, {"weapon", "Weapons"}, {"armor", "Armour"}, {"accessory", "Accessories"}};
  auto servant = Servant({106});
  UIViewDetailItem* view = Build<UIViewDetailItem>("UIViewDetailItem");
  view->Set(servant);
  UICatagoryTab* tabs = view->_categoryTab.Get();
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->GetTabCount(), 4);
  ASSERT_NE(tabs->TabItem(2)->CaptionLabel(), nullptr);
  EXPECT_EQ(tabs->TabItem(2)->CaptionLabel()->text(), "Armour");
  // Counts click sounds from the platform's record, so it can be asked again after each step.
  const auto clicks = [this] {
    return std::count(platform.played.begin(), platform.played.end(), "event:/es2d/ui/UI_common_click");
  };
  EXPECT_EQ(clicks(), 0) << "the first tab is on without a sound";
  // Turning the toggle on goes through the tab's own event, which selects the tab, refreshes the
  // list and plays the sound; a direct call to OnSelectTab would be silent.
  tabs->SetToggleOn(2, true);
  EXPECT_EQ(view->SelectTab(), 2);
  EXPECT_EQ(Ids(view->ViewInvenItemList()), (std::vector<std::int64_t>{103, 105}));
  EXPECT_EQ(clicks(), 1);
  // Tutorials reach the grid through their scroll interface.
  ITutorialMoveScrollview* scroll = view;
  // No item has key -5, so the grid answers that there is none. The next line asks for a key that
  // is listed but with value type 1, which the grid does not serve, and gets "not yet" instead.
  EXPECT_EQ(scroll->TutorialMoveToScrollView(0, -5), ITutorialMoveScrollview::kNoSuchItem);
  EXPECT_EQ(scroll->TutorialMoveToScrollView(1, view->ViewInvenItemList()[0]->Key()), ITutorialMoveScrollview::kNotYet);
}

// Stands in for the icon the items face builds on a grid cell: it answers the
// key last drawn on its cell.
class DrawnKey : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  // Not owned. While it is null the component answers -1, as it does for a cell on which nothing
  // is drawn.
  const RecordingItems* items = nullptr;
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string&) override {
    if (valueType != kKeyInt || !items) return -1;
    // The lookup is made at each call and by the object this component sits on, so the answer
    // follows the cell when it is drawn again with another item.
    const auto found = items->icons.find(sceneObject());
    return found == items->icons.end() ? -1 : static_cast<int>(found->second.key);
  }
};

// After the scroll step, a click step names the grid's item by its key.
TEST_F(ServantEquipmentTest, AStepFindsTheGridCellThatDrawsTheItemNow) {
  auto servant = Servant({});
  UIViewDetailItem* view = Build<UIViewDetailItem>("UIViewDetailItem");
  view->Set(servant);
  ASSERT_EQ(Ids(view->ViewInvenItemList()), (std::vector<std::int64_t>{101, 103, 105}));
  ASSERT_NE(view->CellOf(0), nullptr);
  // Only cells in view exist, so CellOf may give null. The components come after the first
  // drawing, and the view registers them as tutorial targets when it next sets the cells up, which
  // the tab change below brings about.
  for (int i = 0; i < 3; ++i) {
    if (engine::SceneObject* cell = view->CellOf(i)) cell->AddComponent<DrawnKey>()->items = &bed->items;
  }
  view->OnSelectTab(2);  // armour: the first cell now draws helm 103 where sword 101 was
  ASSERT_EQ(Ids(view->ViewInvenItemList()), (std::vector<std::int64_t>{103, 105}));
  engine::SceneObject* found = tutorials.FindTarget(UIViewDetailItem::kTutorialItemTag, 0, 8003);
  ASSERT_NE(found, nullptr);
  // Both helms have key 8003, so either of the two cells is a right answer.
  EXPECT_TRUE(found == view->CellOf(0) || found == view->CellOf(1));
  EXPECT_EQ(tutorials.FindTarget(UIViewDetailItem::kTutorialItemTag, 0, 8001), nullptr)
      << "no cell draws the sword any more";
}

// The view registers itself under the tag while its template is built, provided a tutorials face
// is there; the fixture's face already is by then.
TEST_F(ServantEquipmentTest, AScrollStepFindsTheEquipmentGridByItsTag) {
  auto servant = Servant({});
  UIViewDetailItem* view = Build<UIViewDetailItem>("UIViewDetailItem");
  view->Set(servant);
  ITutorialMoveScrollview* found = tutorials.FindScrollView(UIViewDetailItem::kTutorialScrollTag);
  ASSERT_EQ(found, static_cast<ITutorialMoveScrollview*>(view));
  EXPECT_EQ(found->TutorialMoveToScrollView(0, -5), ITutorialMoveScrollview::kNoSuchItem);
}

// Follows one view through a replacement and then a first weapon. The servant wears helm 106 only,
// and 109 in the same inventory must not count as its weapon.
TEST_F(ServantEquipmentTest, EquippingReplacesTheWornPieceOrAddsAFirstOneAfterAskingForBindingGear) {
  auto servant = Servant({106});
  UIViewDetailItem* view = Build<UIViewDetailItem>("UIViewDetailItem");
  view->Set(servant);
  ASSERT_EQ(view->ViewInvenItemList().size(), 3u);

  view->OnSelectItem(1, true);  // a helm: the servant wears one
  ASSERT_TRUE(tooltips.lastServantItemTooltip);
  ASSERT_NE(tooltips.lastServantItemTooltip->equippedItem, nullptr);
  EXPECT_EQ(tooltips.lastServantItemTooltip->equippedItem->GetID(), 106) << "compared with the worn helm";
  EXPECT_EQ(tooltips.lastServantItemTooltip->targetLevel, 7);
  // Event type 2 is the tooltip's equip. The helm's row has no binding trade type, so the request
  // goes out at once, with action 2 because a worn helm was found when the item was chosen.
  tooltips.lastServantItemTooltip->onEvent(2, 103);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]->action_type(), 2);
  EXPECT_EQ(Sent()[0]->item_id(), 103);
  EXPECT_EQ(Sent()[0]->actor_key(), kServant);
  // Sending clears the choice, so the next equip needs a new OnSelectItem.
  EXPECT_EQ(view->CurrentSelectItemIndex(), -1);

  view->OnSelectItem(0, true);  // the bow: no worn weapon, and equipping binds it
  EXPECT_EQ(tooltips.lastServantItemTooltip->equippedItem, nullptr);
  // The question is built here directly so that its buttons can be pressed: index 0 cancels, index
  // 1 confirms.
  const auto question = view->EquipQuestion(101);
  ASSERT_EQ(question->Parameter().Buttons.size(), 2u);
  tooltips.lastServantItemTooltip->onEvent(2, 101);
  EXPECT_EQ(Sent().size(), 1u) << "binding gear is asked about first";
  // Confirming sends without asking again. The action is 1 this time, since no weapon was worn
  // when the bow was chosen.
  question->Parameter().Buttons[1]->OnClick();
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[1]->action_type(), 1);
  EXPECT_EQ(Sent()[1]->item_id(), 101);

  tooltips.lastServantItemTooltip->onEvent(0, 0);
  EXPECT_EQ(Sent().size(), 2u) << "closing sends nothing";
}

// Each listed piece shows whether it fights better or worse than what the
// servant wears of its kind; a chosen piece offers a second tap that
// equips it, a chosen slot one that takes its piece off.
TEST_F(ServantEquipmentTest, ListedGearComparesWithTheWornPieceAndASecondTapEquipsOrTakesOff) {
  // Only the list is emptied. Holding the same ids again replaces their records in the id lookup
  // too, so worn helm 106 now has fight power 30.
  bed->items.invenLists[2].clear();
  Hold(101, 8001, 1, false, 9);
  Hold(103, 8003, 3, false, 1, 50);
  Hold(105, 8003, 5, false, 1, 10);
  Hold(106, 8003, 0, true, 1, 30);
  auto servant = Servant({106});
  UIViewDetailItem* view = Build<UIViewDetailItem>("UIViewDetailItem");
  // The size is set before the view gets its servant, because cells out of view would give no
  // object to check.
  engine::RectTransform::Of(view->_gridView->sceneObject())->SetSizeDelta({600, 400});  // every cell in view
  view->Set(servant);
  ASSERT_EQ(view->ViewInvenItemList().size(), 3u);
  struct Case {
    int index;
    std::optional<std::pair<bool, bool>> arrow;  // (shown, up)
  };
  // An arrow needs a worn piece of the same kind and a differing power, so the bow shows none. For
  // the helms, 50 is above 30 and points up, 10 is below and points down.
  const Case cases[] = {{0, std::make_pair(false, false)},  // no worn weapon
                        {1, std::make_pair(true, true)},    // 50 against the worn 30
                        {2, std::make_pair(true, false)}};  // 10 against 30
  for (const Case& c : cases) {
    engine::SceneObject* cell = view->CellOf(c.index);
    ASSERT_NE(cell, nullptr) << c.index;
    EXPECT_EQ(bed->items.icons[cell].arrow, c.arrow) << c.index;
  }
  bed->strings.texts["smUI_equipOK"] = "Equip";
  engine::SceneObject* helm = view->CellOf(1);
  view->OnSelectItem(1, true);
  EXPECT_TRUE(bed->items.icons[helm].doubleClickShown);
  EXPECT_EQ(bed->items.icons[helm].doubleClickText, "Equip");
  ASSERT_TRUE(bed->items.icons[helm].doubleClick);
  // The second tap takes the tooltip's equip path, so it sends action 2 just as the tooltip's
  // button does.
  bed->items.icons[helm].doubleClick(103);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]->action_type(), 2);
  EXPECT_EQ(Sent()[0]->item_id(), 103);
  EXPECT_FALSE(bed->items.icons[helm].doubleClickShown) << "equipping turns the chosen piece off";
  view->OnSelectItem(1, true);
  EXPECT_TRUE(bed->items.icons[helm].doubleClickShown);
  // Event type 0 is the close. It clears the chosen index and hides the button, but sends nothing.
  tooltips.lastServantItemTooltip->onEvent(0, 0);
  EXPECT_FALSE(bed->items.icons[helm].doubleClickShown) << "the tooltip's close turns it off too";
  EXPECT_EQ(view->CurrentSelectItemIndex(), -1);

  UIViewEquipItems* slots = Build<UIViewEquipItems>("UIViewEquipItems");
  slots->Set(servant);
  // Helms have equip slot 2, which maps to icon slot 0, so this is where 106 is drawn.
  engine::SceneObject* worn = slots->_uiViewItem[0].Get();
  slots->OnSelectSlot(0, true);
  EXPECT_TRUE(bed->items.icons[worn].doubleClickShown);
  ASSERT_TRUE(bed->items.icons[worn].doubleClick);
  bed->items.icons[worn].doubleClick(106);
  ASSERT_EQ(Sent().size(), 2u);
  // Action 4 takes a piece off. The count is 2 because the equip above was sent by the same
  // connector.
  EXPECT_EQ(Sent()[1]->action_type(), 4);
  EXPECT_EQ(Sent()[1]->item_id(), 106);
}

TEST_F(ServantEquipmentTest, AServantBelowThePiecesLevelIsOfferedNoSecondTap) {
  bed->items.invenLists[2].clear();
  // The only piece in the list is an unworn ring that needs level 8, one above the servant's 7. It
  // is still listed, since the list filters by class and not by level.
  Hold(110, 8004, 4, false, 1);
  auto servant = Servant({});
  UIViewDetailItem* view = Build<UIViewDetailItem>("UIViewDetailItem");
  engine::RectTransform::Of(view->_gridView->sceneObject())->SetSizeDelta({600, 400});
  view->Set(servant);
  ASSERT_EQ(view->ViewInvenItemList().size(), 1u);
  view->OnSelectItem(0, true);
  ASSERT_NE(view->CellOf(0), nullptr);
  EXPECT_FALSE(bed->items.icons[view->CellOf(0)].doubleClickShown) << "a level 7 servant and a level 8 ring";
}

TEST_F(ServantEquipmentTest, GearWithoutTheBindingTradeTypeOrWithTheNotTradeableBadgeEquipsAtOnce) {
  // Bare items without an inventory: the key alone leads to the table row, and the badge is set on
  // the record by hand.
  KVNFCopyClass::InvenItem bow;
  bow.record().mutable_item()->set_key(8001);
  EXPECT_TRUE(ServantEquipment::IsTradeable(bow));
  bow.record().add_icon_badge(6);
  EXPECT_FALSE(ServantEquipment::IsTradeable(bow));
  // The helm's row names no trade type, so it fails that test even without a badge.
  KVNFCopyClass::InvenItem helm;
  helm.record().mutable_item()->set_key(8003);
  EXPECT_FALSE(ServantEquipment::IsTradeable(helm));
}

TEST_F(ServantEquipmentTest, WornGearFillsItsSlotsAndUnequippingSendsActionFour) {
  // 999 is not in the inventory and is skipped. 108 is found, but its type has no equip slot row
  // and so no icon slot.
  auto servant = Servant({109, 106, 107, 108, 999});
  UIViewEquipItems* slots = Build<UIViewEquipItems>("UIViewEquipItems");
  slots->Set(servant);
  // The indices follow the worn order of the ids, not the order of the slots.
  EXPECT_EQ(slots->ResetIndex(), (std::vector<int>{1, 0, 8})) << "a weapon in slot 1, equip slot 2 in 0, 6 in 8; no skin";
  ASSERT_NE(slots->SlotItem(1), nullptr);
  EXPECT_EQ(slots->SlotItem(1)->GetID(), 109);
  EXPECT_EQ(slots->SlotItem(4), nullptr);
  EXPECT_EQ(bed->items.icons[slots->_uiViewItem[8].Get()].key, 8004);

  slots->OnSelectSlot(0, true);
  ASSERT_TRUE(tooltips.lastServantItemTooltip);
  EXPECT_TRUE(tooltips.lastServantItemTooltip->unequip);
  // Event type 3 is the unequip from a worn slot's tooltip.
  tooltips.lastServantItemTooltip->onEvent(3, 106);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]->action_type(), 4);
  EXPECT_EQ(Sent()[0]->item_id(), 106);

  // Refresh alone, with no second Set, has to pick up the newly delivered worn list.
  Servant({109});
  slots->Refresh();
  EXPECT_EQ(slots->ResetIndex(), (std::vector<int>{1}));
  EXPECT_EQ(slots->SlotItem(0), nullptr) << "a piece taken off leaves its slot empty";
}

TEST_F(ServantEquipmentTest, TheSlotMapOfEachKindOfGear) {
  // Rows made by hand, each with just the field its path reads. The weapon has no item type, which
  // shows that its sort settles the slot before any table lookup.
  GameItemData weapon;
  weapon.sort = NullableString("weapon");
  EXPECT_EQ(ServantEquipment::GetServantEquipSlotIndex(&weapon), 1);
  GameItemData ring;
  // With no sort the ring goes through the table: equip slot 6 becomes icon slot 8.
  ring.itemtype = NullableString("ring");
  EXPECT_EQ(ServantEquipment::GetServantEquipSlotIndex(&ring), 8);
  GameItemData cape;
  cape.itemtype = NullableString("cape");
  EXPECT_EQ(ServantEquipment::GetServantEquipSlotIndex(&cape), -1) << "no equip slot row";
  EXPECT_EQ(ServantEquipment::GetServantEquipSlotIndex(nullptr), -1);
}

}  // namespace
