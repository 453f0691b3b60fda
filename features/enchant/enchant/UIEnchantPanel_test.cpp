/*
 * Runs UIEnchantPanel through whole enchants with recorders in place of the game services: they
 * keep what the panel sends, and the test hands prepared answers back through the stored onAnswer
 * callbacks. A typical test calls Attach, which also answers the preview, then the button's
 * handler, then Answer, and steps frames until the sequence reaches the moment to check. The bag
 * in `items` is the state both sides share: the panel takes the sword from it again after an
 * answer, so the bag has to hold the outcome before the answer is delivered. Timing checks rest on
 * how many frames or seconds a test has stepped since the press or the answer.
 */
#include "features/enchant/enchant/UIEnchantPanel.h"
#include "features/enchant/enchant/UIMultipleEnchantPercentItem.h"

#include <gtest/gtest.h>

#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "core/MirelPlayer.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameItemEnchantData.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/enchant/enchant/EnchantContext.h"
#include "net/connector/records/items.pb.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingUIFramework.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/framework/UIViewToggle.h"
#include "ui/framework/testing/PopupWindowTemplates.h"
#include "ui/framework/testing/UITestBed.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/itemicon/UIItemAttributeFX.h"
#include "ui/widgets/testing/InvenItemRecords.h"

namespace {

using UI::Common::PopupWindow::UIPopupWindow;
using UI::Common::PopupWindow::UIViewToggle;

// These keys have to match the fixture rows in SetUp: 1 is the weapon row, 11 the material in
// stuff1, and 50 both an item row and the value of enchant_back_protect. kSwordId is the id of the
// one sword record, not a table key; the bag files it under {2, kSwordId}.
constexpr int kUIEnchantPanelTestSword = 1;
constexpr int kUIEnchantPanelTestStone = 11;
constexpr int kProtectStone = 50;
constexpr std::int64_t kSwordId = 7;

// A magic sword of tier 3: levels 1 to 5 cost 100 gold and a stone, from
// level 3 a failure can drop the level, level 5 can destroy it, level 6 is
// its last; the full-screen result starts at level 4.
class EnchantPanel : public ui_test::UITestBed {
 protected:
  // Tables, item counts, settings and gold are in place before the panel is built and gets its
  // first frame. The cut-scene is skipped by default, so a test that wants it sets
  // isSkipEnchantCutscene to false before it presses the button.
  void SetUp() override {
    UITestBed::SetUp();
    ui_test::AddPopupWindowTemplates(*this);
    AddTemplate(std::string(UIContentsTopbar::kTemplatePath) + ".template", "UIContentsTopbar",
                UIContentsTopbar::BuildTemplate);
    Pack();
    ClearRows();
    std::string steps = "[";
    // The row numbered lv holds the cost of reaching lv, not of leaving it: a sword attached at 2
    // uses row 3, the first with Enchant_back1 set, and one attached at 4 uses row 5, which
    // carries the 0.05 destruction chance. A success_per of 5000 is shown as 50.0000%, so the
    // column counts in ten-thousandths.
    for (int lv = 1; lv <= 6; ++lv) {
      steps += std::string(lv > 1 ? "," : "") + R"({"uniqueId": "weapon_3_magic_)" + std::to_string(lv) +
               R"(", "success_per": 5000, "price": 100, "stuff1": 11, "stuff1_value": 1, "Enchant_back1": )" +
               (lv >= 3 ? "1" : "0") + R"(, "Enchant_destroy": )" + (lv == 5 ? "0.05" : "0") + "}";
    }
    // The event row costs no gold but still one piece of material. It applies while the quest
    // event_q is accepted; the other tests leave the quest list alone and pay the 100 gold of the
    // level rows.
    tables.Add("GameItemData", R"([{"Key": 1, "sort": "weapon", "equipItemSortType": 1, "tier": 3},
                                    {"Key": 11, "sort": "material"}, {"Key": 50, "sort": "material"}])")
        .Add("GameItemEnchantData", steps + "]")
        .Add("GameEnchantContents", R"([{"contentsType": "enchant", "typeValue01": "event_q", "price": 0,
                                          "stuff1_value": 1}])")
        .Add("GameSystemValueData", R"([{"id": 1, "keyString": "enchant_high_level", "value": 4},
                                         {"id": 2, "keyString": "enchant_back_protect", "value": 50}])")
        .Open();
    items.hasItemQueryManager = true;
    // Three stones cover the one a level needs, and 1000 gold covers the price of 100, so a test
    // that wants a shortage lowers one of them itself. With no protect stone the protect button
    // starts out not interactable.
    items.itemCounts = {{kUIEnchantPanelTestStone, 3}, {kProtectStone, 0}};
    settings.isSkipEnchantCutscene = true;
    platform.hasAudioManager = true;
    MirelPlayer::GoldObserver.SetValue(1000);
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("UIEnchantPanel");
    UIEnchantPanel::BuildTemplate(*object);
    panel = object->GetComponent<UIEnchantPanel>();
    frames.Step();
  }
  // The default EnchantContext, the gold observer and the row caches are static and would carry
  // over into the next test, so they are reset here. The recorders are members and still installed
  // at this point, because the fixture is destroyed only after TearDown.
  void TearDown() override {
    EnchantContext::ReleaseDefault();
    MirelPlayer::GoldObserver.SetValue(0);
    ClearRows();
    UITestBed::TearDown();
  }
  // SetUp calls this as well as TearDown, so rows left behind by another test cannot mix with the
  // fixture's own. SingleData gets a new empty object instead of being emptied in place.
  static void ClearRows() {
    GameItemData::CachedData.clear();
    GameItemData::ITEM_QUEUE.Clear();
    GameItemEnchantData::SingleData = std::make_shared<GameItemEnchantData>();
  }
  // Property 11 carries the enchant level that elv() reads back, so Sword(3) is the sword at level
  // 3. The enable entry 2 is what lets the panel take the item; with `enchantable` false the
  // record lacks it and SetAttachItem refuses the copy.
  static KVNF::InvenItem Sword(int elv, bool enchantable = true) {
    KVNF::InvenItem record = InvenItemRecords::Record(kSwordId, kUIEnchantPanelTestSword);
    for (auto [id, value] : {std::pair{10, 2}, std::pair{11, elv}}) {
      KVNF::TextItem* p = record.add_property();
      p->set_id(id);
      p->set_fvalue(static_cast<float>(value));
    }
    if (enchantable) record.add_enable(2);
    return record;
  }
  // The sword at `elv` is in the bag and attached; the preview answered.
  void Attach(int elv) {
    // The bag gets the same level as the attached copy, since the panel reads the item from there
    // when it attaches it again. A failed ASSERT_TRUE leaves only this helper, not the calling
    // test, so the lines after Attach still run.
    items.items[{2, kSwordId}] = std::make_shared<KVNF::InvenItem>(Sword(elv));
    KVNFCopyClass::InvenItem copy;
    copy.CopyEx(Sword(elv));
    ASSERT_TRUE(panel->SetAttachItem(copy));
    AnswerInfo(elv);
  }
  void AnswerInfo(int elv, float destroy = 0.0f) {
    // Answers the latest recorded request and echoes its own query, with the sword one level up as
    // the preview: Attach(2) previews level 3. The callback runs inside this call, so the costs
    // can be checked at once. A test may call it again to answer the same request with another
    // destruction chance, as the destroy-warning test does.
    ASSERT_FALSE(items.itemInfos.empty());
    KVNF::sc_management_item_info_res res;
    KVNF::InvenItemInfoQueryResult* result = res.add_result();
    *result->mutable_query() = items.itemInfos.back().req.query(0);
    *result->add_item() = Sword(elv + 1);
    result->add_enchant_destroy(destroy);
    *result->add_need_items() = InvenItemRecords::Record(90, kUIEnchantPanelTestStone, 3);
    items.itemInfos.back().onAnswer(res);
  }
  // The server's answer to the last enchant; the bag then holds the sword
  // at `elvAfter` (none: the sword is gone).
  void Answer(int result, std::optional<int> elvAfter, int valueResult = 0) {
    // The bag changes first and onAnswer comes last, because the panel looks the sword up there
    // when it processes the answer. An empty elvAfter takes the sword out of the bag, which is
    // different from 0, a valid level. A valueResult of 1 tells the panel that the protection was
    // spent.
    ASSERT_FALSE(items.itemChanges.empty());
    if (elvAfter) {
      items.items[{2, kSwordId}] = std::make_shared<KVNF::InvenItem>(Sword(*elvAfter));
    } else {
      items.items.erase({2, kSwordId});
    }
    KVNF::sc_management_item_change_res res;
    res.set_id(kSwordId);
    res.set_action(4);
    res.set_result(result);
    res.set_value_result(valueResult);
    items.itemChanges.back().onAnswer(res);
  }
  // A null object counts as hidden. Only the object's own flag is asked, so a part can count as
  // shown while a parent is switched off.
  bool Shown(const engine::SceneObject* object) const { return object && object->activeSelf(); }

  tablebuilder::FixtureTables tables;
  // Each recorder is declared right before the ScopedFace that points to it. Members are destroyed
  // in reverse order, so the face goes before the recorder it refers to; keep the pairs in this
  // order when adding one.
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingSettings settings;
  ScopedFace<SettingsFace> settingsFace{&settings};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  // Set in SetUp from the scene object that carries the component. The fixture does not delete it.
  UIEnchantPanel* panel = nullptr;
};

