/*
 * Opens a skill HUD panel, drives it with taps, stepped frames and direct calls, and checks what
 * its slots, buttons, clock and mode flags then show. The fixture opens a panel before the body of
 * each test and puts recording fakes behind the combat and collections faces. Selections are
 * counted through the cool-time message, since a slot that is still cooling answers a selection
 * with one. Asset requests wait in a pending list until a test answers them, so the state between
 * request and answer can be checked too. Effects, slides and timers are checked by stepping frames
 * up to or past their length.
 */
#include "combat/ui/hud/UISkillHUDPanel.h"

#include "combat/ui/hud/UISkillHUDDownloadGauge.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "combat/MirelCombat.h"
#include "combat/skill/GameSkillSlot.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "combat/skill/MirelSkillSlotManager.h"
#include "core/playfx/MirelIconCache.h"
#include "combat/ui/hud/UIReviveSlot.h"
#include "combat/ui/hud/UISkillSlotEffect.h"
#include "combat/ui/hud/UITargetBtnHUD.h"
#include "combat/ui/hud/UIWeaponSkillSlotIcon.h"
#include "combat/ui/hud/testing/SkillHudTestBed.h"
#include "combat/ui/skillsetting/UISkillSetEquipSlot.h"
#include "combat/ui/skillsetting/UISkillSettingPanel.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/assets/TextAsset.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingCollections.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIViewState.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/skill.pb.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "services/testing/RecordingCombat.h"
#include "services/SceneLifecycle.h"

namespace {

using namespace skillhud_test;

// Holds the opened panel for the test bodies. Icon() reads through the panel pointer, so a test
// that closes and reopens the HUD has to store the new pointer here before it uses the helpers
// again.
class UISkillHUDPanelTest : public SkillHudTest {
 protected:
  // Dungeon 7 is a boss room, 8 an ordinary dungeon.
  void AddTables(tablebuilder::FixtureTables& t) override {
    // The two dungeon rows serve the clock label test, which also asks for dungeon 99, a key that
    // has no row here. The item row serves the weapon refresh test: item 7001 leads to the icon
    // name it_bow.
    t.Add("GameInstantTableData", R"([{"Index": 7, "DungeonType": 3}, {"Index": 8, "DungeonType": 1}])")
        .Add("GameItemData", R"([{"Key": 7001, "itemtype": "bow", "itemTypeIcon": "it_bow"}])");
  }
  // The base fixture is set up before the panel opens. The ASSERT is fatal inside SetUp, so
  // GoogleTest skips the test body rather than running it on a null panel.
  void SetUp() override {
    SkillHudTest::SetUp();
    panel = Open();
    ASSERT_NE(panel, nullptr);
  }
  // Slots count from 1. Outside 1 to 4 the panel returns null, so a caller that dereferences the
  // result at once must stay in that range.
  UISkillSlotIcon* Icon(int n) const { return panel->GetCurrentUISkillSlotIcon(n); }
  // A null component counts as not shown, so EXPECT_FALSE(Shown(x)) also passes when x does not
  // exist. Where that matters, pair it with a check that expects the object to be shown.
  static bool Shown(const engine::Component* c) { return c && c->sceneObject()->activeSelf(); }
  static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }
  engine::Vector2 Corner(const engine::Component* c, float dx, float dy) const {
    const auto corners = engine::RectTransform::Of(c)->GetWorldCorners();
    return {corners[0].x + dx, corners[0].y + dy};
  }

  RecordingCombat combat;
  // Declared after the fake it points to. Members are destroyed in reverse order, so the face lets
  // go of the fake before the fake is gone; the collections pair below relies on the same order.
  ScopedFace<CombatFace> combatFace{&combat};
  // The skill screen asks for its skills through the growth requests.
  RecordingCollections collections;
  ScopedFace<CollectionsFace> collectionsFace{&collections};
  UISkillHUDPanel* panel = nullptr;
};

TEST_F(UISkillHUDPanelTest, OpensOnTheHudLayerAsTheOneTheOthersReach) {
  EXPECT_EQ(UISkillHUDPanel::Get(), panel);
  EXPECT_TRUE(UISkillHUDPanel::IsOpened());
  // The manager hands out the HUD as an ISkillSlotHud. The cast converts the panel to that base,
  // so the two pointers are compared as the same type.
  EXPECT_EQ(slots->OpenHud(), static_cast<ISkillSlotHud*>(panel));
  ASSERT_EQ(panel->_uiSkillSlotIconArray.size(), 4u);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(Icon(n)->context().SkillKey, -1) << n;
  EXPECT_EQ(panel->GetCurrentUISkillSlotIcon(0), nullptr);
  EXPECT_EQ(panel->GetCurrentUISkillSlotIcon(5), nullptr);
  // Index 0 is no slot, and the key lookup answers it with -1, the same value an empty slot
  // carries, so callers need no separate range check.
  EXPECT_EQ(panel->GetSkillKeyAtSlotIndex(0), -1);
  // The open levels come from the slot content rows, level n for slot n.
  EXPECT_EQ(Icon(2)->lockLevelText->text(), "lv.10");
  EXPECT_EQ(Icon(4)->lockLevelText->text(), "lv.30");
}

TEST_F(UISkillHUDPanelTest, ATapOnASlotUsesItsSkillThroughTheSkillSlotManager) {
  const auto slot = Place(panel, kSlash, 1);
  EXPECT_EQ(panel->GetSkillKeyAtSlotIndex(1), kSlash);
  EXPECT_EQ(Icon(1)->context().SkillSlotIndex, 1);
  // A cooling slot: the manager answers the tap with the cool-time message.
  slot->state = 2;
  // With 500 of 1000 left the slot is still cooling, so the selection ends in a message rather
  // than a skill use. The message count therefore shows whether a tap got through to the manager.
  slot->duration = 500.0f;
  slot->coolTime = 1000.0f;
  input.Tap(ScreenPoint(Icon(1)));
  EXPECT_EQ(CoolTimeMessages(), 1);
  EXPECT_FLOAT_EQ(Icon(1)->context()._clickTime, 0.0f) << "a tap selects with click time 0";
  // A tap on an empty slot selects nothing.
  input.Tap(ScreenPoint(Icon(3)));
  EXPECT_EQ(CoolTimeMessages(), 1);
  // Outside the play mode the icons select nothing.
  core_.gameMode = MirelGameMode::Main;
  input.Tap(ScreenPoint(Icon(1)));
  EXPECT_EQ(CoolTimeMessages(), 1);
}

