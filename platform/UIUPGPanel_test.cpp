/*
 * Opens the panel in a UI test bed and checks that its three parts are wired up, that its active
 * controls can be touched, and that a list item forwards its toggle, fills its labels and loads
 * its icon. The fixture runs a local HTTP site with one good and one failing picture. The site
 * counts the requests it receives in `hits_`, while the item's Downloads() counts the loads it
 * starts, so the two can be compared. Icon results arrive over several frames, so those tests step
 * frames through Await instead of checking at once.
 */
#include "platform/UIUPGPanel.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/testing/LogCapture.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RichTextInputField.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "platform/SignInTest.h"
#include "platform/UIUPGCenterPanel.h"
#include "platform/UIUPGCreatorListItem.h"
#include "platform/UIUPGDetailPanel.h"
#include "platform/UIUPGRegisterPopup.h"
#include "services/testing/RecordingPlatform.h"
#include "tools/devserver/http/DevHttpSite.h"
#include "ui/framework/Manager.h"
#include "ui/framework/testing/UITestBed.h"

namespace {

// Makes Png callable from the route handlers, which run in a fixture that does not derive from
// SignInTest.
struct UpgPictures : SignInTest {
  using SignInTest::Png;
};

class UPGTest : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    // The template has to be added before Pack, and both before a test opens the panel.
    AddTemplate(std::string(UIUPGPanel::kTemplatePath) + ".template", "UIUPGPanel", UIUPGPanel::BuildTemplate);
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    site_.Route("GET", "/icons/a.png", [this](const httplib::Request&, httplib::Response& r) {
      ++hits_;
      r.set_content(UpgPictures::Png(16, 16), "image/png");
    });
    site_.Route("GET", "/icons/broken.png", [this](const httplib::Request&, httplib::Response& r) {
      ++hits_;
      // A 404 still counts as a hit, so a test can tell a load that failed at the server from one
      // that was not sent.
      r.status = 404;
    });
    ASSERT_TRUE(site_.Start());
  }
  void TearDown() override {
    // Closing here as well covers a test that stopped at a failed ASSERT with the panel still
    // open. The frame step lets the close finish while the site and the test bed are still up.
    UIUPGPanel::CloseAll(true);
    frames.Step();
    site_.Stop();
    UITestBed::TearDown();
  }

  std::string Url(const char* path) const { return site_.BaseUrl() + path; }
  // Steps frames until `done` holds, for at most 3000 frames with a sleep of at least 1 ms after
  // each, so a condition that stays false gives up after roughly three seconds or more. `done` is
  // evaluated once more after the loop, so it must be repeatable without side effects.
  bool Await(const std::function<bool()>& done) {
    for (int i = 0; i < 3000 && !done(); ++i) {
      frames.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // activeSelf reads the object's own switch, so the answer does not depend on whether a parent is
  // active.
  static bool IconShown(const UIUPGCreatorListItem* item) { return item->itemIconImg->sceneObject()->activeSelf(); }
  static bool EmptyShown(const UIUPGCreatorListItem* item) { return item->_itemEmptyIcon->activeSelf(); }

  devserver::DevHttpSite site_;
  int hits_ = 0;
  // The device the views' frames ask.
  RecordingPlatform platform_;
  // Declared after `platform_` because members are built in order and destroyed in reverse: the
  // face is withdrawn before the object it points to goes away.
  ScopedFace<PlatformFace> platformFace_{&platform_};
};

// The view opens as its class says (Contents layer, one at a time) and
// holds its three parts with their elements.
TEST_F(UPGTest, ThePanelOpensOnceWithItsCenterDetailAndRegisterParts) {
  EXPECT_EQ(UIUPGPanel::UIViewName(), "UIUPGPanel");
  UIUPGPanel* panel = UIUPGPanel::OpenAndGet();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(UIUPGPanel::IsOpened());
  // A second open hands back the same view instead of stacking another, so the count stays at 1.
  EXPECT_EQ(UIUPGPanel::OpenAndGet(), panel);
  EXPECT_EQ(UIUPGPanel::OpenUICount(), 1);

  UIUPGCenterPanel* center = panel->_centerPanel.Get();
  ASSERT_NE(center, nullptr);
  EXPECT_TRUE(center->_textTitle && center->_creatorListView && center->_textDescription && center->_buttonExit);
  // ASSERT rather than EXPECT, because the lines below dereference both toggles.
  ASSERT_TRUE(center->_toggleCreatorList && center->_toggleProgramList);
  EXPECT_EQ(center->_toggleCreatorList->group(), center->_toggleGroup.Get());
  EXPECT_EQ(center->_toggleProgramList->group(), center->_toggleGroup.Get());
  EXPECT_TRUE(center->_textCreatorList && center->_textProgramList);

  UIUPGDetailPanel* detail = panel->_detailPanel.Get();
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(detail->_textTitle && detail->_imageUserIcon && detail->_userEmptyIcon);
  EXPECT_TRUE(detail->_buttonTrySupport && detail->_buttonRemoveSupport);
  ASSERT_TRUE(detail->_creatorInfoGroup && detail->_emptyInfoGroup);
  // The nickname and code sit under one group and the empty description under the other, so each
  // set can be switched through its group object.
  EXPECT_EQ(detail->_textNickname->transform()->parent(), detail->_creatorInfoGroup->transform());
  EXPECT_EQ(detail->_textCode->transform()->parent(), detail->_creatorInfoGroup->transform());
  EXPECT_EQ(detail->_textEmptyDescription->transform()->parent(), detail->_emptyInfoGroup->transform());

  UIUPGRegisterPopup* regist = panel->_registerPopup.Get();
  ASSERT_NE(regist, nullptr);
  EXPECT_TRUE(regist->_textTitle && regist->_inputEmail && regist->_inputCode);
  EXPECT_TRUE(regist->_buttonConfirm && regist->_buttonClose);

  UIUPGPanel::CloseAll(true);
  frames.Step();
  EXPECT_FALSE(UIUPGPanel::IsOpened());
}

// The list's tabs and exit, the support buttons and the registration's
// fields and buttons each stand in a place of their own: the touch ray at
// each one's centre finds that control first.
TEST_F(UPGTest, EachControlOfThePanelTakesTheTouchAtItsCentre) {
  // The touch ray needs an event system; one is made only if none is current.
  if (!engine::EventSystem::current()) engine::testing::UiTestScene::MakeEventSystem();
  UIUPGPanel* panel = UIUPGPanel::OpenAndGet();
  ASSERT_NE(panel, nullptr);
  frames.Step();
  UIUPGCenterPanel& center = *panel->_centerPanel.Get();
  UIUPGDetailPanel& detail = *panel->_detailPanel.Get();
  UIUPGRegisterPopup& regist = *panel->_registerPopup.Get();
  for (const engine::Component* control :
       std::vector<const engine::Component*>{center._buttonExit.Get(), center._toggleCreatorList.Get(),
                                             center._toggleProgramList.Get(), detail._buttonTrySupport.Get(),
                                             detail._buttonRemoveSupport.Get(), regist._buttonConfirm.Get(),
                                             regist._buttonClose.Get(), regist._inputEmail.Get(), regist._inputCode.Get()}) {
    ASSERT_NE(control, nullptr);
    // Controls that are hidden when the panel opens cannot take a touch and are skipped, so this
    // loop proves nothing about them.
    if (!control->sceneObject()->activeInHierarchy()) continue;
    EXPECT_EQ(engine::testing::UiTestScene::TakerAtCentreOf(control->sceneObject()), control->sceneObject())
        << control->sceneObject()->name();
  }
  UIUPGPanel::CloseAll(true);
  frames.Step();
}

// Each change of the item's toggle reaches the listener with the item's index.
TEST_F(UPGTest, AListItemForwardsItsToggleWithItsIndex) {
  UIUPGCreatorListItem* item = UIUPGCreatorListItem::Build(nullptr);
  std::vector<std::pair<int, bool>> heard;
  // The index is read when the toggle changes, not when the listener is set: the first change
  // reports 4, and after the reassignment below the second reports 9.
  item->Index = 4;
  item->OnToggleChangeEvent = [&](int index, bool isOn) { heard.emplace_back(index, isOn); };
  engine::Toggle* toggle = item->GetComponent<engine::Toggle>();
  ASSERT_NE(toggle, nullptr);
  toggle->SetIsOn(true);
  item->Index = 9;
  toggle->SetIsOn(false);
  // The silent setter must not reach the listener, so `heard` ends with two entries and not three.
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{4, true}, {9, false}}));
}

