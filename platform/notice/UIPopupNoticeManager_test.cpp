/*
 * Drives the notice manager and the real notice view frame by frame against a recording HUD, whose
 * list the tests fill, reload or remove. The fixture replaces the clock, the preferences and the
 * event sequence's update, so time and stored marks are under the test's control. A typical test
 * adds notices, calls Play, steps frames until the view is up, then presses its controls and
 * checks the IsClose marks or stored keys. The last test also serves pictures from an HTTP site of
 * its own.
 */
#include "platform/notice/UIPopupNoticeManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include <httplib.h>

#include "data/strings/MirelLanguageSetting.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/testing/PngBytes.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/RectTransform.h"
#include "platform/notice/UIPopupNotice.h"
#include "sdk/webview/ExternalBrowser.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPlatform.h"
#include "tools/devserver/http/DevHttpSite.h"
#include "ui/framework/EventSquanceType.h"
#include "ui/framework/Manager.h"
#include "ui/framework/MirelEventSequanceManager.h"
#include "ui/framework/testing/UITestBed.h"
#include "util/DateTime.h"

namespace {

constexpr double kNow = 1'800'000'000;  // 2027-01-15 08:00 UTC

class PopupNoticeTest : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    AddTemplate(std::string(UIPopupNotice::kTemplatePath) + ".template", "UIPopupNotice", UIPopupNotice::BuildTemplate);
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    dir_ = engine::Paths::TempDir() / "popup_notice";
    std::filesystem::create_directories(dir_);
    engine::Prefs::Instance().Load(dir_ / "prefs.json");
    // Time is now_ plus the engine's running time: stepping frames moves it on, and a test jumps
    // hours by changing now_. The lambda holds this, so TearDown has to take the clock away before
    // the fixture is gone.
    DateTime::SetClock([this] { return DateTime::UnixEpoch().AddSeconds(now_ + engine::Time::realtimeSinceStartup()).Ticks(); });
    engine::Engine::AddFrameHook(engine::FrameStage::EarlyUpdate,
                                 [] { MirelEventSequanceManager::ManualUpdate(static_cast<float>(engine::Time::deltaTime())); });
    core_.playerId = 42;
    MirelLanguageSetting::_languageApp = "eng";
    // An empty list is not a missing one: after reset() the HUD has no list to give, and Play
    // takes another path.
    hud_.popupNotices.emplace();
    manager_ = UIPopupNoticeManager::Instance();
    frames.Step();
  }
  void TearDown() override {
    // The manager, the event sequence, the clock and the language are process-wide, so what one
    // test leaves in them would reach the next.
    UIPopupNoticeManager::ClearVariablesSingleton();
    MirelEventSequanceManager::Clear();
    DateTime::SetClock(nullptr);
    MirelLanguageSetting::_languageApp = "";
    engine::Prefs::Instance().Load(dir_ / "none.json");
    UITestBed::TearDown();
    std::filesystem::remove_all(dir_);
  }
  // The window runs from 100 s before now_ to 100000 s after, so the notice is due unless the
  // caller changes it. The returned reference points into the vector and is good only until the
  // next Add, which may move the elements.
  PopupNoticeData& Add(std::int64_t id, bool notShow = true, bool detail = false) {
    PopupNoticeData n;
    n.Id = id;
    n.StartTime = static_cast<std::int64_t>(now_) - 100;
    n.EndTime = static_cast<std::int64_t>(now_) + 100000;
    n.ViewNotShowButton = notShow;
    n.ViewDetailButton = detail;
    n.Texts["eng"] = "text " + std::to_string(id);
    n.Titles["eng"] = "title " + std::to_string(id);
    n.DetailUrls["eng"] = "https://example.com/notice/" + std::to_string(id);
    hud_.popupNotices->push_back(n);
    return hud_.popupNotices->back();
  }
  // The manager keeps its reference after a notice closes, so the view counts as shown only while
  // IsShow agrees.
  UIPopupNotice* Shown() {
    UIPopupNotice* view = manager_->Shown();
    return view && view->IsShow() ? view : nullptr;
  }
  bool PresentationQueued() const { return !MirelEventSequanceManager::Entries().empty(); }

  double now_ = kNow;
  std::filesystem::path dir_;
  RecordingHud hud_;
  ScopedFace<HudFace> hudFace_{&hud_};
  RecordingPlatform platform_;
  ScopedFace<PlatformFace> platformFace_{&platform_};
  UIPopupNoticeManager* manager_ = nullptr;
};

