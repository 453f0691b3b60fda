/*
 * Checks the buff row through its public calls and then looks at the icon objects, the pool and
 * the canvas that result. The fixture adds tables and sprites to the shared test bed and builds a
 * fresh row for each test, which the highlight tests replace with one of their own kind. Tests
 * that depend on loading, blinking or gauges step frames before they look, while the others check
 * right after the call. Most of the cases guard the sharing of one icon by several instances and
 * the reuse of pooled icons.
 */
#include "ui/hud/target/UIBuffState.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/assets/AssetKind.h"
#include "engine/testing/PngBytes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/hud/target/UIBuffHighLightIcon.h"
#include "ui/hud/target/UIBuffIcon.h"
#include "util/MirelTimerEvent.h"
#include "ui/hud/target/testing/TargetTestBed.h"

namespace {

class UIBuffStateTest : public target_test::TargetTestBed {
 protected:
  // The act row for this key holds the word "null" as its icon; the reuse test expects the icon to
  // end up with an empty name.
  static constexpr int kNoIconKey = 2108;
  // A buff whose act row names no icon, beside the bed's.
  void AddTables(tablebuilder::FixtureTables& tables) override {
    tables
        .Add("GameBuffData", R"([{"key": 2108, "buffDebuffType": "buff", "buffActKey": 2108, "buffActKeyG": 0,
                                  "iconShow": 1}])")
        .Add("GamebuffActData", R"([{"key": 2108, "abnormalIcon": "null", "abnormalName": "buff_name"}])");
  }
  // The sprites of two of the bed's buffs.
  void AddTemplates() override {
    AddAsset("UI/Buff/icon_2101.png", engine::AssetKind::Sprite, engine::testing::Png(8, 8));
    AddAsset("UI/Buff/icon_2102.png", engine::AssetKind::Sprite, engine::testing::Png(8, 8));
  }
  void SetUp() override {
    TargetTestBed::SetUp();
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UIBuffState");
    row = UIBuffState::BuildTemplate(*root);
  }

  // Every buff added here belongs to owner 7, which the detail window test relies on. The default
  // time of 0 means no time limit.
  void Add(int key, std::int64_t id, float timeOut = 0.0f) {
    row->AddBuffIcon(7, key, id, timeOut, 0, MirelPlayerOpposition::None);
  }
  // Uses at(), which throws for an id the row does not hold, so a test must be sure that the buff
  // was accepted.
  UIBuffIcon* IconOf(std::int64_t id) const {
    return row->Buffs().at(id).buffObj->GetComponent<UIBuffIcon>();
  }
  int VisibleIcons() const {
    int n = 0;
    for (const auto& icon : row->ShowingIcons()) n += icon->activeSelf() ? 1 : 0;
    return n;
  }
  // A row of the abnormal-state display: its kind is set before it wakes.
  void MakeHighlightRow() {
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UIBuffStateHighLight");
    // The root is inactive while the row is built, so the row does not wake and set up its pool
    // before _showType is set. Icons made earlier would come from the normal template.
    root->SetActive(false);
    row = UIBuffState::BuildTemplate(*root);
    row->_showType = UIBuffState::ShowType::HIGHLIGHT;
    root->SetActive(true);
  }
  bool CanvasOn() const { return row->sceneObject()->GetComponent<engine::Canvas>()->enabled(); }

  UIBuffState* row = nullptr;
};