// The selection fires while the finger is still down, as soon as the limit is passed. The release
// must then be swallowed, or one long press would select twice and the count would reach 2.
TEST_F(UISkillHUDPanelTest, ALongPressSelectsOnceWithClickTimeOneAndTheReleaseSelectsNothingMore) {
  const auto slot = Place(panel, kSlash, 1);
  // A remaining duration is enough here to draw the cool-time message; state and coolTime keep
  // what Place gave them.
  slot->duration = 500.0f;
  ASSERT_FLOAT_EQ(Icon(1)->LongPressSeconds(), 0.5f);
  input.Press(ScreenPoint(Icon(1)));
  frames.Step();
  // The press is held for 0.4 s and then for 0.6 s in total, one step on each side of the 0.5 s
  // limit.
  frames.StepSeconds(0.4);
  EXPECT_EQ(CoolTimeMessages(), 0) << "still below the limit";
  frames.StepSeconds(0.2);
  EXPECT_EQ(CoolTimeMessages(), 1);
  EXPECT_FLOAT_EQ(Icon(1)->context()._clickTime, 1.0f);
  input.Release();
  frames.Step();
  EXPECT_EQ(CoolTimeMessages(), 1);
  // A short press after it is a tap again.
  input.Tap(ScreenPoint(Icon(1)));
  EXPECT_EQ(CoolTimeMessages(), 2);
}

// Three selections must come to nothing: one with a false value, one with key 4242 that no slot
// holds, and one by index on the empty slot 2. The single message comes from SetSkillSelected(1),
// which proves that the counter works.
TEST_F(UISkillHUDPanelTest, ASelectionOfAnUnknownSkillOrAFalseValueUsesNothing) {
  Place(panel, kSlash, 1)->duration = 500.0f;
  panel->OnSkillSelected(false, kSlash, {});
  panel->OnSkillSelected(true, 4242, {});
  EXPECT_EQ(CoolTimeMessages(), 0);
  panel->SetSkillSelected(1);
  EXPECT_EQ(CoolTimeMessages(), 1);
  panel->SetSkillSelected(2);
  EXPECT_EQ(CoolTimeMessages(), 1);
}

TEST_F(UISkillHUDPanelTest, TheCombatFaceHandsAFeatureIconsSelectionToTheOpenPanel) {
  Place(panel, kSlash, 1)->duration = 500.0f;
  // This face is called directly and is not installed as the current one. It is given no panel, so
  // it has to find the open one itself.
  MirelCombat face;
  face.OnSkillSelected(false, kSlash, {});
  EXPECT_EQ(CoolTimeMessages(), 0);
  face.OnSkillSelected(true, kSlash, {});
  EXPECT_EQ(CoolTimeMessages(), 1);
}

TEST_F(UISkillHUDPanelTest, TheTouchAreaTestsEachSlotsHitRectangle) {
  const engine::Vector2 inside = ScreenPoint(Icon(2));
  EXPECT_TRUE(panel->CheckSkillSlotTouchArea(inside));
  // Between two slots: in the slot area, on no slot.
  const auto a = engine::RectTransform::Of(Icon(1))->GetWorldCorners();
  // Corner 2 is the upper right one, so this point lies 5 units to the right of slot 1 at the
  // height of slot 2's centre. It misses both slots sideways, not above or below.
  const engine::Vector2 gap{a[2].x + 5.0f, inside.y};
  EXPECT_FALSE(panel->CheckSkillSlotTouchArea(gap));
  // Far away: outside the slot area.
  EXPECT_FALSE(panel->CheckSkillSlotTouchArea({1.0f, 1.0f}));
  // The weapon slot counts.
  const engine::Vector2 weapon = ScreenPoint(panel->GetUIWeaponSkillSlotIcon());
  EXPECT_TRUE(panel->CheckSkillSlotTouchArea(weapon));
  // Without the HUD canvas nothing does.
  UIManager::_HUDCanvas = nullptr;
  // The point is the one that hit slot 2 at the start of the test, so the missing canvas alone
  // accounts for the changed answer.
  EXPECT_FALSE(panel->CheckSkillSlotTouchArea(inside));
}

// The paddings run left, bottom, right, top. A left inset of -5 accepts a point 3 outside slot 1
// and refuses one 7 outside. A right inset of 20 refuses a point 15 inside slot 2's right edge and
// accepts one 25 inside.
TEST_F(UISkillHUDPanelTest, ANegativeInsetWidensTheSlotAndAPositiveOneNarrowsIt) {
  UISkillHUDPanel::CloseAll(true);
  frames.Step();
  // No frame may be stepped between this opening and the padding calls below. The first step
  // starts the panel, and a padding set after that would come too late to be read.
  panel = UISkillHUDPanel::OpenAndGet();
  ASSERT_NE(panel, nullptr);
  // Before the first start: the insets are read there.
  Icon(1)->sceneObject()->GetComponent<engine::Image>()->SetRaycastPadding({-5, 0, 0, 0});
  Icon(2)->sceneObject()->GetComponent<engine::Image>()->SetRaycastPadding({0, 0, 20, 0});
  frames.Step();
  const auto one = engine::RectTransform::Of(Icon(1))->GetWorldCorners();
  const auto two = engine::RectTransform::Of(Icon(2))->GetWorldCorners();
  // Probing at half height keeps the top and bottom edges out of the result, so only the left and
  // right insets decide it.
  const float y = (one[0].y + one[2].y) * 0.5f;
  EXPECT_TRUE(panel->CheckSkillSlotTouchArea({one[0].x - 3.0f, y})) << "the widened margin of slot 1";
  EXPECT_FALSE(panel->CheckSkillSlotTouchArea({one[0].x - 7.0f, y}));
  EXPECT_TRUE(panel->CheckSkillSlotTouchArea({two[2].x - 25.0f, y}));
  EXPECT_FALSE(panel->CheckSkillSlotTouchArea({two[2].x - 15.0f, y})) << "the narrowed edge of slot 2";
  // The canvas scale multiplies the inset.
  canvas->SetScaleFactor(2.0f);
  frames.Step();
  const auto scaled = engine::RectTransform::Of(Icon(1))->GetWorldCorners();
  const float scaledY = (scaled[0].y + scaled[2].y) * 0.5f;
  // At scale 2 the inset of 5 becomes 10. A point 7 outside, refused at scale 1, is now accepted,
  // and one 11 outside is still refused.
  EXPECT_TRUE(panel->CheckSkillSlotTouchArea({scaled[0].x - 7.0f, scaledY}));
  EXPECT_FALSE(panel->CheckSkillSlotTouchArea({scaled[0].x - 11.0f, scaledY}));
}

