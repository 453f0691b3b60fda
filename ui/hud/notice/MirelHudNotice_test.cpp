/*
 * Tests the HUD's notice share through its public calls, from the play scene's start to its end.
 * Activations go in by name, wait in the action center's queues and reach its list on a play
 * frame, so each test plays frames before it looks. The notice tree side is checked through lit
 * keys, menu groups and listeners, none of which needs a frame.
 */
#include "ui/hud/notice/MirelHudNotice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "net/connector/records/shared_texts.pb.h"
#include "services/SceneLifecycle.h"
#include "services/testing/RecordingHud.h"
#include "ui/hud/menu/NoticeKey.h"
#include "ui/hud/menu/UIHUDMenu.h"
#include "ui/hud/menu/UITopButtonTemplate.h"
#include "ui/hud/notice/MirelIntegratedAlarm.h"
#include "ui/hud/notice/UIIntegratedAlarmPanel.h"
#include "ui/hud/notice/testing/NoticeTestBed.h"

namespace notice_test {
namespace {

using Data::Notice::NoticeKey;
using UI::HUD::Menu::UIHUDMenu;

// The notice share as the HUD's face reaches it, with the HUD menu's
// template at hand and the play scene running.
class MirelHudNoticeTest : public NoticeTestBed {
 protected:
  void SetUp() override {
    // The share is made before the scene starts, so that its own scene subscription is there to
    // hear the start that builds the action center's entries.
    NoticeTestBed::SetUp();
    notice_ = std::make_unique<MirelHudNotice>();
    SceneLifecycle::Start(LifecycleScene::Play);
  }
  void TearDown() override {
    // The scene ends while the share still lives, so that the share can clear its entries; only
    // then is it released, ahead of the bed it stands on.
    SceneLifecycle::End(LifecycleScene::Play);
    notice_.reset();
    NoticeTestBed::TearDown();
  }
  void AddTables(tablebuilder::FixtureTables& t) override { t.Add("GameQuickMenuData", "[]"); }
  void AddTemplates() override {
    AddTemplate(std::string(UIHUDMenu::kTemplatePath) + ".template", "UIHUDMenu",
                [](engine::SceneObject& root) { UIHUDMenu::BuildTemplate(root); });
  }
  static void PlayFrame() { SceneLifecycle::Update(LifecycleScene::Play, 1.0f / 30.0f); }
  // Reads the list as of the last frame; activations still queued do not appear.
  static std::vector<NoticeKey> Listed() {
    std::vector<NoticeKey> keys;
    for (const MirelIntegratedAlarmItem* item : MirelIntegratedAlarm::getDefault()->ShowingItems())
      keys.push_back(item->Data.NoticeKey);
    return keys;
  }
  static std::string AlarmCount(UIHUDMenu* menu) {
    return menu->GetTopButton(ContentsButtonType::IntegratedAlaram)->_countText->text();
  }