TEST_F(UIBuffStateTest, InstancesOfOneKeyShareAnIconWithACounter) {
  Add(2101, 1);
  Add(2101, 2);
  ASSERT_EQ(row->ShowingIcons().size(), 1u);
  UIBuffIcon* icon = IconOf(2);
  EXPECT_EQ(icon, IconOf(1));
  EXPECT_TRUE(icon->countObj->activeSelf());
  EXPECT_EQ(icon->count_text->text(), "2");
  EXPECT_TRUE(CanvasOn());
  row->RemoveBuffIcon(1);
  // One instance is left, and the counter shows only from two upwards. The icon itself must stay
  // in use.
  EXPECT_FALSE(icon->countObj->activeSelf());
  ASSERT_EQ(row->ShowingIcons().size(), 1u);
  const int idle = row->IdleIconCount();
  row->RemoveBuffIcon(2);
  EXPECT_TRUE(row->ShowingIcons().empty());
  // Only the removal of the last instance gives the object back, so the idle count rises by
  // exactly one.
  EXPECT_EQ(row->IdleIconCount(), idle + 1);
  EXPECT_FALSE(icon->sceneObject()->activeSelf());
  EXPECT_FALSE(CanvasOn());
}

TEST_F(UIBuffStateTest, PastTheLimitTheMoreMarkerShowsLastAndARemovalBringsTheNextIconBack) {
  // Uses seven different keys, 2101 to 2107 with ids 100 to 106, so nothing stacks and seven icons
  // compete for five places.
  for (int i = 0; i < 7; ++i) Add(2101 + i, 100 + i);
  EXPECT_EQ(row->ShowingIcons().size(), 7u);
  EXPECT_EQ(VisibleIcons(), 5);
  EXPECT_TRUE(row->IsMoreShown());
  EXPECT_EQ(row->acBuffMaxImg->transform()->GetSiblingIndex(), row->sceneObject()->transform()->childCount() - 1);
  engine::SceneObject* sixth = row->ShowingIcons()[5].Get();
  EXPECT_FALSE(sixth->activeSelf());
  // Six icons are left. The former sixth moves into fifth place and turns visible, while the
  // marker stays because 6 is still over 5.
  row->RemoveBuffIcon(101);
  EXPECT_TRUE(sixth->activeSelf());
  EXPECT_EQ(VisibleIcons(), 5);
  EXPECT_TRUE(row->IsMoreShown());
  // Five icons are left, which is the limit and not past it, so the marker goes.
  row->RemoveBuffIcon(102);
  EXPECT_FALSE(row->IsMoreShown());
}

TEST_F(UIBuffStateTest, AddingAnIdAgainChangesNothingAndBuffsWithoutAnIconAreNotShown) {
  Add(2101, 1, 10.0f);
  // The same id with another key and a longer time: both values of the first call must survive.
  Add(2102, 1, 99.0f);
  EXPECT_EQ(row->GetBuffCount(), 1);
  EXPECT_EQ(row->Buffs().at(1).buffKey, 2101);
  EXPECT_FLOAT_EQ(row->Buffs().at(1).time_out, 10.0f);
  Add(2199, 2);  // iconShow 0
  Add(9999, 3);  // no row
  EXPECT_EQ(row->GetBuffCount(), 1);
  row->UpdateBuffIcon(42, 1.0f, 1);  // an id the row does not hold
  row->RemoveBuffIcon(42);
  EXPECT_EQ(row->GetBuffCount(), 1);
}

TEST_F(UIBuffStateTest, AnUpdateNeverShortensTheTimeShownButChangesTheCount) {
  Add(2101, 1, 20.0f);
  row->UpdateBuffIcon(1, 4.0f, 3);
  // The icon keeps the larger of 20 and 4. No frame has run since the buff was added, so the value
  // can be compared exactly.
  EXPECT_FLOAT_EQ(IconOf(1)->ShowTimeout(), 20.0f) << "the longer time keeps counting down";
  EXPECT_TRUE(IconOf(1)->countBuffText->sceneObject()->activeSelf());
  EXPECT_EQ(IconOf(1)->countBuffText->text(), "3");
  row->UpdateBuffIcon(1, 30.0f, 3);
  EXPECT_FLOAT_EQ(IconOf(1)->ShowTimeout(), 30.0f);
}