// The refusal happens before anything is sent: no info request is recorded, nothing stays
// attached, and the player gets the top message instead.
TEST_F(EnchantPanel, AnItemTheServerDoesNotLetBeEnchantedIsRefused) {
  KVNFCopyClass::InvenItem copy;
  copy.CopyEx(Sword(2, false));
  EXPECT_FALSE(panel->SetAttachItem(copy));
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(enchant_impossible_max_level)"));
  EXPECT_TRUE(items.itemInfos.empty());
  EXPECT_EQ(panel->GetAttachItem(), nullptr);
}

// The attached item's icon turns on its glow and loop of attribute 0.
TEST_F(EnchantPanel, TheAttachedIconPlaysTheAttributeEffectsOfAttributeZero) {
  // The effect tree is built by hand, with four groups that each hold attribute0 and attribute1.
  // All eight children start switched off, so an attribute0 that is on after Attach was turned on
  // by attaching. The tree has to be complete before Attach, which is when the icon is drawn.
  engine::SceneObject* icon = panel->acEnchantItemSlot_invenItem.Get();
  UIInvenItem* view = icon->AddComponent<UIInvenItem>();
  engine::SceneObject* fx = engine::SceneObject::Create("attributeFX", icon->transform());
  std::vector<engine::SceneObject*> firsts;
  for (const char* root : {"acGlowBackFX", "acBorderFX", "acGlowFX", "acLoopFX"}) {
    engine::SceneObject* group = engine::SceneObject::Create(root, fx->transform());
    firsts.push_back(engine::SceneObject::Create("attribute0", group->transform()));
    firsts.back()->SetActive(false);
    engine::SceneObject::Create("attribute1", group->transform())->SetActive(false);
  }
  view->_uiItemAttributeFX = fx->AddComponent<UIItemAttributeFX>();
  Attach(1);
  for (engine::SceneObject* first : firsts) EXPECT_TRUE(first->activeSelf()) << first->transform()->parent()->name();
}