  std::unique_ptr<MirelHudNotice> notice_;
};

TEST_F(MirelHudNoticeTest, ActivationsByNameReachTheActionCenterAndUnknownNamesAreDropped) {
  struct Case {
    const char* key;
    const char* param;
    std::vector<NoticeKey> listed;
  };
  const Case cases[] = {
      {"no_such_kind", "", {}},
      {"", "", {}},
      {"friend_recv", "", {NoticeKey::friend_recv}},
      {"post_item", "Gem", {NoticeKey::friend_recv, NoticeKey::post_item}},
  };
  // The cases run against one share and add up: the two dropped names leave the list empty,
  // friend_recv then stays listed, and post_item sorts in behind it.
  for (const Case& c : cases) {
    notice_->DoActiveNotice(c.key, 100, c.param);
    PlayFrame();
    EXPECT_EQ(Listed(), c.listed) << c.key;
  }
  // The time given by name arrives unchanged as the entry's newest event time.
  EXPECT_EQ(MirelIntegratedAlarm::getDefault()->Find(NoticeKey::post_item)->Data.LargestOccurTime(), 100);
}

TEST_F(MirelHudNoticeTest, TheMenusActionCenterButtonCountsTheListedEntries) {
  UIHUDMenu* menu = UIHUDMenu::OpenAndGet();
  ASSERT_NE(menu, nullptr);
  frames.Step();
  notice_->DoActiveNotice("friend_recv", 100, "");
  notice_->DoActiveNotice("mission_notice", 100, "");
  // Two frames are needed: the first applies the queued entries, the second sees that the size
  // differs from the last one told and passes it to the button.
  PlayFrame();
  PlayFrame();
  EXPECT_EQ(AlarmCount(menu), "2");
  MirelIntegratedAlarm::getDefault()->CloseNotice(NoticeKey::friend_recv);
  PlayFrame();
  PlayFrame();
  EXPECT_EQ(AlarmCount(menu), "1");
  MirelIntegratedAlarm::getDefault()->CloseNotice(NoticeKey::mission_notice);
  PlayFrame();
  PlayFrame();
  // A count of zero shows as no text at all, not as "0".
  EXPECT_EQ(AlarmCount(menu), "");
}

TEST_F(MirelHudNoticeTest, ShowingTheActionCenterOpensItsListOrSaysItIsEmpty) {
  notice_->ShowIntegratedAlarm();
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(action_center_list_null)"));
  EXPECT_FALSE(UIIntegratedAlarmPanel::IsOpened());
  notice_->DoActiveNotice("friend_recv", 100, "");
  // Without this frame the entry would still be queued, and the list that ShowIntegratedAlarm
  // looks at would be empty again.
  PlayFrame();
  notice_->ShowIntegratedAlarm();
  frames.Step(2);
  EXPECT_TRUE(UIIntegratedAlarmPanel::IsOpened());
}

TEST_F(MirelHudNoticeTest, TheContentsMenuIsNewWhileAnyOfItsButtonsGroupsIsLit) {
  google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_Notice> list;
  KVNF::LoginResult_PCControl_Notice* post = list.Add();
  post->set_name("post_item");
  post->set_value(1);
  post->set_last_time(300);
  notice_->SetMultiNotice(list);
  const int postButton = static_cast<int>(ContentsButtonType::Post);
  const int exitButton = static_cast<int>(ContentsButtonType::Exit);
  // One lit group is enough: Exit adds nothing, Post answers for post_item. Exit alone and an
  // empty list both answer false.
  EXPECT_TRUE(notice_->IsContentsMenuNew({exitButton, postButton}));
  EXPECT_FALSE(notice_->IsContentsMenuNew({exitButton}));
  EXPECT_FALSE(notice_->IsContentsMenuNew({}));
  // Values outside the buttons name no group.
  EXPECT_FALSE(notice_->IsContentsMenuNew({-1, 999}));
}

TEST_F(MirelHudNoticeTest, PostBoxNoticesLightTheirTabsKeyAndTellTheListenersUntilTheyLeave) {
  int told = 0;
  const int token = notice_->SubscribeNoticeInfo([&] { ++told; }, true);
  EXPECT_EQ(told, 1) << "told at once when asked";
  google::protobuf::RepeatedPtrField<KVNF::Notice> notices;
  KVNF::Notice* lit = notices.Add();
  lit->set_index(1);
  lit->set_value(2);
  notice_->SetMultiPostNoticeState(notices);
  EXPECT_TRUE(notice_->GetNoticeState(notice_->GetPostBoxNoticeKey(1)));
  EXPECT_FALSE(notice_->GetNoticeState(notice_->GetPostBoxNoticeKey(0)));
  // The number of calls for one update is left open; only that the listener heard of it is
  // checked.
  EXPECT_GT(told, 1);
  notice_->UnsubscribeNoticeInfo(token);
  const int before = told;
  // The pointer still refers to the record inside the list, so the same list now carries value 0
  // for index 1. The key must go dark although the removed listener hears nothing.
  lit->set_value(0);
  notice_->SetMultiPostNoticeState(notices);
  EXPECT_FALSE(notice_->GetNoticeState(notice_->GetPostBoxNoticeKey(1)));
  EXPECT_EQ(told, before);
}

}  // namespace
}  // namespace notice_test