TEST_F(PopupNoticeTest, DueNoticesShowOneAfterAnotherByIdAndThePresentationEnds) {
  // Notice 3 has the toggle but no detail button, notice 7 the reverse, so the two show both
  // states of _EmptyButton.
  Add(3);
  Add(7, false, true);
  manager_->Play();
  frames.Step();
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Shown()->PopupId(), 3);
  EXPECT_EQ(Shown()->_TitleText->text(), "title 3");
  EXPECT_EQ(Shown()->_MainContentsText->text(), "text 3");
  EXPECT_TRUE(Shown()->_EmptyButton->activeSelf());  // the toggle without the detail button
  manager_->Play();  // while playing: nothing
  EXPECT_EQ(MirelEventSequanceManager::Entries().size(), 1u);
  Shown()->OnClickedOKButton();
  // Two frames are enough to notice the closing but not to pass kGapSeconds; the 0.2 s step below
  // is.
  frames.Step(2);
  EXPECT_EQ(Shown(), nullptr);  // 0.1 s between notices
  frames.StepSeconds(0.2);
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Shown()->PopupId(), 7);
  EXPECT_FALSE(Shown()->_EmptyButton->activeSelf());
  Shown()->OnClickedDetailButton();
  EXPECT_EQ(sdk::webview::ExternalBrowser::LastOpened(), "https://example.com/notice/7");
  Shown()->OnClickedOKButton();
  // The gap is waited out after the last notice too, so Finish runs only once another 0.1 s has
  // passed.
  frames.StepSeconds(0.3);
  EXPECT_FALSE(manager_->IsPlaying());
  EXPECT_FALSE(PresentationQueued());
  EXPECT_TRUE((*hud_.popupNotices)[0].IsClose && (*hud_.popupNotices)[1].IsClose);
}

// The shown notice's parts each stand in a place of their own, and real
// taps reach its controls: the toggle marks the notice, OK closes it.
TEST_F(PopupNoticeTest, TheNoticesPartsStandApartAndTapsReachTheToggleAndOk) {
  using engine::testing::UiTestScene;
  UiTestScene::MakeEventSystem();
  engine::testing::UiTestInput input{frames};
  Add(5, true, true);
  manager_->Play();
  frames.Step(2);
  UIPopupNotice* view = Shown();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(UiTestScene::OverlappingParts({{"title", view->_TitleText->sceneObject()},
                                           {"text", view->_TextNoticeScrollView.Get()},
                                           {"do not show", view->_NotUseButton->sceneObject()},
                                           {"detail", view->_DetailButton->sceneObject()},
                                           {"ok", view->_OKButton->sceneObject()}}),
            "");
  EXPECT_EQ(UiTestScene::TakerAtCentreOf(view->_DetailButton->sceneObject()), view->_DetailButton->sceneObject());
  input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(view->_NotUseButton->sceneObject())));
  EXPECT_TRUE(view->IsCheckedDonotShowToday(5)) << "the tap ticks the choice";
  input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(view->_OKButton->sceneObject())));
  EXPECT_FALSE(view->IsShow()) << "the tap on OK closes the notice";
}

// The HUD's notice data may reload its list while a notice is on screen:
// the sequence marks the reloaded notice handled and goes on with the next.
TEST_F(PopupNoticeTest, AListReloadedWhileANoticeShowsIsFollowed) {
  Add(3);
  Add(7);
  manager_->Play();
  frames.Step();
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Shown()->PopupId(), 3);
  // The copy is taken while notice 3 still shows, so its IsClose is false. Emptying and refilling
  // the list gives the same ids in new storage, so only a fresh lookup can mark the entry checked
  // below.
  std::vector<PopupNoticeData> reloaded = *hud_.popupNotices;
  hud_.popupNotices.reset();  // the old list's storage goes away
  hud_.popupNotices.emplace(std::move(reloaded));
  Shown()->OnClickedOKButton();
  frames.StepSeconds(0.2);
  EXPECT_TRUE((*hud_.popupNotices)[0].IsClose);
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Shown()->PopupId(), 7);
  Shown()->OnClickedOKButton();
  frames.StepSeconds(0.3);
  EXPECT_FALSE(manager_->IsPlaying());
}

TEST_F(PopupNoticeTest, ANoticeWhoseEndIsNowIsNotShown) {
  // Add sets an end 100000 s ahead; moving it to now_ makes the time check fail before a view is
  // opened, and the run ends with nothing shown.
  Add(1).EndTime = static_cast<std::int64_t>(now_);
  manager_->Play();
  frames.Step(3);
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_FALSE(manager_->IsPlaying());
}