TEST_F(UISkillHUDPanelTest, SlotsOpenWithTheirContentOnceAndLockWhileItIsClosed) {
  // Content 20 opens slot 1 and content 21 opens slot 2; the fake's list is the source of what
  // counts as open.
  tutorials.openContents = {20};
  panel->SkillSlotOpenCheck(1, true);
  EXPECT_TRUE(Icon(1)->context().IsSlotOpend);
  EXPECT_FALSE(Icon(2)->context().IsSlotOpend);
  EXPECT_TRUE(Shown(Icon(1)->SlotEffect()->eff_ui_unlockskillslot)) << "the opening effect";
  frames.StepSeconds(8.1);
  EXPECT_FALSE(Shown(Icon(1)->SlotEffect()->eff_ui_unlockskillslot));
  // The check remembers which slots it has opened. Calling it again with the same contents finds
  // nothing new, so the effect that has just run out stays off.
  panel->SkillSlotOpenCheck(1, true);
  EXPECT_FALSE(Shown(Icon(1)->SlotEffect()->eff_ui_unlockskillslot)) << "an open slot does not replay it";
  // The lock labels follow the content checker, also on its change event.
  panel->SetSkillSlotLockState();
  EXPECT_FALSE(Shown(Icon(1)->lockSlot));
  EXPECT_TRUE(Shown(Icon(2)->lockSlot));
  // IsOpend goes with the lock label and is set by the lock state call, while IsSlotOpend above is
  // set by the open check. They are two separate flags, and one may change without the other.
  EXPECT_FALSE(Icon(2)->context().IsOpend);
  tutorials.openContents = {20, 21};
  ASSERT_TRUE(tutorials.contentMapChange);
  // The callback is moved out before it runs because the panel registers a new one during the
  // call. Running it in place would overwrite the function while it executes, and the last check
  // could not tell a new registration from the old one.
  auto change = std::move(tutorials.contentMapChange);
  change();
  EXPECT_FALSE(Shown(Icon(2)->lockSlot));
  EXPECT_TRUE(Icon(2)->context().IsOpend);
  EXPECT_TRUE(tutorials.contentMapChange) << "the panel listens for the next change";
}

TEST_F(UISkillHUDPanelTest, ATapOnAnEmptyOpenSlotOpensTheSkillScreen) {
  ASSERT_NE(UIContentsTopbar::CreateOrGetDefault(canvas->transform()), nullptr);
  UISkillSettingPanel::CreateOrGetDefault(canvas->transform());
  tutorials.openContents = {20};
  // Both slots are empty, and content 20 opens only the first, so the lock state is the one
  // difference between the two taps. It has to be applied before the taps.
  panel->SetSkillSlotLockState();
  // A locked empty slot leads nowhere.
  input.Tap(ScreenPoint(Icon(2)));
  frames.Step(3);
  EXPECT_FALSE(UIContentsTopbar::IsShow<UISkillSettingPanel>());
  input.Tap(ScreenPoint(Icon(1)));
  frames.Step(3);
  EXPECT_TRUE(UIContentsTopbar::IsShow<UISkillSettingPanel>());
  EXPECT_TRUE(UISkillSettingPanel::GetDefault()->IsShow());
  // One request after both taps shows that the locked slot sent nothing and that opening the
  // screen asks for the list once.
  EXPECT_EQ(collections.Count("SendSkillListReq(1,false)"), 1);
}

TEST_F(UISkillHUDPanelTest, ASlotOpeningWithItsMessageRedrawsTheOpenSkillScreensSlots) {
  ASSERT_NE(UIContentsTopbar::CreateOrGetDefault(canvas->transform()), nullptr);
  UISkillSettingPanel* screen = UISkillSettingPanel::CreateOrGetDefault(canvas->transform());
  UISkillSettingPanel::Open();
  // The screen gets a few frames to finish opening before the mark is set, so that a redraw from
  // its own opening does not wipe the mark and look like the slot's redraw.
  frames.Step(3);
  // A mark on the screen's slot area that only its redraw replaces.
  engine::RichTextLabel* weaponName = screen->EquipSlot()->weaponNameText.Get();
  weaponName->SetText("stale");
  tutorials.openContents = {20};
  panel->SkillSlotOpenCheck(1, false);  // opened without its message: the screen is left alone
  EXPECT_EQ(weaponName->text(), "stale");
  // The call without the message has already counted slot 1 as opened, so asking again with the
  // message changes nothing. Content 21 below supplies a slot that is new, and only then does the
  // redraw come.
  panel->SkillSlotOpenCheck(1, true);  // nothing newly opened
  EXPECT_EQ(weaponName->text(), "stale");
  tutorials.openContents = {20, 21};
  panel->SkillSlotOpenCheck(1, true);
  EXPECT_NE(weaponName->text(), "stale");
}

TEST_F(UISkillHUDPanelTest, ALockedSlotGreysItsThumbnailUntilItOpens) {
  Place(panel, kSlash, 1);
  Icon(1)->SetLockLabel(true);
  bool requested = false;
  // The list is searched rather than counted, since the thumbnail request from Place is still
  // waiting in it.
  for (auto& r : assets.pending) requested |= r.path == UISkillSlotIcon::kGrayscaleMaterial;
  EXPECT_TRUE(requested);
  engine::TextAsset material("gui/uigrayscale.mat", "");
  assets.assets[UISkillSlotIcon::kGrayscaleMaterial] = &material;
  // Only the grey material is answered, by hand. The thumbnail request stays pending and cannot
  // affect the checks on the image's material.
  for (auto& r : assets.pending) {
    if (r.onAsset && r.path == UISkillSlotIcon::kGrayscaleMaterial) r.onAsset(&material);
  }
  // Calling onAsset by hand does not take a request off the list. Without this removal the second
  // round below would call the first callback again and upset the release count.
  std::erase_if(assets.pending, [](const auto& r) { return r.path == UISkillSlotIcon::kGrayscaleMaterial; });
  EXPECT_TRUE(Icon(1)->IsGrayscale());
  EXPECT_NE(Icon(1)->skilThumnailImg->material(), nullptr);
  // Counts how often the grey material was released. Each load needs exactly one release: the
  // count is 0 while the slot is grey, 1 after it opens, and 2 once the late answer has been
  // handed back.
  const auto greyReleases = [this] {
    return std::count(assets.released.begin(), assets.released.end(), UISkillSlotIcon::kGrayscaleMaterial);
  };
  EXPECT_EQ(greyReleases(), 0);
  Icon(1)->SetLockLabel(false);
  EXPECT_FALSE(Icon(1)->IsGrayscale());
  EXPECT_EQ(Icon(1)->skilThumnailImg->material(), nullptr);
  EXPECT_EQ(greyReleases(), 1) << "the grey material goes back";
  // An answer that lands after the slot opened is handed back at once.
  Icon(1)->SetLockLabel(true);
  // Unlocking while the request is still pending leaves no material to release yet. The release
  // has to come from the answer itself, which finds the slot open.
  Icon(1)->SetLockLabel(false);
  for (auto& r : assets.pending) {
    if (r.onAsset && r.path == UISkillSlotIcon::kGrayscaleMaterial) r.onAsset(&material);
  }
  std::erase_if(assets.pending, [](const auto& r) { return r.path == UISkillSlotIcon::kGrayscaleMaterial; });
  EXPECT_FALSE(Icon(1)->IsGrayscale());
  EXPECT_EQ(greyReleases(), 2);
}

