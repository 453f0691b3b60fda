/*
 * Drives a row of six category tabs with simulated taps and direct calls, then checks which tabs
 * show, which one looks selected, and which callbacks, sounds and sprite releases follow. The
 * fixture builds the row and hooks both callbacks before a test configures it, so the selection
 * that Apply makes is recorded too. Tests that need captions chain their settings and finish with
 * Apply. The two check-image tests work on a single tab item and answer its sprite loads by hand.
 */
#include "ui/widgets/tabs/UICatagoryTab.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using engine::testing::UiTestScene;

// Keeps the two callbacks apart: changed holds the index of each reported selection, while clicks
// holds a tab's index with + for on and - for off, so "2+" means that tab 2 was turned on.
class UICatagoryTabTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    strings.texts = {{"tab_a", "Weapons"}, {"tab_b", "Armour"}, {"tab_c", "Rings"}, {"tab_d", "Orbs"},
                     {"searchUI_ALL", "All"}};
    platform.hasAudioManager = true;
    // A row of six exclusive tabs, as a panel's template holds it.
    engine::SceneObject* row = engine::SceneObject::CreateWith<engine::RectTransform>("Tabs", canvas->transform());
    // The row sleeps while its tabs are built, so the UICatagoryTab component wakes with them
    // already in place.
    row->SetActive(false);
    // Positions start at x = -300 and go up by 120, so the sixth tab stands at -300 + 5 * 120 =
    // 300 and each tab has its own spot to tap.
    UICatagoryTabStrip::Build(*row, UICatagoryTabStrip::Numbered("Tab", 6), {.size = std::nullopt, .first = engine::Vector2{-300, 0}, .step = {120, 0}});
    tabs = row->AddComponent<UICatagoryTab>();
    row->SetActive(true);
    tabs->SetValueChangedEvent([this](int i) { changed.push_back(i); });
    tabs->AddOnClickTabListener([this](int i, bool on) { clicks.push_back(std::to_string(i) + (on ? "+" : "-")); });
    frames.Step();
  }
  // Goes through the input instead of calling the tab, so whether the tab takes presses is tested
  // as well.
  void Press(int index) { input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(tabs->TabItem(index)->sceneObject()))); }
  bool Shown(int index) const { return tabs->TabItem(index)->sceneObject()->activeSelf(); }
  bool LooksSelected(int index) const { return tabs->TabItem(index)->acCheckShow->activeSelf(); }

  RecordingStrings strings;
  // Declared after strings, so it is destroyed before the object it points to.
  ScopedFace<StringsFace> stringsFace{&strings};
  UICatagoryTab* tabs = nullptr;
  std::vector<int> changed;
  std::vector<std::string> clicks;
};

// Four names on six tabs leave tabs 4 and 5 hidden, yet GetTabCount still gives 6, since it counts
// the row's tabs and not the names. With no start index set, Apply selects tab 0 and reports it
// once, without a sound.
TEST_F(UICatagoryTabTest, TabsBeyondTheNamesAreHiddenAndTheStartTabReportsOnce) {
  tabs->SetTabNamesKey({"tab_a", "tab_b", "tab_c", "tab_d"})->SetUnCheckTextColor({0.5f, 0.5f, 0.5f, 1})->Apply();
  EXPECT_TRUE(tabs->IsInit());
  EXPECT_EQ(tabs->GetTabCount(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Shown(i), i < 4) << i;
  EXPECT_EQ(tabs->TabItem(1)->Label->text(), "Armour");
  EXPECT_EQ(changed, (std::vector<int>{0}));
  EXPECT_TRUE(LooksSelected(0));
  EXPECT_TRUE(platform.played.empty());

  Press(2);
  EXPECT_EQ(changed, (std::vector<int>{0, 2}));
  // The tab turned on must be reported last; the entry for tab 0 turning off has to stand
  // somewhere before it.
  EXPECT_EQ(clicks.back(), "2+");
  EXPECT_NE(std::find(clicks.begin(), clicks.end(), "0-"), clicks.end());
  EXPECT_TRUE(LooksSelected(2));
  EXPECT_FALSE(LooksSelected(0));
  EXPECT_EQ(tabs->GetSelectedToggleOn(), 2);
  // Two tabs change state on this press, but one sound is played.
  EXPECT_EQ(platform.played, (std::vector<std::string>{"event:/es2d/ui/select_tab"}));
}

// Five names against three keys show min(5, 3) = 3 tabs. Tab 0 reads "a" and not "Weapons", so the
// plain names win over the keys.
TEST_F(UICatagoryTabTest, NamesAndKeysTogetherShowTheShorterCount) {
  tabs->SetTabNames({"a", "b", "c", "d", "e"})->SetTabNamesKey({"tab_a", "tab_b", "tab_c"})->Apply();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Shown(i), i < 3) << i;
  EXPECT_EQ(tabs->TabItem(0)->Label->text(), "a");
}