TEST_F(UPGTest, AListItemShowsItsTextsAndOutlineWhereItHasThem) {
  UIUPGCreatorListItem* item = UIUPGCreatorListItem::Build(nullptr);
  item->SetNickName("Mira");
  item->SetComment("hello fans");
  item->SetSelectOutLine(true);
  EXPECT_EQ(item->nickNameText->text(), "Mira");
  EXPECT_EQ(item->commentText->text(), "hello fans");
  EXPECT_TRUE(item->selectOutLine->activeSelf());
  item->SetSelectOutLine(false);
  EXPECT_FALSE(item->selectOutLine->activeSelf());

  // An item without its labels and outline ignores them.
  item->nickNameText = nullptr;
  item->commentText = nullptr;
  item->selectOutLine = nullptr;
  item->SetNickName("other");
  item->SetComment("other");
  item->SetSelectOutLine(true);
}

// The icon loads once per address; the empty icon shows until it arrives.
TEST_F(UPGTest, AListItemLoadsItsIconOnceAndShowsItOverTheEmptyIcon) {
  UIUPGCreatorListItem* item = UIUPGCreatorListItem::Build(nullptr);
  item->SetItemIconURL(Url("/icons/a.png"));
  // No frame has been stepped since the request, so this is the loading state: empty icon on,
  // picture off.
  EXPECT_TRUE(EmptyShown(item));
  EXPECT_FALSE(IconShown(item));
  item->SetItemIconURL(Url("/icons/a.png"));  // loading already
  EXPECT_EQ(item->Downloads(), 1);
  ASSERT_TRUE(Await([&] { return IconShown(item); }));
  EXPECT_FALSE(EmptyShown(item));
  EXPECT_NE(item->itemIconImg->sprite(), nullptr);
  EXPECT_EQ(item->CurrentIconUrl(), Url("/icons/a.png"));
  item->SetItemIconURL(Url("/icons/a.png"));  // shown already
  EXPECT_EQ(item->Downloads(), 1);
  // One hit at the server confirms that the three calls with the same address led to a single
  // request.
  EXPECT_EQ(hits_, 1);
}