TEST_F(UISkillHUDPanelTest, SetDataLoadsTheThumbnailOnceForTheSameKey) {
  Place(panel, kSlash, 1);
  // Exactly one request after Place, for the thumbnail. The later checks on an empty list depend
  // on nothing else waiting in it.
  ASSERT_EQ(assets.pending.size(), 1u);
  EXPECT_EQ(assets.pending.front().path, "Skill/slash.png");
  assets.CompleteAll();
  EXPECT_TRUE(Icon(1)->skilThumnailImg->enabled());
  EXPECT_EQ(Icon(1)->lockLevelText->text(), "Lv.5") << "the skill's required level";
  // The key has not changed, so the icon keeps its sprite: no request goes out and the image stays
  // enabled. Hiding it here would make the icon flicker on each refresh.
  Icon(1)->SetData(kSlash);
  EXPECT_TRUE(assets.pending.empty());
  EXPECT_TRUE(Icon(1)->skilThumnailImg->enabled());
  Icon(1)->SetData(kThrust);
  ASSERT_EQ(assets.pending.size(), 1u);
  EXPECT_FALSE(Icon(1)->skilThumnailImg->enabled()) << "a new thumbnail hides the old one until it arrives";
}

TEST_F(UISkillHUDPanelTest, AThumbnailOvertakenByAnotherSkillIsHandedBackWhenItArrives) {
  Place(panel, kSlash, 1);
  Icon(1)->SetData(kThrust);
  ASSERT_EQ(assets.pending.size(), 2u);
  // Cleared so that a release made earlier does not count. What follows must come from answering
  // the two pending requests.
  assets.released.clear();
  assets.CompleteAll();
  // Both answers arrive, but the icon now holds kThrust. The slash sprite no longer fits and is
  // released, while the thrust sprite is kept and shown.
  ASSERT_EQ(assets.released.size(), 1u);
  EXPECT_NE(assets.released[0].find("slash"), std::string::npos) << assets.released[0];
  EXPECT_TRUE(Icon(1)->skilThumnailImg->enabled());
}

// The decision is taken per slot, not for the whole row: slot 2 keeps both its button and its
// clear look while slot 1 and the weapon slot are disabled. A disabled slot shows it twice, in the
// button's interactable flag and in the disableSlot overlay.
TEST_F(UISkillHUDPanelTest, DisablingTheSlotsSparesASkillThatIgnoresIt) {
  Place(panel, kSlash, 1);
  Place(panel, kSteady, 2);
  panel->SetActiveUIWeaponSkillSlotIcon(true);
  panel->SetAllDisableSlot();
  EXPECT_FALSE(Icon(1)->skillButton->interactable());
  EXPECT_TRUE(Shown(Icon(1)->disableSlot));
  EXPECT_TRUE(Icon(2)->skillButton->interactable());
  EXPECT_FALSE(Shown(Icon(2)->disableSlot));
  EXPECT_FALSE(panel->GetUIWeaponSkillSlotIcon()->skillButton->interactable());
  panel->SetAllEnableSlot();
  EXPECT_TRUE(Icon(1)->skillButton->interactable());
  EXPECT_FALSE(Shown(Icon(1)->disableSlot));
}

TEST_F(UISkillHUDPanelTest, AFistHidesTheSlotsAndAWeaponAnimatesThemInOnce) {
  engine::RectTransform* root = panel->_skillSlotRoot.Get();
  panel->SetActiveSkillUISkillSlot(UISkillHUDPanel::kWeaponFist);
  EXPECT_FALSE(Shown(root));
  EXPECT_FALSE(panel->IsSlotAnimationPending());
  // Changing from the fist to a weapon shows the row and marks the entry as pending, but does not
  // play it. PlayAnimationUIActiveSkillSlot below plays it and clears the mark.
  panel->SetActiveSkillUISkillSlot(kSword);
  EXPECT_TRUE(Shown(root));
  EXPECT_TRUE(panel->IsSlotAnimationPending());
  EXPECT_EQ(panel->CurrentWeaponType(), kSword);
  panel->PlayAnimationUIActiveSkillSlot();
  EXPECT_FALSE(panel->IsSlotAnimationPending());
  // Checked before a frame is stepped: the play call itself puts the row on the start mark, so it
  // cannot flash at its target first.
  EXPECT_EQ(root->localPosition().y, panel->_slotStartMark->localPosition().y) << "it starts at the start mark";
  frames.StepSeconds(0.7);
  EXPECT_NEAR(root->localPosition().y, panel->_slotTargetMark->localPosition().y, 0.01f);
  // The same weapon again changes nothing.
  panel->SetActiveSkillUISkillSlot(kSword);
  // Only a change of weapon type makes the entry pending. If a repeated type did so too, each
  // refresh with the same weapon would slide the row in again.
  EXPECT_FALSE(panel->IsSlotAnimationPending());
  // Icons of another weapon type are not this weapon's.
  EXPECT_EQ(panel->GetUISkillSlotIcon(1, kBow), nullptr);
  EXPECT_EQ(panel->GetUISkillSlotIcon(1, kSword), Icon(1));
}