// Silence covers the start selection alone: tab 2 looks selected while changed is empty, and the
// press on tab 0 gives the first report. Going back to tab 2 is then reported like any other
// change.
TEST_F(UICatagoryTabTest, ASilentStartSelectsWithoutACallback) {
  tabs->SetTabNames({"a", "b", "c"})->SetToggleOnIndex(2)->SetStartToggleOnWithoutNotify(true)->Apply();
  EXPECT_TRUE(changed.empty());
  EXPECT_TRUE(LooksSelected(2));
  Press(0);
  EXPECT_EQ(changed, (std::vector<int>{0}));
  Press(2);
  EXPECT_EQ(changed, (std::vector<int>{0, 2}));
}

TEST_F(UICatagoryTabTest, AForcedToggleOnAfterASilentStartReportsTheStartTab) {
  tabs->SetTabNames({"a", "b", "c"})->SetToggleOnIndex(2)->SetStartToggleOnWithoutNotify(true)->Apply();
  // Entries from the start selection are dropped here, so the check below sees just what the
  // forced call adds.
  clicks.clear();
  tabs->SetToggleOn(2, true);
  EXPECT_EQ(changed, (std::vector<int>{2}));
  EXPECT_TRUE(clicks.empty());
}

// The second argument decides whether a tab that is already selected is reported again: with true,
// changed grows from {1} to {1, 1}; with false it stays as it was. An unforced -1 reports nothing
// either.
TEST_F(UICatagoryTabTest, AForcedToggleOnReportsTheSelectedTabAgainWithoutClicks) {
  tabs->SetTabNames({"a", "b", "c"})->SetToggleOnIndex(1)->Apply();
  clicks.clear();
  tabs->SetToggleOn(1, true);
  EXPECT_EQ(changed, (std::vector<int>{1, 1}));
  EXPECT_TRUE(clicks.empty());
  tabs->SetToggleOn(-1, false);
  EXPECT_EQ(changed, (std::vector<int>{1, 1}));
  tabs->SetToggleOn(1, false);
  EXPECT_EQ(changed, (std::vector<int>{1, 1}));
}

// A notice set on tab 0 shows, but the same call on tab 1, locked just before, leaves its mark
// inactive. SetHideAllTabNewIcon then takes the mark off tab 0.
TEST_F(UICatagoryTabTest, ALockedTabKeepsItsNoticeMark) {
  tabs->SetTabNames({"a", "b"})->Apply();
  tabs->SetNoticeIcon(0, true);
  EXPECT_TRUE(tabs->TabItem(0)->IsNotiActive());
  tabs->TabItem(1)->SetLock(true);
  tabs->SetNoticeIcon(1, true);
  EXPECT_FALSE(tabs->TabItem(1)->IsNotiActive());
  tabs->SetHideAllTabNewIcon();
  EXPECT_FALSE(tabs->TabItem(0)->IsNotiActive());
  // The lock button reports its tab, with the click.
  std::vector<int> locked;
  tabs->TabItem(1)->OnClickLockEvent = [&](int index) { locked.push_back(index); };
  platform.played.clear();
  // Invoked on the button itself, so the result does not depend on where the lock lies on the tab.
  tabs->TabItem(1)->itemTabLock->onClick.Invoke();
  EXPECT_EQ(locked, std::vector<int>{tabs->TabItem(1)->GetIndex()});
  EXPECT_EQ(platform.played, (std::vector<std::string>{"event:/es2d/ui/UI_common_click"}));
}

TEST_F(UICatagoryTabTest, InventoryTabNamesGiveTheirIconsAndAllGivesItsCaption) {
  struct Case {
    const char* name;
    const char* path;
    bool fixed;
  };
  // Names are matched by case: "weapon" gives a fixed icon path and true, while "Weapon" is not a
  // known name and comes back unchanged as the path, with false.
  const Case cases[] = {{"consume", "UI/Mirel2/Inventory/qb_inventory_contentsMaterial.png", true},
                        {"weapon", "UI/Mirel2/Inventory/qb_inventory_weapon.png", true},
                        {"all", "", true},
                        {"Weapon", "Weapon", false}};
  for (const Case& c : cases) {
    std::string path;
    EXPECT_EQ(UICatagoryTabItem::GetIconPathWithInventoryIcon(c.name, path), c.fixed) << c.name;
    EXPECT_EQ(path, c.path) << c.name;
  }
  // Tab 0 shows "All", the searchUI_ALL text from SetUp, because its icon name is "all"; tab 1 has
  // a real icon and hides its label.
  tabs->SetTabNames({"", ""})->SetTabIconPath({"all", "consume"})->Apply();
  EXPECT_EQ(tabs->TabItem(0)->Label->text(), "All");
  EXPECT_TRUE(tabs->TabItem(0)->Label->sceneObject()->activeSelf());
  EXPECT_FALSE(tabs->TabItem(1)->Label->sceneObject()->activeSelf());
}

