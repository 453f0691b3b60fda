// The costume page: the set's weapons and armour in their slots, the weapon
// on the model (the kind the player holds, else the first), the weapon
// choice, the pose, the camera layers and the pieces' tooltips.
#include "features/collections/book/UIViewPictorialCostume.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/RectTransform.h"
#include "features/collections/book/ContextPopupPictorialCostume.h"
#include "features/collections/book/UIViewPictorialCostumeSlot.h"
#include "net/connector/records/items.pb.h"
#include "services/ItemsFace.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingExchange.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/ElementToggle.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using UI::Common::PopupWindow::ContextPopupPictorialCostume;
using UI::Common::PopupWindow::UIViewPictorialCostume;
using UI::Common::PopupWindow::UIViewPictorialCostumeSlot;

// These keys match the rows that SetUp adds. Set 40 has two weapons and three armour rows, set 41
// a single armour row and no weapon.
constexpr int kSet = 40;
constexpr int kNoWeaponSet = 41;
constexpr int kSword = 3101;
constexpr int kStaff = 3102;
constexpr int kHat = 3201;
constexpr int kRobe = 3202;
constexpr int kPlayer = 1;

// Opens the page on small tables, with recorders behind the services it calls, so that a test can
// read back what the page asked for. The canvas, camera, hud, input and frames come from the base
// test bed.
class UIViewPictorialCostumeTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // The weapon rows of set 40 stand in reverse, order 2 before order 1, so a page that followed
    // table order would put the staff first and fail. The robe comes twice, at orders 2 and 3, to
    // tell the slots, which keep repeats, from the armour list, which drops them. Item 1002
    // belongs to neither set and serves as the player's own staff.
    tables
        .Add("GameItemData", R"([
          {"Key": 3101, "stringIdx": "c_sword", "itemtype": "csword", "equipItemSortType": 1, "rarity": "unique", "tier": 1},
          {"Key": 3102, "stringIdx": "c_staff", "itemtype": "cstaff", "equipItemSortType": 1, "rarity": "hero", "tier": 1},
          {"Key": 3201, "stringIdx": "c_hat", "itemtype": "chelmet", "equipItemSortType": 2, "rarity": "unique", "tier": 1},
          {"Key": 3202, "stringIdx": "c_robe", "itemtype": "carmor", "equipItemSortType": 2, "rarity": "unique", "tier": 1},
          {"Key": 1002, "stringIdx": "staff", "itemtype": "staff", "equipItemSortType": 1, "rarity": "normal", "tier": 1}])")
        .Add("GameCosmeticGroupData", R"([
          {"uniqueId": 1, "key": 40, "sort": "cweapon", "order": 2, "itemtype": "cstaff", "itemkey": 3102},
          {"uniqueId": 2, "key": 40, "sort": "cweapon", "order": 1, "itemtype": "csword", "itemkey": 3101},
          {"uniqueId": 3, "key": 40, "sort": "carmor", "order": 1, "itemtype": "chelmet", "itemkey": 3201},
          {"uniqueId": 4, "key": 40, "sort": "carmor", "order": 2, "itemtype": "carmor", "itemkey": 3202},
          {"uniqueId": 5, "key": 40, "sort": "carmor", "order": 3, "itemtype": "carmor", "itemkey": 3202},
          {"uniqueId": 6, "key": 41, "sort": "carmor", "order": 1, "itemtype": "carmor", "itemkey": 3202}])");
    tables.Open();
    actors.controlActorId = kPlayer;
    actors.spawned[kPlayer] = {};
    MirelDummyActor look;
    look.actorDataKey = 0;
    look.modelPath = "Actor/PC/humanM";
    // Item 900 has no row in the tables, so the player counts as holding no weapon and the page
    // falls back to the set's first one.
    look.itemKeys = {900};
    actors.looks[kPlayer] = look;
    // These two keys open the list the preview wears, which lets the tests tell them from the
    // player's own 900.
    items.defaultItemKeys = {800, 801};
    camera.gameCamera = engine::Vector3(0, 0, 0);
  }
  void TearDown() override {
    // The view goes while the recorders still exist, because members are destroyed only after
    // TearDown and hiding the view still calls the camera service. The base is torn down last, as
    // the view hangs under its canvas.
    if (viewRoot) engine::Object::DestroyImmediate(viewRoot);
    WidgetsTestBed::TearDown();
  }
  // Builds the page, activates it and only then hands it the set. The pointer returned belongs to
  // the scene object and is good until TearDown destroys viewRoot.
  UIViewPictorialCostume* Open(int set) {
    viewRoot = engine::SceneObject::Create("UIViewPictorialCostume", canvas->transform());
    viewRoot->ReplaceTransform<engine::RectTransform>();
    UIViewPictorialCostume::BuildTemplate(*viewRoot);
    viewRoot->SetActive(true);
    UIViewPictorialCostume* view = viewRoot->GetComponent<UIViewPictorialCostume>();
    auto context = std::make_shared<ContextPopupPictorialCostume>();
    // The two-argument shared_ptr shares ownership with context while pointing at what Set
    // returns. Wrapping that pointer on its own would start a second count and delete the object
    // twice.
    view->OnSetContext(std::shared_ptr<ContextPopupPictorialCostume>(context, context->Set(set)));
    return view;
  }
  // The keys the shown preview wears.
  std::vector<int> Worn(UIViewPictorialCostume& view) {
    // The actor is looked up afresh on each call, since a weapon change spawns another dummy.
    // Without a dummy the list is empty.
    const MirelDummyActor* dummy = actors.FindDummy(view._uiViewModel->Actor());
    return dummy ? dummy->itemKeys : std::vector<int>();
  }
  // Used where only the presence of a key matters, not its place in the list.
  static bool Wears(const std::vector<int>& keys, int key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  }

  tablebuilder::FixtureTables tables;
  // Each recorder is declared before the ScopedFace that points to it. Members are destroyed in
  // reverse, so the face is released first and doesn't point to a dead recorder.
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingExchange exchange;
  ScopedFace<ExchangeFace> exchangeFace{&exchange};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  engine::SceneObject* viewRoot = nullptr;
};

