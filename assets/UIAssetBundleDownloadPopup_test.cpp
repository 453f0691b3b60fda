/*
 * Runs the popup's logic against doubles: a view that records what it is told and a host that
 * answers from flags and counts closes and exits. Most tests feed hand-made reports straight into
 * OnDownloadStateChanged; the prologue unpacking test lets the real download manager send them,
 * which reach the popup between OnBecameActive and OnBecameInactive. Show comes before the first
 * report of each test, as it sets the mode and the callback.
 */
#include "assets/UIAssetBundleDownloadPopup.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assets/AssetBundleDownloadManager.h"
#include "assets/testing/AssetTestBed.h"

namespace assets_test {
namespace {

using namespace ASSETBUNDLE::DOWNLOAD;
using Label = IAssetBundleDownloadPopupView::Label;

// The flags start opposite to what ShowSetsUpTheModes first expects of them (cancel true, group
// false and so on), so a setter the popup does not call fails the test instead of passing by luck.
class FakeView : public IAssetBundleDownloadPopupView {
 public:
  void SetText(Label label, std::string_view text) override {
    texts[label] = std::string(text);
    // The map keeps only the latest text per label; this list keeps order and repeats, which the
    // dropped-report checks count.
    writes.push_back({label, std::string(text)});
  }
  void SetGauge(float fill) override { gauge = fill; }
  void SetInfoActive(bool active) override { info = active; }
  void SetCloseButtonsActive(bool active) override { closeButtons = active; }
  void SetButtonGroupActive(bool active) override { group = active; }
  void SetCancelButtonActive(bool active) override { cancel = active; }
  void SetOkButtonActive(bool active) override { ok = active; }
  void SetRootAnchoredPosition(const engine::Vector2& p) override { root = p; }
  bool HasAnimator() const override { return true; }
  void PlayAnimator(std::string_view state) override { animator = std::string(state); }
  void SetClickHandlers(ClickHandlers h) override { handlers = std::move(h); }

  std::map<Label, std::string> texts;
  std::vector<std::pair<Label, std::string>> writes;
  float gauge = -1.0f;
  bool info = false, closeButtons = true, group = false, cancel = true, ok = true;
  engine::Vector2 root{};
  std::string animator;
  ClickHandlers handlers;
};

class FakeHost : public IAssetBundleDownloadPopupHost {
 public:
  // Keys the popup fills in get a short template with {0}; other keys come back in angle brackets,
  // so a label's text tells which key was asked for.
  std::string Text(std::string_view key) override {
    if (key == "popUp_resource_download_remaining_time") return "{0} left";
    if (key == "popUp_resource_download_speed") return "at {0}";
    if (key == "comn_RemainingTime_Day") return "{0}d";
    if (key == "comn_RemainingTime_OnlyHour") return "{0}h";
    if (key == "comn_RemainingTime_MinuteOnly") return "{0}m";
    return "<" + std::string(key) + ">";
  }
  bool IsPlaySceneLoaded() override { return playScene; }
  bool IsPlayTouchBlocked() override { return touchBlocked; }
  bool IsPartyInvitationShowing() override { return false; }
  bool IsFindUserPopupShowing() override { return false; }
  bool IsTutorialPlaying() override { return tutorial; }
  void CloseAllPopups() override { ++closes; }
  void ExitGame() override { ++exits; }

  bool playScene = false, touchBlocked = false, tutorial = false;
  int closes = 0, exits = 0;
};

// Percent is a fraction, so 0.25 is shown as 25.00%. Speed and Eta keep their defaults here; a
// test that needs them sets them on the result.
DownloadStateData Report(DownloadState state, float percent, std::int64_t cur = 0, std::int64_t total = 0,
                         StateResult result = StateResult::Working) {
  DownloadStateData d;
  d.State = state;
  d.Percent = percent;
  d.Current = cur;
  d.Total = total;
  d.Result = result;
  return d;
}

class DownloadPopupTest : public AssetTestBed {
 protected:
  void SetUp() override {
    AssetTestBed::SetUp();
    manager_ = AssetBundleDownloadManager::Instance();
  }
  void TearDown() override {
    // The timing is static and would otherwise carry over from the unpacking test into the next
    // one.
    AssetBundleDownloadManager::SetTiming({});
    AssetTestBed::TearDown();
  }
  std::size_t Writes(Label label) const {
    std::size_t n = 0;
    for (const auto& w : view_.writes) n += w.first == label;
    return n;
  }