// A failed icon leaves the empty icon, says why, and is tried again when
// asked for again; an inactive item and a non-web address load nothing.
TEST_F(UPGTest, AFailedIconKeepsTheEmptyIconAndIsTriedAgain) {
  // Capturing starts before the request so the failure message cannot be missed.
  engine::testing::LogCapture log;
  UIUPGCreatorListItem* item = UIUPGCreatorListItem::Build(nullptr);
  item->SetItemIconURL(Url("/icons/broken.png"));
  // The server counts its hit before the item has handled the reply, so the wait also needs the
  // log line; the hit alone would let the checks below run too early.
  ASSERT_TRUE(Await([&] { return hits_ == 1 && log.Contains("Icon load failed: "); }));
  EXPECT_TRUE(log.Contains("Icon load failed: " + Url("/icons/broken.png") + ", Error: "));
  EXPECT_TRUE(EmptyShown(item));
  EXPECT_FALSE(IconShown(item));
  // The failed address is not kept as the current one, and asking for it again starts a second
  // download instead of being taken as already shown.
  EXPECT_EQ(item->CurrentIconUrl(), "");
  item->SetItemIconURL(Url("/icons/broken.png"));
  EXPECT_EQ(item->Downloads(), 2);
  ASSERT_TRUE(Await([&] { return hits_ == 2; }));

  // The count staying at 2 shows that an address with another scheme is turned away before a
  // download starts.
  item->SetItemIconURL("file:///etc/passwd");
  EXPECT_EQ(item->Downloads(), 2);
  EXPECT_TRUE(EmptyShown(item));

  // The address used next is the good one, so the unchanged count can only come from the item
  // being inactive.
  item->sceneObject()->SetActive(false);
  item->SetItemIconURL(Url("/icons/a.png"));
  EXPECT_EQ(item->Downloads(), 2);
}

}  // namespace