TEST_F(UIBuffStateTest, ATimedIconBlinksInItsLastSecondsAndAnUnlimitedOneNever) {
  // 2.5 is already under the three-second blink limit, so the alpha changes from the first frames
  // on.
  Add(2101, 1, 2.5f);
  Add(2102, 2, 0.0f);
  UIBuffIcon* timed = IconOf(1);
  UIBuffIcon* unlimited = IconOf(2);
  std::set<int> alphas;
  for (int i = 0; i < 40; ++i) {
    Frame();
    // Alphas are sorted into tenths, so tiny changes do not count as different values. More than
    // three steps show a real fade and not a plain on and off.
    alphas.insert(static_cast<int>(timed->icon->color().a * 10.0f));
    EXPECT_FLOAT_EQ(unlimited->icon->color().a, 1.0f);
  }
  EXPECT_GT(alphas.size(), 3u);
  EXPECT_LT(timed->ShowTimeout(), 2.5f);
}

TEST_F(UIBuffStateTest, AHighlightRowShowsMarkedBuffsWithAGaugeThatEmptiesAsTheirTimeRunsOut) {
  MakeHighlightRow();
  Add(2101, 1, 4.0f);
  EXPECT_EQ(row->GetBuffCount(), 0);  // not marked for the abnormal-state display
  Add(target_test::kHighLightBuffKey, 2, 4.0f);
  ASSERT_EQ(row->GetBuffCount(), 1);
  auto* icon = dynamic_cast<UIBuffHighLightIcon*>(IconOf(2));
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->gageImg.Get(), nullptr);
  frames.StepSeconds(1.0);
  const float afterOne = icon->gageImg->fillAmount();
  // One of four seconds has passed, so three quarters of the gauge should be left; the tolerance
  // allows for the length of a frame.
  EXPECT_NEAR(afterOne, 0.75f, 0.05f);
  frames.StepSeconds(1.0);
  EXPECT_LT(icon->gageImg->fillAmount(), afterOne);
  // A longer time from the server runs the gauge again from full.
  row->UpdateBuffIcon(2, 8.0f, 0);
  Frame();
  EXPECT_GT(icon->gageImg->fillAmount(), 0.95f);
  // Runs half a second past the new time of 8, so the gauge must be empty and its timer finished.
  frames.StepSeconds(8.5);
  EXPECT_FLOAT_EQ(icon->gageImg->fillAmount(), 0.0f);
  EXPECT_FALSE(MirelTimerEvent::IsPlaying(icon->CoolTimerHash()));
}

TEST_F(UIBuffStateTest, ADestroyedHighlightIconStopsItsGaugeTimer) {
  MakeHighlightRow();
  Add(target_test::kHighLightBuffKey, 2, 30.0f);
  auto* icon = dynamic_cast<UIBuffHighLightIcon*>(IconOf(2));
  ASSERT_NE(icon, nullptr);
  // A copy of the string, because the icon that owns it is gone when the timer is checked for the
  // last time.
  const std::string hash = icon->CoolTimerHash();
  Frame();
  EXPECT_TRUE(MirelTimerEvent::IsPlaying(hash));
  engine::Object::Destroy(row->sceneObject());
  row = nullptr;
  Frame();
  EXPECT_FALSE(MirelTimerEvent::IsPlaying(hash));
}

TEST_F(UIBuffStateTest, RemovingAllReturnsEveryIconObjectToThePoolOnce) {
  const int idleBefore = [&] {
    // Makes sure that the pool exists before the idle objects are counted; on a row that is
    // already set up the call changes nothing.
    row->InitControl();
    return row->IdleIconCount();
  }();
  Add(2101, 1);
  Add(2101, 2);
  Add(2102, 3);
  row->RemoveAllBuffIcon();
  // Three buffs used two objects. Giving back one object per buff instead of per icon would leave
  // the idle count one too high.
  EXPECT_EQ(row->IdleIconCount(), idleBefore);
  EXPECT_EQ(row->GetBuffCount(), 0);
  EXPECT_EQ(row->GetOwnerAid(), -1);
  EXPECT_FALSE(CanvasOn());
  // Each idle object is handed out once.
  std::set<engine::SceneObject*> handed;
  for (int i = 0; i < idleBefore; ++i) {
    Add(2101 + (i % 7), 200 + i);
  }
  for (const auto& icon : row->ShowingIcons()) handed.insert(icon.Get());
  // The set drops repeated pointers, so the sizes match only if no object was handed out for two
  // keys at once.
  EXPECT_EQ(handed.size(), row->ShowingIcons().size());
}