TEST_F(PopupNoticeTest, DoNotShowTodayLastsUntilUtcMidnight) {
  Add(5);
  manager_->Play();
  frames.Step();
  ASSERT_NE(Shown(), nullptr);
  Shown()->_NotUseButton->SetIsOn(true);
  EXPECT_TRUE(engine::Prefs::Instance().HasKey("DPN_5_42"));
  Shown()->OnClickedOKButton();
  frames.StepSeconds(0.3);
  EXPECT_TRUE(UIPopupNotice::IsCheckedDonotShowToday(5));
  // 08:00 plus 16 hours is exactly 00:00 UTC of the next day, and the engine's running time comes
  // on top of it.
  now_ += 16 * 3600;  // past the next UTC midnight
  EXPECT_FALSE(UIPopupNotice::IsCheckedDonotShowToday(5));
}

TEST_F(PopupNoticeTest, AMarkedNoticeIsSkippedAndUntickingDeletesTheMark) {
  // With the mark already stored, SetData refuses notice 2 and the manager closes it without a
  // wait for OK, so notice 4 is up after three frames.
  UIPopupNotice::WriteDonotShowToday(2);
  Add(2);
  Add(4);
  manager_->Play();
  frames.Step(3);
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Shown()->PopupId(), 4);
  EXPECT_TRUE((*hud_.popupNotices)[0].IsClose);
  Shown()->_NotUseButton->SetIsOn(true);
  Shown()->_NotUseButton->SetIsOn(false);
  EXPECT_FALSE(engine::Prefs::Instance().HasKey("DPN_4_42"));
}

TEST_F(PopupNoticeTest, AnEmptyOrMissingListEndsAtOnceAndALaterPlayStillWorks) {
  // The empty list still queues an entry, which the routine ends through Finish; with no list,
  // Play returns before it queues anything.
  manager_->Play();
  frames.Step(2);
  EXPECT_FALSE(manager_->IsPlaying());
  EXPECT_FALSE(PresentationQueued());
  hud_.popupNotices.reset();
  manager_->Play();
  EXPECT_FALSE(manager_->IsPlaying());  // no list: not stuck
  hud_.popupNotices.emplace();
  Add(9);
  manager_->Play();
  frames.Step();
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Shown()->PopupId(), 9);
}

}  // namespace

// An image notice downloads its picture from the address of the player's
// language and shows it; a notice whose picture cannot be had keeps its
// title and buttons, without a picture.
TEST_F(PopupNoticeTest, AnImageNoticeShowsThePictureDownloadedFromItsAddress) {
  devserver::DevHttpSite site;
  site.Route("GET", "/notice.png", [](const httplib::Request&, httplib::Response& r) {
    r.set_content(engine::testing::Png(40, 30), "image/png");
  });
  // The handler runs on a server thread while the test polls from its own, hence the atomic.
  std::atomic<int> refused{0};
  site.Route("GET", "/missing.png", [&](const httplib::Request&, httplib::Response& r) {
    r.status = 404;
    ++refused;
  });
  ASSERT_TRUE(site.Start());
  Add(3).PopupType = 1;
  (*hud_.popupNotices)[0].Texts["eng"] = site.BaseUrl() + "/notice.png";
  Add(4).PopupType = 1;
  (*hud_.popupNotices)[1].Texts["eng"] = site.BaseUrl() + "/missing.png";
  manager_->Play();
  frames.Step();
  ASSERT_NE(Shown(), nullptr);
  EXPECT_TRUE(Shown()->_ImageNotice->activeSelf());
  const bool served = frames.StepUntil(
      [&] {
        // The download takes real time, which stepped frames alone do not give it.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return Shown()->_ImageNoticeImage->enabled() && Shown()->_ImageNoticeImage->sprite() != nullptr;
      },
      5000);
  ASSERT_TRUE(served);
  EXPECT_EQ(Shown()->_ImageNoticeImage->sprite()->width(), 40);

  Shown()->OnClickedOKButton();
  frames.StepSeconds(0.2);
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Shown()->PopupId(), 4);
  // Waiting for the 404 to be served first makes the missing sprite below mean a refused download,
  // not one still to come.
  ASSERT_TRUE(frames.StepUntil(
      [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return refused.load() > 0;
      },
      5000));
  frames.Step(5);  // the refused download's answer reaches the main thread
  EXPECT_EQ(Shown()->_ImageNoticeImage->sprite(), nullptr);
  EXPECT_EQ(Shown()->_TitleText->text(), "title 4");
  site.Stop();
}