// With no item the comparison only blanks its lines and resets the effects;
// after an enchant it compares the item as sent with the item now.
TEST_F(EnchantPanel, TheValuesCompareTheAttachedItemOrBlankWithoutOne) {
  // Both parts are switched on first, so finding them hidden afterwards shows that
  // SetValuesBeforeEnchant did it and that they were not simply off from the start.
  panel->values.EnchantLevel_Title->sceneObject()->SetActive(true);
  panel->black_dim->sceneObject()->SetActive(true);
  panel->SetValuesBeforeEnchant();
  EXPECT_FALSE(Shown(panel->values.EnchantLevel_Title->sceneObject()));
  EXPECT_FALSE(Shown(panel->black_dim->sceneObject()));

  Attach(1);
  EXPECT_EQ(panel->values.EnchantLevel_CurVal->text(), "1");
  EXPECT_EQ(panel->values.EnchantLevel_NextVal->text(), "2");
  // The press keeps a copy of the sword as it was sent, at level 1. The comparison is then given a
  // sword at level 3, which the preview never mentioned, so the 3 can only come from the argument,
  // while the left side stays at the saved 1.
  panel->OnClickedEnchantButton();
  KVNFCopyClass::InvenItem now;
  now.CopyEx(Sword(3));
  panel->UpdateValuesAfterEnchant(now);
  EXPECT_EQ(panel->values.EnchantLevel_CurVal->text(), "1") << "the item as it was sent";
  EXPECT_EQ(panel->values.EnchantLevel_NextVal->text(), "3");
}

// The sword at level 2 takes its costs from row 3: 5000 becomes 50.0000%, the price is 100, and
// three owned stones against one needed read 3/1. Level 3 can drop, so the disabled protect button
// is hidden, yet the real one cannot be pressed with 0 protect stones, and that count is drawn in
// red.
TEST_F(EnchantPanel, AttachingAsksForTheNextLevelAndShowsItsCosts) {
  Attach(2);
  ASSERT_EQ(items.itemInfos.size(), 1u);
  EXPECT_EQ(items.itemInfos[0].req.query(0).item_id(), kSwordId);
  EXPECT_EQ(items.itemInfos[0].req.query(0).add_elv(), 1);
  EXPECT_FALSE(items.itemInfos[0].busyIndicator);
  EXPECT_EQ(EnchantContext::getDefault()->AttachedEnchantItemID1, kSwordId);
  EXPECT_EQ(panel->Stage(), UIEnchantPanel::UpgradeValueStage::VIEW);
  EXPECT_EQ(panel->successPercentText->text(), "50.0000%");
  EXPECT_NE(panel->_uiMultipleEnchantPercentItem->Line().find("comn_probability_success"), std::string::npos);
  EXPECT_EQ(panel->EnchantButton_GoldText->text(), "100");
  EXPECT_EQ(panel->values.EnchantLevel_CurVal->text(), "2");
  EXPECT_EQ(panel->values.EnchantLevel_NextVal->text(), "3");
  EXPECT_EQ(panel->enchantMaterialSlots[0]->ItemKey, kUIEnchantPanelTestStone);
  EXPECT_EQ(panel->enchantMaterialSlots[0]->_materialCountText->text(), "3/1");
  EXPECT_TRUE(panel->CanPressEnchant());
  EXPECT_FALSE(Shown(panel->ProtectButtonDisable->sceneObject())) << "level 3 can drop";
  EXPECT_FALSE(panel->ProtectButton->interactable()) << "no protect stone";
  EXPECT_NE(panel->ProtectItemCount->text().find("<color=red>"), std::string::npos);
}

// The items draw a material's icon with a button of their own that opens
// its tooltip; the count drawn over the icon must let a tap through to it.
TEST_F(EnchantPanel, ATapOnAMaterialReachesItsIconThroughTheCountOverIt) {
  engine::testing::UiTestScene::MakeEventSystem();
  engine::Canvas* canvas = engine::testing::UiTestScene::MakeCanvas("Canvas");
  panel->transform()->SetParent(canvas->transform(), false);
  Attach(2);
  UIEnchantMaterialSlot* slot = panel->enchantMaterialSlots[0].Get();
  engine::RectTransform::Of(slot->sceneObject())->SetAnchoredPosition({-400, 250});
  engine::SceneObject* icon = slot->_uiInvenItem.Get();
  ASSERT_TRUE(Shown(icon));
  icon->AddComponent<engine::Image>();
  // The counter hangs on the icon's own button, so a value of 1 means the tap passed through the
  // count label on top and arrived exactly once. The Image added above gives the icon something a
  // tap can hit.
  int clicks = 0;
  icon->AddComponent<engine::Button>()->onClick.Add([&clicks] { ++clicks; });
  frames.Step();
  engine::testing::UiTestInput input(frames);
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(icon)));
  EXPECT_EQ(clicks, 1);
}