// A screen over the field closing asks the combat face for the entry of the
// active slots: the play scene's slot manager plays it on the open HUD.
TEST_F(UISkillHUDPanelTest, TheFacesSlotAnimationPlaysThePendingEntryOnTheOpenHud) {
  // A real MirelCombat takes the place of the fixture's recording fake for this test, so the call
  // runs the whole way from the face to the open panel.
  MirelCombat field;
  ScopedFace<CombatFace> fieldFace{&field};
  engine::RectTransform* root = panel->_skillSlotRoot.Get();
  CombatFace::Get().PlayAnimationActiveSkillSlot();  // no play scene: nothing
  // The play scene has to run before the face call can reach its slot manager. The call above,
  // made without the scene, must be harmless.
  SceneLifecycle::Start(LifecycleScene::Play);
  panel->SetActiveSkillUISkillSlot(kSword);
  ASSERT_TRUE(panel->IsSlotAnimationPending());
  CombatFace::Get().PlayAnimationActiveSkillSlot();
  EXPECT_FALSE(panel->IsSlotAnimationPending());
  EXPECT_EQ(root->localPosition().y, panel->_slotStartMark->localPosition().y);
  frames.StepSeconds(0.7);
  EXPECT_NEAR(root->localPosition().y, panel->_slotTargetMark->localPosition().y, 0.01f);
  // The scene lifecycle is reached through static calls, not through the fixture, so the scene is
  // ended here and does not stay running for the next test.
  SceneLifecycle::End(LifecycleScene::Play);
}

TEST_F(UISkillHUDPanelTest, TheSkillPartFollowsTheOnOffFlagsUnlessAnInvisibleModeIsSet) {
  engine::RectTransform* root = panel->_skillSlotRoot.Get();
  // The argument is a set of flags. The slot row follows kSkillCommonUI, and 0x10 does not turn it
  // on, so this call hides the row.
  panel->SetActiveUI(0x10);
  EXPECT_FALSE(Shown(root));
  panel->SetActiveUI(UISkillHUDPanel::kSkillCommonUI);
  EXPECT_TRUE(Shown(root));
  panel->SetShowMode(UISkillHUDPanel::CASINO, true);
  EXPECT_TRUE(panel->IsInvisibleSkill());
  panel->SetActiveUI(0x10);
  EXPECT_FALSE(Shown(root)) << "the casino hides the slots";
  // The same call showed the row above. While a mode that hides the skills is set, it has no
  // effect on the row.
  panel->SetActiveUI(UISkillHUDPanel::kSkillCommonUI);
  EXPECT_FALSE(Shown(root)) << "no change while a flag is set";
  panel->SetShowMode(UISkillHUDPanel::CASINO, false);
  panel->Show(false);
  EXPECT_FALSE(panel->sceneObject()->activeSelf());
}

TEST_F(UISkillHUDPanelTest, TheSlotManagerShowsTheClickStatusParticlesOnTheCurrentWeaponsIcons) {
  const auto slash = Place(panel, kSlash, 1);
  // The status is given to the manager, not to the panel, so this covers the way from a slot to
  // its icon. The yellow effect runs out by itself within 3.1 s; the green one further down is
  // taken away by the reset.
  slots->SetSkillSlotClickStatus(slash, SkillSlotClickStatus::ReserveServer);
  EXPECT_TRUE(Shown(Icon(1)->SlotEffect()->reserve_yellow_effect));
  frames.StepSeconds(3.1);
  EXPECT_FALSE(Shown(Icon(1)->SlotEffect()->reserve_yellow_effect));
  slots->SetSkillSlotClickStatus(slash, SkillSlotClickStatus::ControlSkill);
  EXPECT_TRUE(Shown(Icon(1)->SlotEffect()->reserve_green_effect));
  slots->ResetSkillSlotReserveStatus();
  EXPECT_FALSE(Shown(Icon(1)->SlotEffect()->reserve_green_effect));
  // A slot of another weapon, or an index past the four slots, shows nothing.
  panel->ShowUISkillSlotParticle(1, SkillSlotType::Active, kBow, SkillSlotParticleType::Use, 1.0f);
  // This call and its neighbours each name one thing: the wrong weapon, an index that has no slot,
  // and then a valid slot. Only the last may show the use effect, so the check in between has to
  // come before it.
  panel->ShowUISkillSlotParticle(5, SkillSlotType::Active, kSword, SkillSlotParticleType::Use, 1.0f);
  EXPECT_FALSE(Shown(Icon(1)->SlotEffect()->use_effect));
  panel->ShowUISkillSlotParticle(1, SkillSlotType::Active, kSword, SkillSlotParticleType::Use, 1.0f);
  EXPECT_TRUE(Shown(Icon(1)->SlotEffect()->use_effect));
}

TEST_F(UISkillHUDPanelTest, ACoolingSlotDimsItsIconAndItsEndReadiesTheSlot) {
  const auto slash = Place(panel, kSlash, 1);
  slash->state = 2;
  slash->coolTime = 2000.0f;
  slash->duration = 1000.0f;
  // 1000 of 2000 is left, so the overlay is filled to 1000 / 2000 = 0.5. The values are
  // milliseconds: stepping 1.1 s below is enough to end the cool time.
  ASSERT_TRUE(panel->OnUpdateSkillSlot(kSlash, kSword, *slash));
  EXPECT_NEAR(Icon(1)->skilThumnailImg->color().a, UISkillIcon::kCoolingAlpha, 1e-4f);
  EXPECT_NEAR(Icon(1)->SlotEffect()->coolTimeImg->fillAmount(), 0.5f, 0.01f);
  frames.StepSeconds(1.1);
  // The slot object itself is changed, not only the icon. A slot whose cool time has run out
  // therefore becomes usable without a further call.
  EXPECT_EQ(slash->state, 0) << "the cool time's end readies the slot";
  EXPECT_FLOAT_EQ(slash->duration, 0.0f);
  // The full alpha is checked after another refresh, which draws the icon from the slot's new
  // state.
  panel->OnUpdateSkillSlot(kSlash, kSword, *slash);
  EXPECT_NEAR(Icon(1)->skilThumnailImg->color().a, 1.0f, 1e-4f);
}

TEST_F(UISkillHUDPanelTest, RemovingASlotThroughTheManagerResetsItsIcon) {
  Place(panel, kSlash, 1);
  slots->RemoveSkillSlot(kSlash);
  EXPECT_EQ(Icon(1)->context().SkillKey, -1);
  EXPECT_EQ(MirelControlActorSkillSlot::GetSlotByKey(kSlash), nullptr);
  // The weapon skill's removal hides its icon.
  const auto weapon = AddSlot(kWeaponSkill, 1, SkillSlotType::WeaponSkill);
  // The index is 1, as for the first active slot. The slot's WeaponSkill type is what leads the
  // update to the weapon icon.
  panel->OnUpdateSkillSlot(kWeaponSkill, kSword, *weapon);
  EXPECT_TRUE(Shown(panel->GetUIWeaponSkillSlotIcon()));
  EXPECT_EQ(panel->GetUIWeaponSkillSlotIcon()->context().SkillKey, kWeaponSkill);
  slots->RemoveSkillSlot(kWeaponSkill);
  EXPECT_FALSE(Shown(panel->GetUIWeaponSkillSlotIcon()));
  EXPECT_EQ(panel->GetUIWeaponSkillSlotIcon()->context().SkillKey, -1);
}