TEST_F(UIViewPictorialCostumeTest, TheSetFillsItsSlotsInOrderAndThePlayerWearsItsArmourAndFirstWeapon) {
  UIViewPictorialCostume* view = Open(kSet);
  EXPECT_EQ(view->_uiviewWeaponSlots[0]->ItemKey(), kSword) << "ordered by order";
  EXPECT_EQ(view->_uiviewWeaponSlots[1]->ItemKey(), kStaff);
  EXPECT_TRUE(view->_uiviewWeaponSlots[2]->IsEmpty());
  EXPECT_EQ(view->_uiviewArmorSlots[0]->ItemKey(), kHat);
  // The hat fills slot 0 and the robe's two rows fill slots 1 and 2, so slot 3 is the first empty
  // one.
  EXPECT_EQ(view->_uiviewArmorSlots[2]->ItemKey(), kRobe) << "every row has its slot";
  EXPECT_TRUE(view->_uiviewArmorSlots[3]->IsEmpty());
  EXPECT_EQ(view->OriCostumeArmorList(), (std::vector<int>{kHat, kRobe})) << "without repeats";
  EXPECT_EQ(view->SelectedWeaponItemKey(), kSword) << "the player holds no weapon";
  EXPECT_TRUE(view->_uiviewWeaponSlots[0]->IsSelected());
  EXPECT_FALSE(view->_uiviewWeaponSlots[1]->IsSelected());
  // The whole list is compared, order included: the default keys, the armour without repeats, the
  // weapon, then the fixed key. The player's own 900 must not appear.
  EXPECT_EQ(Worn(*view), (std::vector<int>{800, 801, kHat, kRobe, kSword, UIViewPictorialCostume::kFixedItemKey}));
  EXPECT_TRUE(camera.Has("SetCameraLayer(3)"));
  // Hiding is enough to give the camera its layers back; the view isn't destroyed at this point.
  viewRoot->SetActive(false);
  EXPECT_TRUE(camera.Has("RevertCameraLayer()")) << "the camera draws everything again once hidden";
}

TEST_F(UIViewPictorialCostumeTest, ThePlayersWeaponKindChoosesTheSetsWeapon) {
  // The look has to change before Open, because the page picks the weapon while it takes the set.
  // The player's 1002 has type "staff" and the set's 3102 has "cstaff", so the kind wins over the
  // order and slot 1 is chosen instead of slot 0.
  actors.looks[kPlayer].itemKeys = {900, 1002};
  UIViewPictorialCostume* view = Open(kSet);
  EXPECT_EQ(view->SelectedWeaponItemKey(), kStaff) << "the set's staff for the player's staff";
  EXPECT_TRUE(view->_uiviewWeaponSlots[1]->IsSelected());
  EXPECT_FALSE(view->_uiviewWeaponSlots[0]->IsSelected());
}

TEST_F(UIViewPictorialCostumeTest, ASetWithoutWeaponsShowsEmptyWeaponSlotsAndAModelWithoutOne) {
  UIViewPictorialCostume* view = Open(kNoWeaponSet);
  for (const auto& slot : view->_uiviewWeaponSlots) EXPECT_TRUE(slot->IsEmpty());
  // With no weapon the selected key is 0, and that 0 must not slip into the worn list checked
  // below.
  EXPECT_EQ(view->SelectedWeaponItemKey(), 0);
  EXPECT_EQ(Worn(*view), (std::vector<int>{800, 801, kRobe, UIViewPictorialCostume::kFixedItemKey}));
}