// A material's count reads owned/needed, red while short and green once
// covered; an unknown material hides the icon and is not taken.
TEST_F(EnchantPanel, AMaterialSlotColoursItsCountByWhetherItIsCovered) {
  UIEnchantMaterialSlot* slot = panel->enchantMaterialSlots[0].Get();
  const struct {
    std::int64_t owned;
    std::int64_t needed;
    const char* text;
    bool enough;
  } cases[] = {{3, 5, "3/5", false}, {5, 5, "5/5", true}, {7, 5, "7/5", true}};
  // The cases lie below, at and above the need. With 3 of 5 the colour is pure red and
  // IsEnoughMaterial is false; 5 of 5 already counts as covered; 7 of 5 still shows the full 7, so
  // the owned count is not capped at the need.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    items.itemCounts[kUIEnchantPanelTestStone] = c.owned;
    ASSERT_TRUE(slot->SetData(kUIEnchantPanelTestStone, c.needed, nullptr));
    EXPECT_EQ(slot->_materialCountText->text(), c.text);
    EXPECT_EQ(slot->IsEnoughMaterial, c.enough);
    const engine::Color colour = slot->_materialCountText->color();
    EXPECT_EQ(colour.r, c.enough ? 0.0f : 1.0f);
    EXPECT_EQ(colour.g, c.enough ? 1.0f : 0.0f);
    EXPECT_EQ(colour.b, 0.0f);
  }
  // Key 999 has no GameItemData row, so SetData returns false, hides the icon and takes back the
  // IsEnoughMaterial left by the last case. Clear(false) then resets the key and the text and
  // hides the whole slot.
  EXPECT_FALSE(slot->SetData(999, 1, nullptr));
  EXPECT_FALSE(Shown(slot->_uiInvenItem.Get()));
  EXPECT_FALSE(slot->IsEnoughMaterial);
  slot->Clear(false);
  EXPECT_EQ(slot->ItemKey, 0);
  EXPECT_EQ(slot->_materialCountText->text(), "");
  EXPECT_FALSE(slot->sceneObject()->activeSelf());
}

// Each half is short of one thing only: first 99 gold against a price of 100 with three stones in
// hand, then exactly 100 gold with no stone. Level 0 uses row 1, whose Enchant_back1 is 0, so
// there is no drop to protect against and the disabled protect button is shown.
TEST_F(EnchantPanel, ShortGoldOrMaterialLeavesTheButtonUnpressable) {
  MirelPlayer::GoldObserver.SetValue(99);
  Attach(0);
  EXPECT_FALSE(panel->CanPressEnchant());
  EXPECT_TRUE(Shown(panel->ProtectButtonDisable->sceneObject())) << "level 1 cannot drop";
  MirelPlayer::GoldObserver.SetValue(100);
  items.itemCounts[kUIEnchantPanelTestStone] = 0;
  Attach(0);
  EXPECT_FALSE(panel->CanPressEnchant());
}

// The matching quest is second in the list, so looking only at the first accepted quest would not
// find it. Gold is 0 throughout: the event's price of 0 can be paid, the normal 100 cannot. The
// sword is attached again after the list is emptied so that the cost is worked out afresh.
TEST_F(EnchantPanel, AnAcceptedEventQuestSetsTheCostAndAFreeLevelNeedsNoGold) {
  MirelPlayer::GoldObserver.SetValue(0);
  quests.acceptedQuestIds = {"other_q", "event_q"};
  Attach(1);
  EXPECT_EQ(panel->EnchantButton_GoldText->text(), "W!popUp_btn_free");
  EXPECT_TRUE(panel->CanPressEnchant());
  quests.acceptedQuestIds.clear();
  Attach(1);
  EXPECT_EQ(panel->EnchantButton_GoldText->text(), "100");
  EXPECT_FALSE(panel->CanPressEnchant());
}

// The first press puts the panel into its waiting state, and the second is dropped because no
// answer has come yet. The request carries value 0 because protect is off; with protect on it
// carries 1.
TEST_F(EnchantPanel, TwoQuickClicksSendOneEnchant) {
  Attach(1);
  panel->OnClickedEnchantButton();
  panel->OnClickedEnchantButton();
  ASSERT_EQ(items.itemChanges.size(), 1u);
  EXPECT_EQ(items.itemChanges[0].action, 4);
  EXPECT_EQ(items.itemChanges[0].id, kSwordId);
  EXPECT_EQ(items.itemChanges[0].value, 0);
  // One busy indicator for the request: the panel's own, not the items'
  // over it.
  EXPECT_FALSE(items.itemChanges[0].busyIndicator);
  EXPECT_EQ(ui.Count("StartIndicator"), 1);
  EXPECT_TRUE(ui.indicatorShown);
  EXPECT_TRUE(panel->IsEnchantEffectPlay());
}

// The sword at level 4 aims for row 5. The warning holds the request back, so nothing is sent
// until its positive action runs. The chance of 0.05 is shown as a percentage without trailing
// zeros: 0.05 times 100 gives 5, and the text reads "lost at 5%".
TEST_F(EnchantPanel, ALevelThatCanDestroyTheItemAsksFirst) {
  Attach(4);
  AnswerInfo(4, 0.05f);
  strings.texts["popUp_enchant_confirm2"] = "lost at {0}%";
  UIPopupManager::Reset();
  panel->OnClickedEnchantButton();
  EXPECT_TRUE(items.itemChanges.empty());
  // The warning's second line is the box's own sub-contents, with the
  // destruction chance in its shortest form.
  std::vector<PopupDataContext::Ptr> boxes = UIPopupManager::Queue();
  // The box can sit in the queue or in the preload list, so both are gathered before counting.
  // Exactly one box over the two lists means that one press asks once.
  boxes.insert(boxes.end(), UIPopupManager::PreLoad().begin(), UIPopupManager::PreLoad().end());
  ASSERT_EQ(boxes.size(), 1u);
  const PopupDataContext& box = *boxes[0];
  EXPECT_EQ(box.mainContents, "W!popUp_enchant_confirm1");
  EXPECT_EQ(box.subContents, "lost at 5%");
  EXPECT_TRUE(box.Background);
  EXPECT_TRUE(box.negativeButtonEnable);
  EXPECT_EQ(box.negativeButtonColor, PopupDataContext::BUTTON_COLOR::RED);
  ASSERT_TRUE(box.onPositiveAction);
  box.onPositiveAction();
  EXPECT_EQ(items.itemChanges.size(), 1u);
  UIPopupManager::Reset();
}