TEST_F(UISkillHUDPanelTest, TheWeaponSlotShowsItsElementsAndItsWeaponTypeOnce) {
  UIWeaponSkillSlotIcon* weapon = panel->GetUIWeaponSkillSlotIcon();
  panel->SetActiveUIWeaponSkillSlotIcon(true);
  frames.Step();
  // The first type always applies, even 0.
  weapon->SetWeaponType(0, "");
  EXPECT_EQ(weapon->CurWeaponType(), 0);
  EXPECT_FALSE(Shown(weapon->onSlot));
  weapon->SetWeaponType(kSword, "it_sword");
  EXPECT_TRUE(Shown(weapon->onSlot));
  // The path is built from the icon name, so it_sword becomes it_sword.png in the runtime folder.
  // Setting the same type again below must not request it a second time.
  ASSERT_EQ(assets.pending.size(), 1u);
  EXPECT_EQ(assets.pending.front().path, "UI/Mirel2/RuntimeLoad/it_sword.png");
  assets.CompleteAll();
  EXPECT_TRUE(Shown(weapon->weaponIconImg.Get()));
  weapon->SetWeaponType(kSword, "it_sword");
  EXPECT_TRUE(assets.pending.empty());
  // Before the play scene's element sprites are there, elements stay hidden.
  weapon->SetAttackAttribute(1);
  // The element is stored although its sprite cannot be drawn yet, so the value and the visible
  // image have to be checked separately.
  EXPECT_EQ(weapon->CurAttackOpposition(), 1);
  EXPECT_FALSE(Shown(weapon->weaponAttributeColor.Get()));
  weapon->SetData(kWeaponSkill);
  EXPECT_EQ(weapon->CurSkillOpposition(), 2) << "the water element of the row";
  EXPECT_FALSE(Shown(weapon->skillAttributeColor.Get()));
  // With them, each element shows its party-slot sprite; an unset one none.
  MirelIconCache::InitAttributePartySlotSprite();
  // The element sprites arrive through the same pending list, so they have to be answered before
  // an element can be drawn.
  assets.CompleteAll();
  weapon->SetAttackAttribute(3);
  ASSERT_TRUE(Shown(weapon->weaponAttributeColor.Get()));
  EXPECT_EQ(weapon->weaponAttributeColor.Get()->sprite(), MirelIconCache::GetAttributePartySlotSprite(3));
  weapon->SetSkillAttribute(4);
  ASSERT_TRUE(Shown(weapon->skillAttributeColor.Get()));
  EXPECT_EQ(weapon->skillAttributeColor.Get()->sprite(), MirelIconCache::GetAttributePartySlotSprite(4));
  // kOppositionMax means no element. The sprite shown just before must be hidden, not left
  // standing.
  weapon->SetSkillAttribute(UISkillSlotIcon::kOppositionMax);
  EXPECT_FALSE(Shown(weapon->skillAttributeColor.Get()));
  // The sprite cache is static and outlives the test. Left filled, it would break the check above
  // that elements stay hidden before the sprites are there.
  MirelIconCache::CleanAttributePartySlotSprite();
}

TEST_F(UISkillHUDPanelTest, AWeaponSkillRefreshShowsThePlayersElementAndEquippedWeapon) {
  // The vitals below are stored under the same actor number, 1. The refresh takes the element and
  // the weapon from the controlled actor, so the two numbers have to match.
  actors.SetControlActor(1);
  actors.weaponItemType = kBow;
  MirelActorVitals vitals;
  vitals.attackerOpposition = 3;
  vitals.weaponItemKey = 7001;
  actors.vitals[1] = vitals;
  const auto slot = AddSlot(kWeaponSkill, 1, SkillSlotType::WeaponSkill, kBow);
  panel->OnUpdateSkillSlot(kWeaponSkill, kBow, *slot);
  UIWeaponSkillSlotIcon* weapon = panel->GetUIWeaponSkillSlotIcon();
  EXPECT_EQ(weapon->CurAttackOpposition(), 3);
  EXPECT_EQ(weapon->CurWeaponType(), kBow);
  bool requested = false;
  // The skill's own request may be waiting as well, so the list is searched for the path. It comes
  // from item 7001 through its table row, which names it_bow.
  for (auto& r : assets.pending) requested |= r.path == "UI/Mirel2/RuntimeLoad/it_bow.png";
  EXPECT_TRUE(requested) << "the equipped weapon's type icon";
}

TEST_F(UISkillHUDPanelTest, TheInteractionButtonAppearsWithItsEffectAndShowsOneIcon) {
  engine::Button* button = panel->_interactionBtn.Get();
  EXPECT_FALSE(Shown(button));
  panel->SetViewInteractionBtn(true);
  EXPECT_TRUE(Shown(button));
  EXPECT_TRUE(Shown(panel->_interactionAppearEffect));
  panel->SetViewInteractionBtnIcon(1);
  EXPECT_FALSE(Shown(panel->_interactionIcons[0].Get()));
  EXPECT_TRUE(Shown(panel->_interactionIcons[1].Get()));
  // An index with no icon hides them all rather than leaving the last one visible.
  panel->SetViewInteractionBtnIcon(7);
  for (const auto& icon : panel->_interactionIcons) EXPECT_FALSE(Shown(icon.Get()));
  panel->SetInteractionBtnInteractable(false);
  EXPECT_FALSE(button->interactable());
  EXPECT_NEAR(panel->_interactionDimImages[0]->color().a, UISkillHUDPanel::kDimmedAlpha, 1e-4f);
  // The use effect shows even though the button was disabled just above; it does not depend on the
  // interactable flag.
  panel->SetViewInteractionBtnUseEff();
  EXPECT_TRUE(Shown(panel->_interactionUseEffect));
}