  FakeView view_;
  FakeHost host_;
  AssetBundleDownloadManager* manager_ = nullptr;
};

TEST_F(DownloadPopupTest, ShowSetsUpTheModes) {
  UIAssetBundleDownloadPopup popup(view_, host_);
  popup.OnCreated();
  EXPECT_EQ(view_.texts[Label::Title], "<popUp_resource_download_title>");
  EXPECT_EQ(view_.texts[Label::Cancel], "<comn_end>");
  EXPECT_EQ(view_.handlers.cancelSound, "event:/es2d/ui/cancel");
  EXPECT_FALSE(view_.cancel);

  popup.Show(false, nullptr);
  EXPECT_FLOAT_EQ(view_.root.y, -220.0f);
  EXPECT_TRUE(view_.group);
  EXPECT_TRUE(view_.cancel);
  EXPECT_FALSE(view_.ok);
  EXPECT_FALSE(view_.closeButtons);
  EXPECT_TRUE(view_.info);
  EXPECT_EQ(view_.animator, "idle");

  popup.Show(true, nullptr);
  EXPECT_FLOAT_EQ(view_.root.y, -280.0f);
  EXPECT_FALSE(view_.group);
  EXPECT_TRUE(view_.closeButtons);
  // Still wired after two Shows: close asks the host to close the popups, cancel exits the game,
  // matching its comn_end label.
  view_.handlers.onClose();
  EXPECT_EQ(host_.closes, 1);
  view_.handlers.onCancel();
  EXPECT_EQ(host_.exits, 1);
}

TEST_F(DownloadPopupTest, SmallChangesAreDroppedStateChangesNever) {
  UIAssetBundleDownloadPopup popup(view_, host_);
  popup.Show(false, nullptr);
  popup.OnDownloadStateChanged(Report(DownloadState::Check, 0.5f, 2, 4));
  EXPECT_EQ(view_.texts[Label::Desc], "50.00%");
  const std::size_t before = view_.writes.size();
  // Same state and counts, and percent moves by only 0.0005, so nothing is written. The next
  // report has the same percent, but Current going from 2 to 3 is enough to get through.
  popup.OnDownloadStateChanged(Report(DownloadState::Check, 0.5005f, 2, 4));
  EXPECT_EQ(view_.writes.size(), before);
  popup.OnDownloadStateChanged(Report(DownloadState::Check, 0.5005f, 3, 4));
  EXPECT_GT(view_.writes.size(), before);

  // A state change first empties the labels, then writes the new texts.
  view_.writes.clear();
  popup.OnDownloadStateChanged(Report(DownloadState::Unzip, 0.5f, 1, 2));
  ASSERT_GE(view_.writes.size(), 4u);
  EXPECT_EQ(view_.writes[0], std::make_pair(Label::Desc, std::string()));
  EXPECT_EQ(view_.writes[1], std::make_pair(Label::Speed, std::string()));
  EXPECT_EQ(view_.writes[2], std::make_pair(Label::RemainTime, std::string()));
  EXPECT_EQ(view_.texts[Label::Desc], "50.00% (1/2)");
}

TEST_F(DownloadPopupTest, DownloadTextsSpeedAndRemainingTime) {
  UIAssetBundleDownloadPopup popup(view_, host_);
  popup.Show(false, nullptr);
  struct Case {
    float speed;
    float eta;
    const char* speedText;
    const char* remain;
  } cases[] = {
      {1048576.0f, 30.0f, "at 1024.00 KB/s", "1m left"},
      {1024.0f, 86400.0f, "at 1024.00 B/s", "1d left"},
      {2097152.0f, 7200.0f, "at 2.00 MB/s", "2h left"},
      {10.0f, 0.0f, "at 10.00 B/s", ""},
  };
  std::int64_t cur = 0;
  for (const auto& c : cases) {
    // Current climbs 1 MB per case, so the reports differ in more than Speed and Eta and none is
    // dropped as a small change.
    DownloadStateData d = Report(DownloadState::Download, 0.25f, cur += 1048576, 4194304);
    d.Speed = c.speed;
    d.Eta = c.eta;
    popup.OnDownloadStateChanged(d);
    EXPECT_EQ(view_.texts[Label::Speed], c.speedText);
    EXPECT_EQ(view_.texts[Label::RemainTime], c.remain);
  }
  // Percent comes from the report and is not worked out from the counts: four steps of 1048576
  // make 4194304 of 4194304, yet the text stays at 25.00%.
  EXPECT_EQ(view_.texts[Label::Desc], "25.00% (4.00MB/4.00MB)");
}

TEST_F(DownloadPopupTest, NormalModeAnswersTrueAtTheEndAndFalseOnceOnFailure) {
  std::vector<bool> closes;
  UIAssetBundleDownloadPopup popup(view_, host_);
  popup.Show(false, [&](bool ok) { closes.push_back(ok); });
  // The opener must hear false once, however many times the same failure is reported.
  for (int i = 0; i < 3; ++i) {
    popup.OnDownloadStateChanged(Report(DownloadState::Download, 0.3f, 1, 2, StateResult::Failed));
  }
  EXPECT_EQ(closes, (std::vector<bool>{false}));
  EXPECT_EQ(view_.texts[Label::Desc], "<systemMsg_network_error>");

  closes.clear();
  popup.Show(false, [&](bool ok) { closes.push_back(ok); });
  popup.OnDownloadStateChanged(Report(DownloadState::All_Completed, 1.0f, 0, 0, StateResult::Succeed));
  EXPECT_EQ(closes, (std::vector<bool>{true}));
}

// The prologue popup stays open over a restarted step: a second failure
// after the restarted step's progress is shown again.
TEST_F(DownloadPopupTest, AFailureAfterNewProgressIsShownAgain) {
  UIAssetBundleDownloadPopup popup(view_, host_);
  popup.Show(true, nullptr);
  popup.OnDownloadStateChanged(Report(DownloadState::Download, 0.3f, 1, 4, StateResult::Failed));
  EXPECT_EQ(view_.texts[Label::Desc], "<systemMsg_network_error>");
  popup.OnDownloadStateChanged(Report(DownloadState::Download, 0.5f, 2097152, 4194304));
  EXPECT_EQ(view_.texts[Label::Desc], "50.00% (2.00MB/4.00MB)");
  // State, percent and counts equal those of the report just shown and only Result differs, so a
  // failure has to get past the small-change rule.
  popup.OnDownloadStateChanged(Report(DownloadState::Download, 0.5f, 2097152, 4194304, StateResult::Failed));
  EXPECT_EQ(view_.texts[Label::Desc], "<systemMsg_network_error>");
  // The same failure again leaves the description alone.
  const std::size_t before = Writes(Label::Desc);
  popup.OnDownloadStateChanged(Report(DownloadState::Download, 0.5f, 2097152, 4194304, StateResult::Failed));
  EXPECT_EQ(Writes(Label::Desc), before);
}

// A popup that is already open and saw the end is shown again in normal
// mode: the check's report of the end reaches the new opener.
TEST_F(DownloadPopupTest, ShowingAnOpenPopupAgainHearsTheEndAgain) {
  UIAssetBundleDownloadPopup popup(view_, host_);
  popup.Show(true, nullptr);
  const DownloadStateData end = Report(DownloadState::All_Completed, 1.0f, 0, 0, StateResult::Succeed);
  popup.OnDownloadStateChanged(end);
  std::vector<bool> closes;
  popup.Show(false, [&](bool ok) { closes.push_back(ok); });
  // This report equals the one already seen in every field; it gets through only because Show made
  // the popup forget what it last saw.
  popup.OnDownloadStateChanged(end);
  EXPECT_EQ(closes, (std::vector<bool>{true}));
}

TEST_F(DownloadPopupTest, PrologueOkStartsUnpackingOnlyWhenDownloaded) {
  AssetBundleDownloadManager::SetTiming({0.05, 100.0});
  core_.assetUrl = "http://127.0.0.1:9";
  UIAssetBundleDownloadPopup popup(view_, host_);
  popup.Show(true, nullptr);
  popup.OnBecameActive();
  popup.OnClickOk();  // not downloaded yet
  EXPECT_EQ(manager_->CurStateData().State, DownloadState::None);

  // The manager's report reaches the popup within this call, so the view can be checked without
  // running a frame.
  manager_->SetDownloadState(DownloadState::Download);  // nothing listed: completes at once
  ASSERT_EQ(manager_->CurStateData().State, DownloadState::Download_Completed);
  EXPECT_TRUE(view_.ok);
  EXPECT_TRUE(view_.group);
  EXPECT_EQ(view_.texts[Label::Desc], "<resource_download_complete>");
  popup.OnClickOk();
  EXPECT_EQ(manager_->CurStateData().State, DownloadState::Unzip);
  EXPECT_FALSE(view_.ok);
  EXPECT_FALSE(view_.group);

  // Ends the listening begun by OnBecameActive; the writes are cleared after it, so the empty
  // check below sees only what the manager's next change causes.
  popup.OnBecameInactive();
  view_.writes.clear();
  manager_->SetDownloadState(DownloadState::All_Completed);
  EXPECT_TRUE(view_.writes.empty());  // a closed popup hears nothing
}

TEST_F(DownloadPopupTest, ClosesItselfWhenThePlaySceneIsBusy) {
  UIAssetBundleDownloadPopup popup(view_, host_);
  popup.Show(false, nullptr);
  popup.OnFrame();
  EXPECT_EQ(host_.closes, 0);
  host_.touchBlocked = true;  // outside the play scene this does not count
  popup.OnFrame();
  EXPECT_EQ(host_.closes, 0);
  host_.playScene = true;
  popup.OnFrame();
  EXPECT_EQ(host_.closes, 1);
  // CloseAllPopups on the double only counts, so isInit went false in the popup itself. The next
  // frame, with the scene still blocked, closes nothing more.
  EXPECT_FALSE(popup.isInit());
  popup.OnFrame();
  EXPECT_EQ(host_.closes, 1);
}

}  // namespace
}  // namespace assets_test