TEST_F(EnchantPanel, EachPressGlowsWithACopyOfItsOwnForTwoSeconds) {
  Attach(4);
  AnswerInfo(4, 0.05f);
  engine::SceneObject* glow = panel->eff_skillsetting_skill_enchant_buttonglow.Get();
  ASSERT_NE(glow, nullptr);
  engine::Transform* parent = glow->transform()->parent();
  // A copy is recognised by sharing the template's parent and name and by being active; the
  // template itself is left out and has to stay switched off.
  const auto copies = [&] {
    int n = 0;
    for (int i = 0; i < parent->childCount(); ++i) {
      engine::SceneObject* child = parent->GetChild(i)->sceneObject();
      n += child != glow && child->name() == glow->name() && child->activeSelf();
    }
    return n;
  };
  UIPopupManager::Reset();
  panel->OnClickedEnchantButton();  // the destruction warning holds the request
  frames.StepSeconds(1.0);
  panel->OnClickedEnchantButton();
  EXPECT_EQ(copies(), 2);
  // The presses come at 0 and 1.0 seconds, and a glow lasts 2. At 2.5 the first copy has gone at
  // 2.0 and the second runs until 3.0, so one is left; at 3.5 there is none. One shared glow or
  // one shared timer would break the middle count.
  frames.StepSeconds(1.5);
  EXPECT_EQ(copies(), 1) << "the second press keeps its own glow";
  frames.StepSeconds(1.0);
  EXPECT_EQ(copies(), 0);
  EXPECT_FALSE(glow->activeSelf());
  UIPopupManager::Reset();
}

TEST_F(EnchantPanel, ASuccessBelowTheHighLevelPlaysTheResultAndReattaches) {
  Attach(1);
  panel->OnClickedEnchantButton();
  Answer(UIEnchantPanel::kUpgrade, 2);
  frames.Step(2);
  EXPECT_TRUE(Shown(panel->result_success->sceneObject()));
  EXPECT_FALSE(Shown(panel->result_fail->sceneObject()));
  EXPECT_EQ(platform.played, std::vector<std::string>{"event:/se2d/item/enchant_success"});
  EXPECT_EQ(items.itemInfos.size(), 1u) << "nothing before the hold ends";
  frames.StepSeconds(1.1);
  EXPECT_EQ(items.itemInfos.size(), 2u) << "the item at its new level is attached again";
  frames.StepSeconds(1.0);
  EXPECT_FALSE(panel->IsEnchantEffectPlay());
  EXPECT_EQ(panel->GetAttachItem()->elv(), 2);
}

// Protect is never switched on here. The value_result of 1 in the answer alone makes the panel
// show the protect text and effect; the same kFail with 0 shows the plain message for a kept
// level.
TEST_F(EnchantPanel, AProtectedFailureSaysTheProtectItemWasSpent) {
  Attach(3);
  panel->OnClickedEnchantButton();
  Answer(UIEnchantPanel::kFail, 3, 1);
  frames.Step(2);
  EXPECT_TRUE(Shown(panel->result_none->sceneObject()));
  EXPECT_EQ(panel->result_none->text(), "W!enchant_protect");
  EXPECT_TRUE(Shown(panel->eff_enchant_4_endact_item_protect_front.Get()));
}

// The answer also takes the sword out of the bag, so there is nothing to attach again. The panel
// then clears both its own copy and the item id in the shared context, which the window reads as
// nothing attached.
TEST_F(EnchantPanel, ABreakEmptiesThePanel) {
  Attach(2);
  panel->OnClickedEnchantButton();
  Answer(UIEnchantPanel::kBreak, std::nullopt);
  frames.StepSeconds(3.0);
  EXPECT_EQ(panel->GetAttachItem(), nullptr);
  EXPECT_EQ(EnchantContext::getDefault()->AttachedEnchantItemID1, 0);
  EXPECT_FALSE(panel->IsEnchantEffectPlay());
}

// The listener on EnchantResult gets the sword as it was sent, at level 3, although the bag
// already holds level 2. The panel stays busy until NotifyResultClosed; only then does it process
// the answer and attach the sword at level 2. Tests that attach at level 3 without such a listener
// expect the panel's own message instead.
TEST_F(EnchantPanel, FromTheHighLevelTheFullScreenResultShowsTheAnswer) {
  int shown = 0;
  EnchantContext::getDefault()->EnchantResult.Add([&](const ItemChangeResCopyData& result,
                                                      const KVNFCopyClass::InvenItem& item) {
    ++shown;
    EXPECT_EQ(result.result, UIEnchantPanel::kDowngrade);
    EXPECT_EQ(item.elv(), 3);
  });
  // The result screen closes.
  const auto close = [] { EnchantContext::NotifyResultClosed(); };
  Attach(3);
  panel->OnClickedEnchantButton();
  Answer(UIEnchantPanel::kDowngrade, 2);
  frames.StepSeconds(2.0);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(panel->IsEnchantEffectPlay());
  close();
  EXPECT_FALSE(panel->IsEnchantEffectPlay());
  EXPECT_EQ(panel->GetAttachItem()->elv(), 2);
}

