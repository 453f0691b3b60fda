#include "core/MirelClock.h"
#include "ui/hud/target/UIBuffDetailWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/connector/records/skill.pb.h"
#include "services/testing/RecordingConnector.h"
#include "ui/hud/MirelHud.h"
#include "services/testing/RecordingSkillRows.h"
#include "services/testing/RecordingStrings.h"
#include "ui/hud/target/UIBuffDetailItem.h"
#include "ui/hud/target/UIBuffDetailTab.h"
#include "ui/hud/target/UIBuffIcon.h"
#include "ui/hud/target/UIBuffState.h"
#include "ui/hud/target/testing/TargetTestBed.h"
#include "ui/widgets/tabs/UICatagoryTab.h"

namespace target_test {
namespace {

constexpr std::int64_t kOwner = 3001;
// The position of "debuff" in TabBuffTypes; the fixture buffs opened here appear on that tab.
constexpr int kDebuffTab = 1;

class UIBuffDetailWndTest : public TargetTestBed {
 protected:
  // With tableKey00 at 0 the window falls back to the buff's own key, so this row covers that case
  // and the extra key together.
  void AddTables(tablebuilder::FixtureTables& t) override {
    // The tooltip of buff 2107 needs the server's values of itself and of buff 2103.
    t.Add("GameStringTooltipData", R"([{"key": "buff_info_2107", "tableKey00": 0, "tableKey01": 2103}])");
  }
  // Both views are opened by template path, so each needs its template registered before a test
  // opens it.
  void AddTemplates() override {
    AddTemplate(std::string(UIBuffDetailWnd::kTemplatePath) + ".template", "UIBuffDetailWnd",
                [](engine::SceneObject& root) { UIBuffDetailWnd::BuildTemplate(root); });
    AddTemplate(std::string(UIBuffDetailTab::kTemplatePath) + ".template", "UIBuffDetailTab",
                [](engine::SceneObject& root) { UIBuffDetailTab::BuildTemplate(root); });
  }
  void SetUp() override {
    TargetTestBed::SetUp();
    // The day format is used by the remaining-time table, and the name shows that AddBuff fills
    // abnormalName from the strings.
    strings.texts = {{"comn_RemainingTime_Day", "{0}d"}, {"buff_name", "Bleed"}};
  }

  // Only the fields the tests need are set; count is left out because the window works it out
  // while rebuilding.
  static BuffIconAttribute Buff(int key, std::int64_t id, float timeOut) {
    BuffIconAttribute record;
    record.buffKey = key;
    record.buffId = id;
    record.owner_aid = kOwner;
    record.SetTimeOut(timeOut);
    record.abnormalName = "Bleed";
    return record;
  }
  // The two frames let the window and its list run their frame steps before the checks.
  UIBuffDetailWnd* Open(const std::vector<BuffIconAttribute>& buffs, int tab = kDebuffTab) {
    UIBuffDetailWnd* wnd = UIBuffDetailWnd::Open(kOwner, buffs, tab);
    Frame(2);
    return wnd;
  }
  // Repeats the window's own calculation, which is local to its source file. Comparisons allow 0.5
  // seconds because the clock runs on during the test.
  static float Left(const BuffIconAttribute& line) {
    return line.time_out - (MirelClock::RealtimeSinceStartup() - line.time_out_stamp);
  }