TEST_F(UIViewPictorialCostumeTest, AnotherWeaponChangesTheModelOnceAndTheChosenOneStaysChosen) {
  UIViewPictorialCostume* view = Open(kSet);
  // Opening the page spawns a dummy too, so the later counts are measured from here.
  const int spawnsBefore = actors.Count("SpawnDummyActor");
  // The second argument true notifies the listeners, as a touch does.
  view->_uiviewWeaponSlots[1]->_elementToggleSelect->SetToggle(true, true);
  EXPECT_EQ(view->SelectedWeaponItemKey(), kStaff);
  EXPECT_TRUE(Wears(Worn(*view), kStaff));
  EXPECT_FALSE(Wears(Worn(*view), kSword));
  EXPECT_EQ(actors.Count("SpawnDummyActor"), spawnsBefore + 1);
  EXPECT_TRUE(view->_uiviewWeaponSlots[1]->IsSelected());
  // The sword's toggle wasn't touched, so the page itself has to turn it off when the staff is
  // chosen.
  EXPECT_FALSE(view->_uiviewWeaponSlots[0]->_elementToggleSelect->IsToggle());

  // A touch on the chosen weapon turns its toggle off: it turns back on.
  view->_uiviewWeaponSlots[1]->_elementToggleSelect->SetToggle(false, true);
  EXPECT_TRUE(view->_uiviewWeaponSlots[1]->_elementToggleSelect->IsToggle());
  // The staff is worn already, so this direct call must spawn nothing and the count stays at one
  // above the start.
  view->OnChangeWeapon(kStaff, "cstaff");
  EXPECT_EQ(actors.Count("SpawnDummyActor"), spawnsBefore + 1) << "the same weapon changes nothing";
}

TEST_F(UIViewPictorialCostumeTest, ThePoseTogglePlaysTheBattleOrThePeacefulIdleOnceLoaded) {
  UIViewPictorialCostume* view = Open(kSet);
  const std::int64_t dummy = view->_uiViewModel->Actor();
  // The peaceful idle is looked for only after the model is reported as loaded.
  actors.FinishLoading(dummy);
  EXPECT_TRUE(actors.Has(fmt::format("DoIdle({},{},false)", dummy, ActorsFace::kIdlePlayTypeTown)));
  view->_elementToggleChangePose->SetToggle(true, true);
  // The same dummy id is expected as before, so changing the pose must not spawn another model.
  EXPECT_TRUE(actors.Has(fmt::format("DoIdle({},{},false)", dummy, ActorsFace::kIdlePlayTypeBattle)));
}

TEST_F(UIViewPictorialCostumeTest, APieceAsksForItsRecordOnceAndThenOpensItsTooltipAtOnce) {
  UIViewPictorialCostume* view = Open(kSet);
  UIViewPictorialCostumeSlot* hat = view->_uiviewArmorSlots[0].Get();
  hat->_elementToggleSelect->SetToggle(true, true);
  // An ASSERT is used because the answer below goes through the callback this request left behind;
  // without a request there is nothing to call.
  ASSERT_TRUE(exchange.Has(fmt::format("SendRequestCustomInvenItemInfo({},3,0)", kHat))) << "unique is rarity 3";
  KVNF::sc_management_item_info_res res;
  // The robe's record is put first on purpose, so a slot that took the first record instead of
  // looking for its key would show the wrong piece.
  KVNF::InvenItem* other = res.add_result()->add_item();
  other->mutable_item()->set_key(kRobe);
  KVNF::InvenItem* record = res.mutable_result(0)->add_item();
  record->mutable_item()->set_key(kHat);
  record->mutable_item()->set_id(77);
  exchange.itemInfoAnswer(res);
  ASSERT_TRUE(tooltips.lastIconTooltip.has_value());
  EXPECT_EQ(tooltips.lastIconTooltip->item->Key(), kHat) << "the record of the slot's own key";
  EXPECT_TRUE(hat->HasInvenItem());
  EXPECT_EQ(hat->_uiViewUiInvenItem->InvenItem()->Key(), kHat) << "the icon holds the record";
  EXPECT_TRUE(hat->_uiViewUiInvenItem->isOn()) << "its icon shows the open tooltip";

  // Both recorders are emptied so that what follows can only come from the second touch.
  exchange.calls.clear();
  tooltips.lastIconTooltip.reset();
  // This touch turns the toggle off, and the tooltip must open all the same, now from the record
  // the icon kept.
  hat->_elementToggleSelect->SetToggle(false, true);
  EXPECT_EQ(exchange.Count("SendRequestCustomInvenItemInfo"), 0) << "asked once";
  EXPECT_TRUE(tooltips.lastIconTooltip.has_value());
}