// The result 7 is none of the panel's codes 0, 2, 3 and 10, so it counts as a refusal. The wait
// ends and the sword stays attached at its old level.
TEST_F(EnchantPanel, ARefusedEnchantEndsTheWaitWithoutAMessage) {
  Attach(1);
  panel->OnClickedEnchantButton();
  Answer(7, 1);
  frames.StepSeconds(2.0);
  EXPECT_FALSE(panel->IsEnchantEffectPlay());
  EXPECT_EQ(panel->GetAttachItem()->elv(), 1);
}

// A lost answer ends the wait after 30 seconds, so the panel takes the next
// enchant again.
TEST_F(EnchantPanel, ALostAnswerEndsTheWait) {
  Attach(1);
  panel->OnClickedEnchantButton();
  // The wait is checked on both sides of kAnswerTimeout: at 29 seconds the panel is still busy, at
  // 30.5 it has given up. The sword stays attached, so the next press can send a second request at
  // once.
  frames.StepSeconds(29.0);
  EXPECT_TRUE(panel->IsEnchantEffectPlay());
  frames.StepSeconds(1.5);
  EXPECT_FALSE(panel->IsEnchantEffectPlay());
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(System_error)"));
  panel->OnClickedEnchantButton();
  EXPECT_EQ(items.itemChanges.size(), 2u);
}

// An enchant that could not be sent does not leave the panel waiting.
TEST_F(EnchantPanel, AnEnchantThatCannotBeSentEndsAtOnce) {
  Attach(1);
  // Without the query manager the enchant cannot go out, so no answer will ever end the wait. The
  // panel has to undo the busy state and the indicator within the press itself; otherwise the
  // second press would be dropped.
  items.hasItemQueryManager = false;
  panel->OnClickedEnchantButton();
  EXPECT_FALSE(panel->IsEnchantEffectPlay());
  EXPECT_FALSE(ui.indicatorShown);
  items.hasItemQueryManager = true;
  panel->OnClickedEnchantButton();
  EXPECT_EQ(items.itemChanges.size(), 1u);
}

// An answer that names an item the character does not hold is refused.
TEST_F(EnchantPanel, ASuccessForAnItemNotHeldEmptiesThePanel) {
  Attach(1);
  panel->OnClickedEnchantButton();
  // The answer reports a success, but the bag no longer holds the sword. Attaching again from the
  // bag finds nothing, so the panel empties itself just as it does after a break.
  Answer(UIEnchantPanel::kUpgrade, std::nullopt);
  frames.StepSeconds(3.0);
  EXPECT_EQ(panel->GetAttachItem(), nullptr);
  EXPECT_FALSE(panel->IsEnchantEffectPlay());
}

TEST_F(EnchantPanel, TheCutSceneDimsTheScreenUpToItsLimitAndCanBeSkipped) {
  settings.isSkipEnchantCutscene = false;
  Attach(1);
  panel->OnClickedEnchantButton();
  Answer(UIEnchantPanel::kUpgrade, 2);
  EXPECT_TRUE(Shown(panel->skipButton->sceneObject()));
  EXPECT_EQ(panel->skipText->text(), "W!create_sysmsg_26");
  // The highest alpha over 20 frames is kept instead of the last one, so the check does not depend
  // on the frame at which the limit is reached. The limit has to be reached and not passed: both
  // 0.75 and 0.8 would fail.
  float highest = 0.0f;
  for (int i = 0; i < 20; ++i) {
    frames.Step();
    if (Shown(panel->black_dim->sceneObject())) highest = std::max(highest, panel->black_dim->color().a);
  }
  EXPECT_FLOAT_EQ(highest, 0.764f);
  EXPECT_FALSE(Shown(panel->WaitTouchText->sceneObject())) << "the touch prompt is never shown";
  EXPECT_EQ(panel->WaitTouchText->text(), "W!create_sysmsg_16");
  // Skipping hides the button and goes on to the result, whose one-second hold still applies. That
  // is why the second info request is expected 1.2 seconds later.
  panel->OnClickedSkip();
  EXPECT_FALSE(Shown(panel->skipButton->sceneObject()));
  frames.StepSeconds(1.2);
  EXPECT_EQ(items.itemInfos.size(), 2u);
  frames.StepSeconds(1.0);
  EXPECT_FALSE(panel->IsEnchantEffectPlay());
}