TEST_F(UIBuffStateTest, TheDetailWindowOpensOnTheTabOfTheBuffsKind) {
  // Has to be set before the buffs are added, because AddBuffIcon attaches the detail callback.
  row->bShowBuffDetailWnd = true;
  int tab = -1;
  std::size_t count = 0;
  row->detailOpener = [&](std::int64_t owner, const std::vector<BuffIconAttribute>& buffs, int index) {
    EXPECT_EQ(owner, 7);
    count = buffs.size();
    tab = index;
  };
  Add(2101, 1);
  Add(2102, 2);
  IconOf(1)->OnClick();
  EXPECT_EQ(tab, 1);  // "debuff"
  // The window gets all buffs of the row, not just the tapped one.
  EXPECT_EQ(count, 2u);
}

// An icon object back in the pool and handed to the next buff shows that
// buff's sprite, and no sprite when the buff has no icon.
TEST_F(UIBuffStateTest, AReusedIconShowsTheNewBuffsSpriteOrNoneAtAll) {
  struct Case {
    int key;
    const char* iconName;
    bool shown;
  };
  const Case cases[] = {{kNoIconKey, "", false}, {2102, "UI/Buff/icon_2102", true}};
  std::int64_t id = 1;
  for (const Case& c : cases) {
    Add(2101, id);
    // The sprite loads asynchronously, so a few frames must pass before it is on the image.
    Frame(3);
    UIBuffIcon* before = IconOf(id);
    ASSERT_NE(before->icon->sprite(), nullptr) << c.key;
    row->RemoveBuffIcon(id++);
    Add(c.key, id);
    Frame(2);
    UIBuffIcon* icon = IconOf(id);
    // The case proves something only if this is the object that showed 2101 before; a fresh one
    // would have no old sprite to clear.
    ASSERT_EQ(icon, before) << c.key;  // the pool hands the same object out again
    EXPECT_EQ(icon->IconName(), c.iconName) << c.key;
    EXPECT_EQ(icon->icon->sprite() != nullptr, c.shown) << c.key;
    EXPECT_EQ(icon->icon->enabled(), c.shown) << c.key;
    row->RemoveBuffIcon(id++);
  }
}

// The tap area lies over the icon: it takes the touch but must not hide the
// sprite under an image of its own.
TEST_F(UIBuffStateTest, TheIconsTapAreaDrawsNothingOverTheSprite) {
  Add(2101, 1);
  Frame(3);
  UIBuffIcon* icon = IconOf(1);
  ASSERT_NE(icon, nullptr);
  engine::Button* tap = icon->acClickViewBuffIconToolTipBtn.Get();
  ASSERT_NE(tap, nullptr);
  const auto* area = tap->GetComponent<engine::Image>();
  ASSERT_NE(area, nullptr);
  EXPECT_TRUE(area->raycastTarget());
  // The area needs an image to catch the touch, so it is kept invisible through zero alpha instead
  // of being left out.
  EXPECT_EQ(area->color().a, 0.0f);
}

}  // namespace

TEST_F(UIBuffStateTest, TheTestHookRemovesTheFirstBuffOfTheRowAndNothingOnAnEmptyRow) {
  row->TestRemoveBuffIcon();
  EXPECT_EQ(row->GetBuffCount(), 0);
  // The higher id goes in first, so the test can tell the lowest id from the oldest buff: 4 is
  // removed and 9 stays.
  Add(2102, 9);
  Add(2101, 4);
  row->TestRemoveBuffIcon();
  ASSERT_EQ(row->GetBuffCount(), 1);
  EXPECT_EQ(row->Buffs().count(9), 1u);
  EXPECT_EQ(row->ShowingIcons().size(), 1u);
}