TEST_F(UISkillHUDPanelTest, PrivateLandHidesTheTargetButtonsTheReviveSlotAndTheWeaponRoot) {
  // No panel method is called here. The panel follows the change of the view state by itself and
  // has to undo it when the state is set back.
  UI::Util::UIViewState::SetIsPrivateLand(true);
  EXPECT_FALSE(Shown(panel->_uiTargetBtnHUD.Get()));
  EXPECT_FALSE(Shown(panel->_uiReviveSlot.Get()));
  EXPECT_FALSE(Shown(panel->_weaponRoot));
  EXPECT_EQ(hud.calls.back(), "ShowInteractionBtnControl(false)");
  UI::Util::UIViewState::SetIsPrivateLand(false);
  EXPECT_TRUE(Shown(panel->_uiTargetBtnHUD.Get()));
  EXPECT_TRUE(Shown(panel->_weaponRoot));
  EXPECT_EQ(hud.calls.back(), "ShowInteractionBtnControl(true)");
}

TEST_F(UISkillHUDPanelTest, TheChatOffsetMovesTheSkillRootAndTheInventoryHidesIt) {
  engine::Transform* root = panel->_skillRootArray.front().Get();
  // Read before the first move, because the root must come back to exactly this height when the
  // chat offset ends.
  const float origin = root->localPosition().y;
  panel->SetChatOffset(true);
  frames.StepSeconds(0.2);
  EXPECT_NEAR(root->localPosition().y, panel->_chatOffsetTarget->localPosition().y, 0.01f);
  panel->SetChatOffset(false);
  frames.StepSeconds(0.2);
  EXPECT_NEAR(root->localPosition().y, origin, 0.01f);
  panel->ShowInventory(true);
  EXPECT_FALSE(root->sceneObject()->activeSelf());
  panel->ShowInventory(false);
  EXPECT_TRUE(root->sceneObject()->activeSelf());
}

TEST_F(UISkillHUDPanelTest, TheCasinoHidesTheSlotsTheSummonSwitchAndThePkButtonOffAPvpMap) {
  engine::SceneObject* summonSwitch = panel->_summonCommand._summonSkillOnOffBtn->sceneObject();
  engine::SceneObject* pk = panel->PKButton()._pkSettingBtn->sceneObject();
  // The button is switched on first. Otherwise it could be hidden for that reason, and the check
  // of the casino's effect would prove nothing.
  panel->SetViewPKSettingButton(true);
  for (const bool pvpMap : {false, true}) {
    pvp.isPvpMap = pvpMap;
    panel->SetShowMode(UISkillHUDPanel::CASINO, true);
    EXPECT_FALSE(Shown(panel->_skillSlotRoot.Get()));
    EXPECT_FALSE(summonSwitch->activeSelf());
    EXPECT_EQ(pk->activeSelf(), pvpMap) << "a PvP map keeps its PK button";
    panel->SetShowMode(UISkillHUDPanel::CASINO, false);
    EXPECT_TRUE(Shown(panel->_skillSlotRoot.Get()));
    EXPECT_TRUE(summonSwitch->activeSelf());
    EXPECT_TRUE(pk->activeSelf());
  }
}

TEST_F(UISkillHUDPanelTest, ClearingTheCasinoWhileTheMazeIsOnKeepsTheControlsHidden) {
  engine::RectTransform* root = panel->_skillSlotRoot.Get();
  // The maze counts as a casino mode too, so either flag hides the controls. Each flag is kept on
  // its own: clearing the casino leaves the maze's set, and the controls return only when no flag
  // is left.
  panel->SetShowMode(UISkillHUDPanel::INSTANT_MAZE, true);
  EXPECT_FALSE(Shown(root));
  EXPECT_FALSE(Shown(panel->_uiTargetBtnHUD.Get()));
  EXPECT_FALSE(Shown(panel->_uiReviveSlot.Get()));
  panel->SetShowMode(UISkillHUDPanel::CASINO, true);
  EXPECT_TRUE(panel->IsCasinoMode());
  panel->SetShowMode(UISkillHUDPanel::CASINO, false);
  EXPECT_TRUE(panel->IsCasinoMode()) << "the maze's flag keeps the casino layout";
  EXPECT_FALSE(Shown(root));
  panel->SetShowMode(UISkillHUDPanel::INSTANT_MAZE, false);
  EXPECT_FALSE(panel->IsInvisibleSkill());
  EXPECT_TRUE(Shown(root)) << "the last flag cleared shows the controls again";
  EXPECT_TRUE(Shown(panel->_uiTargetBtnHUD.Get()));
}

TEST_F(UISkillHUDPanelTest, TheServantSlotsGoBackToTheirFirstPlaceAfterEachMaze) {
  engine::Transform* servant = panel->_servantSkillRoot.Get();
  // Taken before the first maze. The world position is compared here, while the maze mark is
  // compared by local height.
  const engine::Vector3 first = servant->position();
  panel->SetShowMode(UISkillHUDPanel::INSTANT_MAZE, true);
  // The move to the mark needs frames to take effect, whereas the way back is checked at once
  // without a step.
  frames.Step(2);
  EXPECT_NEAR(servant->localPosition().y, panel->_servantMazeMark->localPosition().y, 1e-3f);
  panel->SetShowMode(UISkillHUDPanel::INSTANT_MAZE, false);
  EXPECT_NEAR((servant->position() - first).Magnitude(), 0.0f, 1e-3f);
  // The second round shows that the stored place is kept. If it were taken again at a wrong
  // moment, the slots could come back to the maze mark instead.
  panel->SetShowMode(UISkillHUDPanel::INSTANT_MAZE, true);
  frames.Step(2);
  panel->SetShowMode(UISkillHUDPanel::INSTANT_MAZE, false);
  EXPECT_NEAR((servant->position() - first).Magnitude(), 0.0f, 1e-3f) << "the place taken on the first entry";
}

TEST_F(UISkillHUDPanelTest, TheRemainingTimeShowsMinutesAndSecondsAndBlinksFromTwentyNine) {
  // The remaining time is rounded up to whole seconds: 65.4 gives 66, shown as 01:06. After 36 s,
  // 29.4 is left and shows 30; after 37 s, 28.4 shows 29.
  EXPECT_EQ(UISkillHUDPanel::RemainTimeText(0.0f, 65.4f), "01:06");
  EXPECT_EQ(UISkillHUDPanel::RemainTimeText(36.0f, 65.4f), "00:30");
  EXPECT_EQ(UISkillHUDPanel::RemainTimeText(37.0f, 65.4f), "00:29");
  // 31 s starts just above the blinking range. The first frame shows full alpha, and 3 s later the
  // text reads 00:28 and has begun to fade.
  panel->PlayRemainTimer(31.0f);
  EXPECT_TRUE(Shown(panel->_remainTimeObject));
  frames.Step();
  EXPECT_EQ(panel->_remainTimeText->text(), "00:31");
  EXPECT_FLOAT_EQ(panel->_remainTimeText->color().a, 1.0f);
  frames.StepSeconds(3.0);
  EXPECT_EQ(panel->_remainTimeText->text(), "00:28");
  EXPECT_LT(panel->_remainTimeText->color().a, 1.0f) << "it blinks";
  // 3 + 28.5 = 31.5 s, just past the end. Finishing hides the clock and also restores the alpha,
  // so the next clock does not start half faded.
  frames.StepSeconds(28.5);
  EXPECT_FALSE(Shown(panel->_remainTimeObject));
  EXPECT_FLOAT_EQ(panel->_remainTimeText->color().a, 1.0f);
}