// Each failing result shows its own effect, message part, label and sound.
TEST_F(EnchantPanel, EachResultShowsItsEffectMessageAndSound) {
  struct Case {
    const char* name;
    int result;
    std::optional<int> elvAfter;
    // A pointer to member lets the table name the label that should be lit; it is resolved against
    // the current panel when the case runs.
    engine::Ref<engine::RichTextLabel> UIEnchantPanel::*message;
    const char* label;
    const char* sound;
  };
  using P = UIEnchantPanel;
  const Case cases[] = {
      {"level dropped", P::kDowngrade, 2, &P::result_fail, "W!enchant_fail_title",
       "event:/se2d/item/enchant_fail"},
      {"level kept", P::kFail, 3, &P::result_none, "W!enchant_stay", "event:/se2d/item/enchant_keep"},
      {"destroyed", P::kBreak, std::nullopt, &P::result_break, "W!enchantUI_enchantDestroyed_title",
       "event:/se2d/item/enchant_fail"},
  };
  // This list runs parallel to `cases` by index: dropped, kept, destroyed. A new case needs its
  // effect at the same position here.
  const engine::Ref<engine::SceneObject> effects[] = {panel->eff_enchant_4_endact_item_faildown,
                                                       panel->eff_enchant_4_endact_item_failnone,
                                                       panel->eff_itemMake_4_Fail};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    // The recorder keeps adding to `played`, so it is emptied before each round to let the check
    // compare the whole list with one sound. Attach puts the sword back into the bag, and Clear at
    // the end of the round leaves the panel empty for the next case.
    platform.played.clear();
    Attach(3);
    panel->OnClickedEnchantButton();
    Answer(c.result, c.elvAfter);
    frames.Step(2);
    EXPECT_TRUE(Shown(effects[i].Get()));
    EXPECT_EQ(effects[i]->transform()->parent(), panel->enchantItemSlot_Pos->transform()) << "on the slot frame";
    // All four labels are checked against the expected one, so a message left on from an earlier
    // round fails as well as one that does not appear.
    for (engine::RichTextLabel* part : {panel->result_success.Get(), panel->result_fail.Get(), panel->result_none.Get(),
                                        panel->result_break.Get()}) {
      EXPECT_EQ(Shown(part->sceneObject()), part == (panel->*c.message).Get()) << part->sceneObject()->name();
    }
    EXPECT_EQ((panel->*c.message)->text(), c.label);
    EXPECT_EQ(platform.played, std::vector<std::string>{c.sound});
    EXPECT_FALSE(Shown(panel->eff_enchant_4_endact_item_protect_front.Get()));
    frames.StepSeconds(3.0);
    EXPECT_FALSE(panel->IsEnchantEffectPlay());
    panel->Clear();
  }
}

// A success that gave the item a new sub option shows the values after the
// enchant and holds the result two seconds instead of one.
TEST_F(EnchantPanel, ASuccessWithANewSubOptionHoldsTwoSecondsOnTheAfterValues) {
  Attach(1);
  panel->OnClickedEnchantButton();
  KVNF::InvenItem after = Sword(2);
  KVNF::TextItem* option = after.add_property();
  option->set_id(2);
  option->set_string_id(301);
  option->set_fvalue(4.0f);
  // The bag and the answer are filled by hand because the Answer helper stores a plain sword,
  // which would lose the added option. The option is only on the sword after the enchant, so its
  // line gets the new mark and its previous value reads "-".
  items.items[{2, kSwordId}] = std::make_shared<KVNF::InvenItem>(after);
  KVNF::sc_management_item_change_res res;
  res.set_id(kSwordId);
  res.set_action(4);
  res.set_result(UIEnchantPanel::kUpgrade);
  items.itemChanges.back().onAnswer(res);
  frames.Step(2);
  ASSERT_FALSE(panel->values.subAbils.empty());
  EXPECT_TRUE(Shown(panel->values.subAbils[0]->_objNewMark.Get())) << "the after-values show the new option";
  EXPECT_EQ(panel->values.subAbils[0]->_textPreviousValue->text(), "-");
  // After 1.3 seconds a one-second hold would already have sent the second info request, so a
  // count of 1 proves the longer hold. At 2.3 seconds the two seconds are over and the sword has
  // been attached again.
  frames.StepSeconds(1.3);
  EXPECT_EQ(items.itemInfos.size(), 1u) << "still holding";
  frames.StepSeconds(1.0);
  EXPECT_EQ(items.itemInfos.size(), 2u) << "processed after two seconds";
}

// Skipped while the materials dissolve: every used slot stays empty and the
// slot frame, the item icon and the slots' icon roots are back in place.
TEST_F(EnchantPanel, SkippingMidCutScenePutsEveryPartBack) {
  settings.isSkipEnchantCutscene = false;
  Attach(1);
  engine::Transform* slot = panel->acEnchantItemSlot->transform();
  UIEnchantMaterialSlot* material = panel->enchantMaterialSlots[0].Get();
  ASSERT_TRUE(Shown(material->_uiInvenItem.Get()));
  panel->OnClickedEnchantButton();
  Answer(UIEnchantPanel::kUpgrade, 2);
  // The progress sound marks the moment when the materials start to dissolve. The loop stops after
  // 120 frames, so a sound that never plays fails the next line and does not hang the test.
  for (int i = 0; i < 120 && !platform.Played("event:/se2d/item/enchant_progress"); ++i) frames.Step();
  ASSERT_TRUE(platform.Played("event:/se2d/item/enchant_progress"));
  EXPECT_EQ(panel->acEnchantItemSlot_invenItem->transform()->parent(), panel->enchant_animate->transform());
  frames.StepSeconds(0.3);
  EXPECT_FALSE(Shown(material->_uiInvenItem.Get())) << "the materials dissolved";
  // In the middle of the cut-scene the icon hangs under enchant_animate, so skipping has to move
  // the parts back as well as stop the sequence. The material icon stays hidden, since the enchant
  // has used it up.
  panel->OnClickedSkip();
  EXPECT_EQ(panel->acEnchantItemSlot_invenItem->transform()->parent(), slot);
  EXPECT_EQ(panel->enchantItemSlot_Pos->transform()->parent(), slot);
  EXPECT_EQ(material->_root->transform()->parent(), material->transform());
  EXPECT_FALSE(Shown(material->_uiInvenItem.Get()));
  for (const auto& effect : panel->eff_enchant_1_material_changes) {
    EXPECT_FALSE(Shown(effect.Get()));
    EXPECT_EQ(effect->transform()->parent(), panel->enchant_animate->transform());
  }
}