TEST_F(UICatagoryTabTest, CaptionsAndIconsFillTheirTabAndPicturelessIconsHide) {
  tabs->SetTabNames({"Recommended", "Found a guild"})->Apply();
  for (int i = 0; i < 2; ++i) {
    UICatagoryTabItem* item = tabs->TabItem(i);
    // The expected size is read from the tab itself, so the check holds for whatever size the
    // strip gives its tabs.
    const engine::Rect tab = engine::RectTransform::Of(item->sceneObject())->rect();
    const engine::Rect caption = engine::RectTransform::Of(item->Label->sceneObject())->rect();
    EXPECT_FLOAT_EQ(caption.width, tab.width) << i;
    EXPECT_FLOAT_EQ(caption.height, tab.height) << i;
    const engine::Rect icon = engine::RectTransform::Of(item->acTabIcon->sceneObject())->rect();
    EXPECT_FLOAT_EQ(icon.width, tab.width) << i;
    EXPECT_FLOAT_EQ(icon.height, tab.height) << i;
    EXPECT_FALSE(item->acTabIcon->sceneObject()->activeSelf()) << "an icon without a picture is no blank box";
  }
}

// A check image's later load releases the sprite the earlier one gave.
TEST_F(UICatagoryTabTest, ALaterCheckImageReleasesTheEarlierOnesSprite) {
  // Loads wait in pending until the test answers them, which lets it choose when and in what order
  // they land.
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  UICatagoryTabItem* item = tabs->TabItem(0);
  engine::SceneObject* check = engine::SceneObject::CreateWith<engine::RectTransform>("Check", item->transform());
  item->acCheckImage = check->AddComponent<engine::Image>();
  const auto first = std::make_unique<engine::Sprite>("first", 8, 8);
  const auto second = std::make_unique<engine::Sprite>("second", 8, 8);
  item->SetCheckImage("UI/first.png", false);
  // An ASSERT, since the next line indexes pending and must not run on an empty list.
  ASSERT_EQ(assets.pending.size(), 1u);
  assets.pending[0].onSprite(first.get());
  EXPECT_EQ(item->acCheckImage->sprite(), first.get());
  // The first sprite is still on show, so it must not be released yet.
  EXPECT_TRUE(assets.released.empty());
  item->SetCheckImage("UI/second.png", false);
  ASSERT_EQ(assets.pending.size(), 2u);
  assets.pending[1].onSprite(second.get());
  EXPECT_EQ(item->acCheckImage->sprite(), second.get());
  EXPECT_EQ(assets.released, std::vector<std::string>{"first"});
}

// A check image asked for again before the first load lands shows the
// later picture; the earlier load goes back to the assets when it lands.
TEST_F(UICatagoryTabTest, ASupersededCheckImageLoadGoesBackWhenItLands) {
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  UICatagoryTabItem* item = tabs->TabItem(0);
  engine::SceneObject* check = engine::SceneObject::CreateWith<engine::RectTransform>("Check", item->transform());
  item->acCheckImage = check->AddComponent<engine::Image>();
  const auto first = std::make_unique<engine::Sprite>("first", 8, 8);
  const auto second = std::make_unique<engine::Sprite>("second", 8, 8);
  item->SetCheckImage("UI/first.png", false);
  item->SetCheckImage("UI/second.png", false);
  // The second request does not withdraw the first: both stay pending, so the first can still land
  // late.
  ASSERT_EQ(assets.pending.size(), 2u);
  assets.pending[1].onSprite(second.get());
  // The loads land in reverse order. The late first sprite must leave the picture alone and be
  // released at once.
  assets.pending[0].onSprite(first.get());
  EXPECT_EQ(item->acCheckImage->sprite(), second.get());
  EXPECT_EQ(assets.released, std::vector<std::string>{"first"});
}

TEST_F(UICatagoryTabTest, DisabledTabsTakeTheDisabledColours) {
  tabs->SetTabNames({"a", "b"})->Apply();
  tabs->SetToggleInteractable(1, false);
  EXPECT_FALSE(tabs->IsInteractableTabItem(1));
  EXPECT_EQ(tabs->TabItem(1)->acTabIcon->color(), UICatagoryTabItem::DisabledColor);
  // Index 9 lies beyond the six tabs and is answered with false.
  EXPECT_FALSE(tabs->IsInteractableTabItem(9));
  Press(1);
  // The 0 is the start selection made by Apply; the tap on the disabled tab adds nothing.
  EXPECT_EQ(changed, (std::vector<int>{0}));
}

}  // namespace