TEST_F(UISkillHUDPanelTest, RelayStartEndsTheClockAndAStopLeavesItShown) {
  panel->PlayRemainTimer(100.0f);
  frames.Step();
  // Stopping only halts the clock. To take it off the screen it has to run out or, as below, be
  // ended by Init.
  panel->StopRemainTimer();
  EXPECT_FALSE(panel->IsRemainTimerPlaying());
  EXPECT_TRUE(Shown(panel->_remainTimeObject)) << "a stop runs no finish step";
  panel->PlayRemainTimer(100.0f);
  panel->Init();
  EXPECT_FALSE(Shown(panel->_remainTimeObject));
}

TEST_F(UISkillHUDPanelTest, TheClockButtonShowsItsLabelForTenSeconds) {
  panel->PlayRemainTimer(100.0f);
  frames.Step();
  input.Tap(ScreenPoint(panel->_remainTimeButton.Get()));
  EXPECT_TRUE(panel->_remainTimeLabel->sceneObject()->activeSelf());
  // The label hides itself shortly after its ten seconds, while the clock of 100 s is still
  // running.
  frames.StepSeconds(10.1);
  EXPECT_FALSE(panel->_remainTimeLabel->sceneObject()->activeSelf());
}

// The clock's time and the download gauge draw over the buttons that take
// their taps, and a tap on them still reaches the button; the clock's label
// stands beside the time, not on it.
TEST_F(UISkillHUDPanelTest, TheClockAndTheDownloadGaugeDrawOverTheButtonsThatTakeTheirTaps) {
  // Among siblings the later index is drawn on top, so the text needs a higher index than its
  // button.
  EXPECT_GT(panel->_remainTimeText->transform()->GetSiblingIndex(),
            panel->_remainTimeButton->transform()->GetSiblingIndex());
  const auto time = engine::RectTransform::Of(panel->_remainTimeText.Get())->GetWorldCorners();
  const auto label = engine::RectTransform::Of(panel->_remainTimeLabel.Get())->GetWorldCorners();
  EXPECT_GE(label[0].y, time[1].y) << "the label stands above the time";
  UISkillHUDDownloadGauge& gauge = panel->DownloadGauge();
  const int button = gauge._downloadButton->transform()->GetSiblingIndex();
  EXPECT_GT(gauge._downloadGauge->transform()->GetSiblingIndex(), button);
  EXPECT_GT(gauge._downloadPercentText->transform()->GetSiblingIndex(), button);
  // The gauge is switched on by hand and given a frame, so that the tap has something to hit. The
  // tap lands on the text, which must let it through to the button beneath.
  gauge._downloadObject->SetActive(true);
  frames.Step();
  input.Tap(ScreenPoint(gauge._downloadPercentText.Get()));
  EXPECT_TRUE(assets.Has("ShowDownloadPopup(true)")) << "a tap on the percent opens the download popup";
}

TEST_F(UISkillHUDPanelTest, TheClocksLabelNamesTheBossRoomsOpeningOrTheFightsTime) {
  strings.texts["bossFight_bossroomOpenTime"] = "The boss room opens in";
  strings.texts["systemMsg_combat_time"] = "Time left";
  struct Case {
    int dungeon;
    const char* label;
  };
  // Type 3 of dungeon 7 selects the boss room text. Type 1 of dungeon 8 and the missing row 99
  // both fall back to the time text.
  for (const Case& c : {Case{7, "The boss room opens in"}, Case{8, "Time left"}, Case{99, "Time left"}}) {
    panel->SetTimerText(c.dungeon);
    EXPECT_EQ(panel->_remainTimeLabel->text(), c.label) << c.dungeon;
  }
}

// The slots stand in a row that closes up over a hidden slot; the prologue
// turns the row off, so the slots keep their places there.
TEST_F(UISkillHUDPanelTest, TheSlotRowPlacesTheSlotsAndThePrologueTurnsItOff) {
  engine::RectTransform* root = panel->_skillSlotRoot.Get();
  auto slotX = [&](int n) { return Icon(n)->transform()->localPosition().x; };
  // No frame is stepped in this test, so the layout has to be rebuilt by hand before positions are
  // read.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
  for (int n = 1; n <= UISkillHUDPanel::_skillSlotCount; ++n) {
    // Slots stand 110 apart from -225 on: -225, -115, -5 and 105.
    EXPECT_NEAR(slotX(n), -225.0f + 110.0f * static_cast<float>(n - 1), 0.01f) << n;
    EXPECT_NEAR(Icon(n)->transform()->localPosition().y, -50.0f, 0.01f) << n;
  }
  EXPECT_NEAR(panel->_weaponRoot->transform()->localPosition().x, 220.0f, 0.01f) << "the weapon stands apart";
  panel->ChangePrologueUI(true);
  // With the row off, hiding slot 1 must not move slot 2 from -115. Once the row is on again, slot
  // 2 takes the first place at -225, while the weapon root stays at 220 because it is not part of
  // the row.
  Icon(1)->sceneObject()->SetActive(false);
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
  EXPECT_NEAR(slotX(2), -115.0f, 0.01f) << "no row in the prologue";
  panel->ChangePrologueUI(false);
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
  EXPECT_NEAR(slotX(2), -225.0f, 0.01f) << "the row closes up after it";
  EXPECT_NEAR(panel->_weaponRoot->transform()->localPosition().x, 220.0f, 0.01f);
}

TEST_F(UISkillHUDPanelTest, ThePrologueHidesTheAutoRevive) {
  panel->ChangePrologueUI(true);
  EXPECT_FALSE(Shown(panel->_autoReviveObject));
  panel->ChangePrologueUI(false);
  EXPECT_TRUE(Shown(panel->_autoReviveObject));
}

}  // namespace