  // Each face points at the recorder declared before it. Members are destroyed in reverse order,
  // so the pointer goes before its target.
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingSkillRows skillRows;
  ScopedFace<SkillRowsFace> skillRowsFace{&skillRows};
};

// Id 2 with 40 seconds replaces id 1 with 10, and both count. After the removal of id 2 the line
// falls back to id 1 with a count of 1.
TEST_F(UIBuffDetailWndTest, InstancesOfOneBuffShowOneLineWithTheMostTimeLeft) {
  UIBuffDetailWnd* wnd = Open({Buff(2101, 1, 10.0f), Buff(2101, 2, 40.0f), Buff(2102, 3, 5.0f)});
  ASSERT_NE(wnd, nullptr);
  ASSERT_EQ(wnd->CurrentLines().size(), 2u);
  EXPECT_EQ(wnd->CurrentLines()[0].buffId, 2);
  EXPECT_EQ(wnd->CurrentLines()[0].count, 2);
  EXPECT_NEAR(Left(wnd->CurrentLines()[0]), 40.0f, 0.5f);
  EXPECT_EQ(wnd->CurrentLines()[1].buffKey, 2102);
  wnd->RemoveBuff(kOwner, 2);
  // If this event were accepted, id 1 would go too and only the line of 2102 would remain after
  // the refresh.
  wnd->RemoveBuff(kOwner + 1, 1);  // another actor's event
  EXPECT_EQ(wnd->CurrentLines()[0].buffId, 2);
  wnd->Refresh();
  ASSERT_EQ(wnd->CurrentLines().size(), 2u);
  EXPECT_EQ(wnd->CurrentLines()[0].buffId, 1);
  EXPECT_EQ(wnd->CurrentLines()[0].count, 1);
}

// The buff manager asks the HUD after every buff packet: only then do the
// marked removals and updates reach the open window's lines.
TEST_F(UIBuffDetailWndTest, TheHudsRefreshRebuildsTheOpenWindowOnlyAfterAChange) {
  MirelHud hud;
  hud.RefreshBuffDetailWindow();  // no window open: nothing to do
  UIBuffDetailWnd* wnd = Open({Buff(2101, 1, 10.0f), Buff(2102, 3, 5.0f)});
  ASSERT_NE(wnd, nullptr);
  ASSERT_EQ(wnd->CurrentLines().size(), 2u);
  wnd->RemoveBuff(kOwner, 3);
  // Still two lines: the removal is only marked, and no frame has passed since.
  EXPECT_EQ(wnd->CurrentLines().size(), 2u);
  hud.RefreshBuffDetailWindow();
  ASSERT_EQ(wnd->CurrentLines().size(), 1u);
  EXPECT_EQ(wnd->CurrentLines()[0].buffKey, 2101);
  wnd->UpdateBuff(kOwner, 1, 60.0f, 2);
  hud.RefreshBuffDetailWindow();
  ASSERT_EQ(wnd->CurrentLines().size(), 1u);
  EXPECT_NEAR(Left(wnd->CurrentLines()[0]), 60.0f, 0.5f);
  EXPECT_EQ(wnd->CurrentLines()[0].buffEffectCount, 2);
}

// Covers the changes of format: hours appear only from 3600 seconds on, so 3700 is 1 hour, 1
// minute and 40 seconds. A day and 3599 seconds still reads one day, while 90000, a day and a full
// hour, reads two.
TEST_F(UIBuffDetailWndTest, RemainingTimesTable) {
  const std::vector<std::pair<int, std::string>> cases{
      {59, "00:59"}, {3599, "59:59"}, {3700, "01:01:40"}, {86400 + 3599, "1d"}, {90000, "2d"}, {0, "00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(UIBuffDetailItem::RemainText(seconds), text) << seconds;
}

// A time of 0 stands for no limit: that line shows the mark and hides the time text, while the
// 30-second line runs a timer.
TEST_F(UIBuffDetailWndTest, ABuffWithoutATimeLimitShowsTheNoLimitMarks) {
  Open({Buff(2101, 1, 0.0f), Buff(2102, 2, 30.0f)});
  std::vector<UIBuffDetailItem*> lines;
  for (auto* item : UIBuffDetailWnd::Get()->sceneObject()->GetComponentsInChildren<UIBuffDetailItem>())
    if (item->sceneObject()->activeInHierarchy()) lines.push_back(item);
  ASSERT_EQ(lines.size(), 2u);
  // Sorted by row index, so the checks do not depend on the order of the items in the scene.
  std::sort(lines.begin(), lines.end(), [](auto* a, auto* b) { return a->Index() < b->Index(); });
  EXPECT_TRUE(lines[0]->_infinityImgs[0]->activeSelf());
  EXPECT_FALSE(lines[0]->_remainTimeText->sceneObject()->activeSelf());
  EXPECT_FALSE(lines[1]->_infinityImgs[0]->activeSelf());
  EXPECT_TRUE(lines[1]->IsTimerRunning());
  EXPECT_EQ(lines[0]->_nameTexts[0]->text(), "Bleed");
}

// The window's list hands its lines out again as it scrolls: a line bound to a
// buff without an icon shows no sprite, not the one of its previous buff.
TEST_F(UIBuffDetailWndTest, ALineBoundAgainToABuffWithoutAnIconShowsNone) {
  // The line is built without a window, so both SetData calls are sure to reach the same item.
  engine::SceneObject* object = UIBuffDetailItem::Build(canvas->transform());
  UIBuffDetailItem* line = object->GetComponent<UIBuffDetailItem>();
  BuffIconAttribute withIcon = Buff(2101, 1, 10.0f);
  withIcon.iconName = "UI/Buff/icon_2101";
  line->SetData(withIcon, 0);
  ASSERT_EQ(line->_uiBuffIcon->IconName(), "UI/Buff/icon_2101");
  line->SetData(Buff(2102, 2, 10.0f), 0);
  EXPECT_EQ(line->_uiBuffIcon->IconName(), "");
  EXPECT_FALSE(line->_uiBuffIcon->icon->enabled());
}

// The same owner with an empty list and tab 0 must change neither lines nor tab; the next owner id
// with the same arguments changes both.
TEST_F(UIBuffDetailWndTest, AnotherOwnerReplacesTheListButTheSameOwnerChangesNothing) {
  UIBuffDetailWnd* wnd = Open({Buff(2101, 1, 10.0f)});
  wnd->SetData(kOwner, {}, 0);
  EXPECT_EQ(wnd->CurrentLines().size(), 1u);
  EXPECT_EQ(wnd->SelectedTab(), kDebuffTab);
  wnd->SetData(kOwner + 1, {}, 0);
  EXPECT_TRUE(wnd->CurrentLines().empty());
  EXPECT_EQ(wnd->SelectedTab(), 0);
}

// Buff 2101 finds no tooltip row here, so the click opens the detail without any request.
TEST_F(UIBuffDetailWndTest, ALineWithoutServerValuesOpensTheDetailTabAtOnce) {
  UIBuffDetailWnd* wnd = Open({Buff(2101, 1, 10.0f), Buff(2101, 2, 20.0f)});
  wnd->OnClickBuffItem(0);
  UIBuffDetailTab* detail = UIBuffDetailTab::Get();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->BuffKey(), 2101);
  EXPECT_EQ(wnd->SelectedIndex(), 0);
  EXPECT_TRUE(connector.SentOf<KVNF::cs_variable_buff_info_list_req>().empty());
  // Another tab clears the selection and closes the detail tab.
  wnd->OnChangeCatagoryTab(0);
  // Gives the closing of the detail tab time to finish before IsOpened is read.
  Frame(2);
  EXPECT_EQ(wnd->SelectedIndex(), -1);
  EXPECT_FALSE(UIBuffDetailTab::IsOpened());
}

// Follows the whole exchange: the click sends keys 2107 and 2103 with 2107 as context, nothing
// opens yet, and the answer with that context opens the detail.
TEST_F(UIBuffDetailWndTest, ServerValuesAreAskedForAndTheAnswerOpensTheDetailTab) {
  UIBuffDetailWnd* wnd = Open({Buff(2107, 7, 10.0f)});
  wnd->OnClickBuffItem(0);
  const auto requests = connector.SentOf<KVNF::cs_variable_buff_info_list_req>();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0]->owner_aid(), kOwner);
  EXPECT_EQ(requests[0]->context(), 2107);
  EXPECT_EQ(std::vector<int>(requests[0]->buff_key_list().begin(), requests[0]->buff_key_list().end()),
            (std::vector<int>{2107, 2103}));
  EXPECT_FALSE(UIBuffDetailTab::IsOpened());
  KVNF::sc_variable_buff_info_list_res res;
  res.set_context(2107);
  res.add_variable_info()->set_buff_key(2107);
  // The handler is called directly in place of a message arriving from the field server.
  wnd->On_sc_variable_buff_info_list_res(AGENTTYPE::FIELD, 0, res);
  ASSERT_NE(UIBuffDetailTab::Get(), nullptr);
  EXPECT_EQ(UIBuffDetailTab::Get()->BuffKey(), 2107);
  // The selected line again while its tab is open asks nothing.
  wnd->OnClickBuffItem(0);
  EXPECT_EQ(connector.SentOf<KVNF::cs_variable_buff_info_list_req>().size(), 1u);
}

// No frame or refresh comes before the first checks, because AddBuff rebuilds at once. Of the
// three buffs, 2199 is dropped for its hidden icon and 2104 for its owner.
TEST_F(UIBuffDetailWndTest, TheOwnersNewBuffsJoinAtOnce) {
  UIBuffDetailWnd* wnd = Open({});
  wnd->AddBuff(kOwner, 2103, 9, 12.0f, 2, MirelPlayerOpposition::None);
  wnd->AddBuff(kOwner, 2199, 10, 12.0f, 0, MirelPlayerOpposition::None);  // shows no icon
  wnd->AddBuff(kOwner + 1, 2104, 11, 12.0f, 0, MirelPlayerOpposition::None);
  ASSERT_EQ(wnd->CurrentLines().size(), 1u);
  EXPECT_EQ(wnd->CurrentLines()[0].buffEffectCount, 2);
  EXPECT_EQ(wnd->CurrentLines()[0].abnormalName, "Bleed");
  wnd->UpdateBuff(kOwner, 9, 30.0f, 3);
  Frame();  // the frame's end draws the change
  EXPECT_EQ(wnd->CurrentLines()[0].buffEffectCount, 3);
  EXPECT_NEAR(Left(wnd->CurrentLines()[0]), 30.0f, 0.5f);
}

// Enters through the buff row instead of the window: the row has to pass on both the owner id and
// the buff it was given.
TEST_F(UIBuffDetailWndTest, ABuffRowThatOpensTheWindowHandsItsOwnersBuffs) {
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("row", canvas->transform());
  UIBuffState* row = UIBuffState::BuildTemplate(*root);
  row->bShowBuffDetailWnd = true;
  Frame();
  row->AddBuffIcon(kOwner, 2101, 1, 10.0f, 0, MirelPlayerOpposition::None);
  row->OnShowBuffDetailWnd(kDebuffTab);
  ASSERT_NE(UIBuffDetailWnd::Get(), nullptr);
  EXPECT_EQ(UIBuffDetailWnd::Get()->OwnerAID(), kOwner);
  EXPECT_EQ(UIBuffDetailWnd::Get()->CurrentLines().size(), 1u);
}


// Three widths of 180 and two gaps of 10 fill 560. The sizes are read after the frames have run,
// so a layout step that resized the tabs would show.
TEST_F(UIBuffDetailWndTest, ItsThreeTabsKeepTheWidthTheirRowIsLaidOutFor) {
  UIBuffDetailWnd* wnd = Open({Buff(2101, 1, 30.0f)});
  ASSERT_NE(wnd, nullptr);
  engine::Transform* row = wnd->_uiCatagoryTab->transform();
  ASSERT_EQ(row->childCount(), 3);
  for (int i = 0; i < row->childCount(); ++i)
    EXPECT_EQ(engine::RectTransform::Of(row->GetChild(i)->sceneObject())->sizeDelta(), (engine::Vector2{180, 60}));
}

}  // namespace
}  // namespace target_test