// The cut-scene holds the top bar's back and exit buttons until the result
// has faded out; without the cut-scene the bar stays usable throughout.
TEST_F(EnchantPanel, TheCutSceneHoldsTheTopBarUntilTheResultHasFaded) {
  UIContentsTopbar* bar = UIContentsTopbar::CreateOrGetDefault();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->backBtn && bar->exitBtn);
  for (bool cutScene : {true, false}) {
    SCOPED_TRACE(cutScene ? "cut-scene" : "no cut-scene");
    settings.isSkipEnchantCutscene = !cutScene;
    Attach(1);
    panel->OnClickedEnchantButton();
    Answer(UIEnchantPanel::kUpgrade, 2);
    // Half a second lies within the sequence in both rounds: inside the cut-scene in the first,
    // inside the one-second result hold in the second. The second round thus shows that the result
    // alone does not lock the bar.
    frames.StepSeconds(0.5);
    EXPECT_EQ(bar->backBtn->interactable(), !cutScene);
    EXPECT_EQ(bar->exitBtn->interactable(), !cutScene);
    EXPECT_EQ(Shown(panel->black_dim->sceneObject()), cutScene) << "the dimming shows only with the cut-scene";
    for (int i = 0; i < 300 && panel->IsEnchantEffectPlay(); ++i) frames.Step();
    ASSERT_FALSE(panel->IsEnchantEffectPlay());
    EXPECT_TRUE(bar->backBtn->interactable());
    EXPECT_TRUE(bar->exitBtn->interactable());
    panel->Clear();
  }
}

// A panel hidden in the middle of its cut-scene gives the top bar back.
TEST_F(EnchantPanel, HidingThePanelMidCutSceneGivesTheTopBarBack) {
  UIContentsTopbar* bar = UIContentsTopbar::CreateOrGetDefault();
  ASSERT_NE(bar, nullptr);
  settings.isSkipEnchantCutscene = false;
  Attach(1);
  panel->OnClickedEnchantButton();
  Answer(UIEnchantPanel::kUpgrade, 2);
  frames.StepSeconds(0.5);
  ASSERT_FALSE(bar->backBtn->interactable());
  // Hiding cuts the sequence off before it reaches the end where it would free the bar, so the
  // panel has to free it while being hidden. No frame is stepped before the checks, so that has to
  // happen within this call.
  panel->sceneObject()->SetActive(false);
  EXPECT_TRUE(bar->backBtn->interactable());
  EXPECT_TRUE(bar->exitBtn->interactable());
  EXPECT_FALSE(panel->IsEnchantEffectPlay());
}

// The stored 1 means "do not ask again": two presses switch protect on and off without a box. With
// 0 the press opens a popup a frame later, and only its last button switches protect on. The
// request sent afterwards carries value 1.
TEST_F(EnchantPanel, WithTheConfirmationSwitchedOffProtectTogglesAtOnce) {
  engine::Prefs::Instance().SetInt("protect_confirm_popup_view_enable", 1);
  Attach(3);
  panel->OnClickedProtectButton();
  EXPECT_TRUE(panel->IsProtect());
  panel->OnClickedProtectButton();
  EXPECT_FALSE(panel->IsProtect());
  EXPECT_TRUE(ui.boxes.empty());
  engine::Prefs::Instance().SetInt("protect_confirm_popup_view_enable", 0);
  panel->OnClickedProtectButton();
  frames.Step();
  ASSERT_TRUE(UIPopupWindow::IsOpened());
  UIPopupWindow::Get()->Buttons().back()->_button->onClick.Invoke();
  EXPECT_TRUE(panel->IsProtect());
  panel->OnClickedEnchantButton();
  EXPECT_EQ(items.itemChanges.back().value, 1);
}

// The protect popup asks with a "do not ask again" toggle: switched on it
// is kept at once and the next press toggles without asking; Cancel turns
// the option off.
TEST_F(EnchantPanel, TheProtectPopupsToggleStopsTheNextQuestion) {
  engine::Prefs::Instance().SetInt("protect_confirm_popup_view_enable", 0);
  Attach(3);
  // Protect is switched on beforehand so that Cancel, the first button, has something to turn off.
  // Cancel leaves the stored setting at 0, so the question would be asked again.
  panel->SetProtect(true);
  panel->OnClickedProtectButton();
  frames.Step();
  ASSERT_TRUE(UIPopupWindow::IsOpened());
  UIPopupWindow* popup = UIPopupWindow::Get();
  UIViewToggle* toggle = nullptr;
  for (const auto& section : popup->Contents())
    if (auto* view = dynamic_cast<UIViewToggle*>(section.Get())) toggle = view;
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(toggle->_label->text(), "W!comn_no_recheck");
  popup->Buttons().front()->_button->onClick.Invoke();
  EXPECT_FALSE(panel->IsProtect()) << "Cancel turns the option off";
  EXPECT_EQ(engine::Prefs::Instance().GetInt("protect_confirm_popup_view_enable", 0), 0);
  UIEnchantPanel::OnToggleProtectRecheck(false);
  EXPECT_EQ(engine::Prefs::Instance().GetInt("protect_confirm_popup_view_enable", 0), 0);
  UIEnchantPanel::OnToggleProtectRecheck(true);
  EXPECT_EQ(engine::Prefs::Instance().GetInt("protect_confirm_popup_view_enable", 0), 1);
  panel->OnClickedProtectButton();
  EXPECT_TRUE(panel->IsProtect());
  // Prefs is a single shared instance, so the setting goes back to 0 here to keep the question
  // switched on for later tests.
  engine::Prefs::Instance().SetInt("protect_confirm_popup_view_enable", 0);
}

}  // namespace