TEST_F(UIViewPictorialCostumeTest, AFailedOrEmptyAnswerShowsTheRetryMessageAndOpensNothing) {
  UIViewPictorialCostume* view = Open(kSet);
  UIViewPictorialCostumeSlot* robe = view->_uiviewArmorSlots[1].Get();
  robe->_elementToggleSelect->SetToggle(true, true);
  KVNF::sc_management_item_info_res failed;
  // Any code other than 0 counts as a failure; the value 5 has no meaning of its own here.
  failed.set_error_code(5);
  exchange.itemInfoAnswer(failed);
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(comn_FailMsg_redo)"));
  // Without this the message of the first failure would satisfy the second check.
  hud.calls.clear();
  // The failed answer stored nothing, so this touch sends a new request, which the next line
  // answers.
  robe->_elementToggleSelect->SetToggle(false, true);
  // A default answer has error code 0 and no results, so it takes the empty-list path and not the
  // error path.
  exchange.itemInfoAnswer(KVNF::sc_management_item_info_res());
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(comn_FailMsg_redo)"));
  EXPECT_FALSE(tooltips.lastIconTooltip.has_value());
  EXPECT_FALSE(robe->HasInvenItem());
  EXPECT_FALSE(robe->_uiViewUiInvenItem->isOn()) << "an empty answer turns the icon off";
}

TEST_F(UIViewPictorialCostumeTest, APieceIsDrawnAsItsItemIconAndAnEmptySlotShowsTheIconsLock) {
  UIViewPictorialCostume* view = Open(kSet);
  UIInvenItem* sword = view->_uiviewWeaponSlots[0]->_uiViewUiInvenItem.Get();
  ASSERT_NE(sword, nullptr);
  ASSERT_NE(sword->gameItemData(), nullptr);
  EXPECT_EQ(sword->gameItemData()->Key, kSword);
  EXPECT_EQ(view->_uiviewWeaponSlots[0]->ItemRarityNum(), 3) << "unique";
  EXPECT_FALSE(sword->lockedSlotIcon->activeSelf());
  ASSERT_NE(sword->sceneObject()->GetComponent<engine::CanvasGroup>(), nullptr);
  EXPECT_FALSE(sword->sceneObject()->GetComponent<engine::CanvasGroup>()->blocksRaycasts())
      << "touches on the icon reach the slot's toggle";
  // The set has two weapons, so index 2 is the first slot left without a piece.
  UIInvenItem* empty = view->_uiviewWeaponSlots[2]->_uiViewUiInvenItem.Get();
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->lockedSlotIcon->activeSelf()) << "no third weapon in the set";
  EXPECT_FALSE(view->_uiviewWeaponSlots[2]->_elementToggleSelect->Interactable);
}

}  // namespace

// Taps where the player sees them: on a weapon slot (under its icon), on an
// armour piece and on the pose toggle.
TEST_F(UIViewPictorialCostumeTest, TapsOnTheSlotsAndThePoseToggleReachThem) {
  UIViewPictorialCostume* view = Open(kSet);
  const std::int64_t dummy = view->_uiViewModel->Actor();
  actors.FinishLoading(dummy);
  frames.Step(1);
  input.SetUseMouse(true);
  // Gives the middle of a component's rectangle, so the taps have to find their target on screen
  // instead of calling the toggle directly.
  auto centre = [](const engine::Component* c) {
    return engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(c->sceneObject()));
  };
  // The middle of the slot lies under the icon, so this only works while the icon lets touches
  // through.
  input.Tap(centre(view->_uiviewWeaponSlots[1].Get()));
  EXPECT_EQ(view->SelectedWeaponItemKey(), kStaff) << "the tapped weapon is worn";
  input.Tap(centre(view->_uiviewArmorSlots[0].Get()));
  EXPECT_TRUE(exchange.Has(fmt::format("SendRequestCustomInvenItemInfo({},3,0)", kHat))) << "the tapped piece asks for its record";
  // The tap on the staff spawned a new dummy, so the id is read again; the pose must reach this
  // one and not the dummy shown at the start.
  const std::int64_t shown = view->_uiViewModel->Actor();
  actors.FinishLoading(shown);
  input.Tap(centre(view->_elementToggleChangePose.Get()));
  EXPECT_TRUE(actors.Has(fmt::format("DoIdle({},{},false)", shown, ActorsFace::kIdlePlayTypeBattle)))
      << "the pose toggle takes the tap";
}
