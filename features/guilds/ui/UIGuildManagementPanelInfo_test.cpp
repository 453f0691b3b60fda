// The guild window, continued (its layouts, the founding and the member
// list are in UIGuildManagementPanel_test.cpp): the information view, the
// days' rewards, the notice, the join button, the look-only mode and the
// leaving, driven frame by frame with the guild manager answered by hand.
#include "features/guilds/ui/UIGuildManagementPanel.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

#include <gtest/gtest.h>

#include "core/MirelPlayer.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "data/rows/GameGuildLevelData.h"
#include "features/guilds/ui/GuildDynamicMenuItem.h"
#include "features/guilds/ui/UIGuildAttendanceRewardPopup.h"
#include "features/guilds/ui/UIGuildCommonPopup.h"
#include "features/guilds/ui/UIGuildInfoDetailSubPanel.h"
#include "features/guilds/ui/UIGuildMemberInfoListSubPanel.h"
#include "features/guilds/ui/UIGuildMemberListItem.h"
#include "features/guilds/ui/UIGuildMessagePopup.h"
#include "features/guilds/ui/testing/GuildWindow.h"
#include "net/connector/records/quest.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "ui/framework/UIManager.h"

namespace {

using Sub = UIGuildManagementPanel::UIGuildSubPanelType;
using Layout = UIGuildManagementPanel::UIGuildPanelType;
using Popup = UIGuildCommonPopup::GuildPopupType;

// The third argument of Joined is the player's grade in the guild. With 3 the setting button and
// the page editors are offered; ACrewMemberReadsTheNoticeButCannotEditIt opens the same view with
// 1 and gets neither.
TEST_F(GuildWindow, TheInformationOfTheOwnGuildOffersTheCaptainsEditors) {
  Joined(5001, "Wolves", 3);
  UIGuildManagementPanel* w = OpenWindow();
  UIGuildInfoDetailSubPanel* info = Info(w);
  ASSERT_NE(info, nullptr);
  AnswerInfo(Guild(5001, "Wolves"));
  ASSERT_TRUE(info->Guild().has_value());
  EXPECT_TRUE(info->acSettingButton->sceneObject()->activeSelf());
  EXPECT_FALSE(info->acJoinButton->sceneObject()->activeSelf());
  EXPECT_EQ(info->acGuildExpText->text(), "Exp 50%");
  GuildDynamicMenuItem* pages = info->Carousel();
  // The first page holds the notice and the second the introduction. Click acts on the page in
  // front, so the text found in the editor tells which page was open.
  ASSERT_EQ(pages->GetScrollSnapNumberOfPanel(), 2);
  ASSERT_TRUE(pages->HasClickListener());
  pages->Click();
  UIGuildMessagePopup* editor = UIGuildMessagePopup::GetDefault();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->acMessageInputField->text(), "notice");
  editor->acMessageInputField->SetTextWithoutNotify("meet at noon");
  Click(editor->acMessageConfirmButton.Get());
  ASSERT_NE(LastSent(GuildActionType::NoticeMsg), nullptr);
  EXPECT_EQ(LastSent(GuildActionType::NoticeMsg)->guild_notice_msg(), "meet at noon");
  // The third argument is the result code of the answer, here a refusal. A frame step runs before
  // the editor is looked for, so that its closing can finish.
  Answer(GuildActionType::NoticeMsg, {}, 0x20029);
  Step();
  EXPECT_EQ(UIGuildMessagePopup::GetDefault(), nullptr);  // a refused text closes the editor too
  // The editor of the first page was just seen to be gone, so the one found after this click is
  // new and must have been filled from the second page.
  pages->GoToPage(1);
  pages->Click();
  ASSERT_NE(UIGuildMessagePopup::GetDefault(), nullptr);
  EXPECT_EQ(UIGuildMessagePopup::GetDefault()->acMessageInputField->text(), "intro");
  // The window's set-up asked for the ordeal tower's waypoints (its box's
  // move button reads them).
  EXPECT_TRUE(worldMap.Has("SendWayPointListReq(3)"));
}

TEST_F(GuildWindow, TheDaysRewardsAnswerOnlyTheirOwnRequest) {
  Joined(5001, "Wolves", 1);
  UIGuildManagementPanel* w = OpenWindow();
  UIGuildInfoDetailSubPanel* info = Info(w);
  AnswerInfo(Guild(5001, "Wolves"));
  // The view works through a chain of requests: the member list is only answered here after the
  // guild's information and the remaining time have been. The attendance button takes its caption
  // from the player's own entry in that list.
  Answer(GuildActionType::GetRemainingTime);
  ASSERT_NE(LastSent(GuildActionType::JoinedMemberList), nullptr);
  KVNF::GuildMember me = Member(1001, "Hero", 1);
  me.set_guid("pc-1001");
  AnswerMembers(GuildActionType::JoinedMemberList, {me});  // attended already
  EXPECT_EQ(info->acAtdButtonText->text(), "W!guild_config_attend_complete");
  Click(info->acAtdButton.Get());
  // One click sends a single request that carries two reward keys, not one request for each key.
  const auto asked = connector.SentOf<KVNF::cs_reward_info_req>();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]->reward_key_size(), 2);
  // The second reward stays without an item. The popup still has to count two entries, so a reward
  // with nothing in it keeps its place.
  KVNF::sc_reward_info_res other;
  other.add_reward()->add_item()->mutable_item()->set_count(5);
  other.add_reward();
  // An answer finds its receiver by the context string sent with the request. The bare constant
  // does not match what this request carried, so ApplyEvent returns false and no popup opens; the
  // same message under the request's own context is taken.
  EXPECT_FALSE(MirelNetowrkEventReceiver::ApplyEvent(UIGuildInfoDetailSubPanel::kTodayRewardsContext, other));
  EXPECT_EQ(UIGuildAttendanceRewardPopup::GetDefault(), nullptr);  // another requester's answer
  EXPECT_TRUE(MirelNetowrkEventReceiver::ApplyEvent(asked[0]->context(), other));
  ASSERT_NE(UIGuildAttendanceRewardPopup::GetDefault(), nullptr);
  EXPECT_EQ(UIGuildAttendanceRewardPopup::GetDefault()->Items().size(), 2u);
}

TEST_F(GuildWindow, TheRewardsOfTheKeysAreAskedOnlyWithKeysAndAnEmptyAnswerIsSaid) {
  Joined(5001, "Wolves", 1);
  UIGuildManagementPanel* w = OpenWindow();
  UIGuildInfoDetailSubPanel* info = Info(w);
  AnswerInfo(Guild(5001, "Wolves"));
  // With no keys there is nothing to ask for, so the call must end before a request is sent or a
  // receiver waits for an answer.
  info->SendQuestRewardItems({}, UIGuildInfoDetailSubPanel::kLastRewardsContext);
  EXPECT_TRUE(connector.SentOf<KVNF::cs_reward_info_req>().empty());

  info->SendQuestRewardItems({7, 8, 9}, UIGuildInfoDetailSubPanel::kLastRewardsContext);
  auto asked = connector.SentOf<KVNF::cs_reward_info_req>();
  ASSERT_EQ(asked.size(), 1u);
  ASSERT_EQ(asked[0]->reward_key_size(), 3);
  EXPECT_EQ(asked[0]->reward_key(2), 9);
  // An answer without rewards still counts as handled, so ApplyEvent returns true. The player gets
  // a message box in place of an empty popup.
  KVNF::sc_reward_info_res empty;
  EXPECT_TRUE(MirelNetowrkEventReceiver::ApplyEvent(asked[0]->context(), empty));
  EXPECT_EQ(UIGuildAttendanceRewardPopup::GetDefault(), nullptr);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, "W!guild_config_20");

  // SentOf collects from the start of the test, so the earlier request is still at index 0 and the
  // new one is at index 1. Its answer must be applied with that second context.
  info->SendQuestRewardItems({7}, UIGuildInfoDetailSubPanel::kLastRewardsContext);
  asked = connector.SentOf<KVNF::cs_reward_info_req>();
  ASSERT_EQ(asked.size(), 2u);
  KVNF::sc_reward_info_res one;
  one.add_reward()->add_item()->mutable_item()->set_count(3);
  EXPECT_TRUE(MirelNetowrkEventReceiver::ApplyEvent(asked[1]->context(), one));
  ASSERT_NE(UIGuildAttendanceRewardPopup::GetDefault(), nullptr);
  EXPECT_TRUE(UIGuildAttendanceRewardPopup::GetDefault()->IsShow());
}

// ExpFraction takes the level, the experience and the highest level. It gives the share of the way
// from the level's own threshold to the next one, and zero wherever one of the two thresholds is
// lacking.
TEST_F(GuildWindow, TheExperienceOfLevelsWithoutRowsOrWithOneThresholdIsZero) {
  EXPECT_EQ(UIGuildInfoDetailSubPanel::ExpFraction(3, 400, 3), 0.0f);  // the top level
  EXPECT_EQ(UIGuildInfoDetailSubPanel::ExpFraction(0, 400, 3), 0.0f);
  EXPECT_EQ(UIGuildInfoDetailSubPanel::ExpFraction(7, 400, 9), 0.0f);  // no rows of level 7 and 8
  // The reset destroys the old tables before the new ones are constructed. With the assignment
  // alone the new tables would be constructed first and the old ones destroyed after them.
  tables.reset();
  tables = std::make_unique<tablebuilder::FixtureTables>();
  tables->Add("GameGuildLevelData", R"([{"level": 1, "nextLevelExp": 100}, {"level": 2, "nextLevelExp": 100},
                                        {"level": 3, "nextLevelExp": 300}])")
      .Open();
  // The rows have to be read again, or the fractions below would still be worked out from the
  // previous table.
  GameGuildLevelData::ReadAll();
  // Levels 1 and 2 both stand at 100, so the span is 100 - 100 = 0 and a plain division would be 0
  // / 0. For level 2 the span is 300 - 100 = 200, and 200 experience is (200 - 100) / 200 = 0.5.
  EXPECT_EQ(UIGuildInfoDetailSubPanel::ExpFraction(1, 100, 3), 0.0f);  // two levels at one threshold
  EXPECT_FLOAT_EQ(UIGuildInfoDetailSubPanel::ExpFraction(2, 200, 3), 0.5f);
}

TEST_F(GuildWindow, ACrewMemberReadsTheNoticeButCannotEditIt) {
  Joined(5001, "Wolves", 1);
  UIGuildManagementPanel* w = OpenWindow();
  UIGuildInfoDetailSubPanel* info = Info(w);
  AnswerInfo(Guild(5001, "Wolves"));
  // Both pages stay readable for grade 1. Only the click listener is left out, and that is what
  // keeps the editor from opening.
  EXPECT_EQ(info->Carousel()->GetScrollSnapNumberOfPanel(), 2);
  EXPECT_FALSE(info->Carousel()->HasClickListener());
  EXPECT_FALSE(info->acSettingButton->sceneObject()->activeSelf());
}

TEST_F(GuildWindow, AnotherGuildsJoinButtonFollowsThePlayersSituation) {
  using J = Define::Guild::UIGuildJoinButtonType;
  // The one guild record is changed step by step and the changes add up: the join type set to true
  // below still holds in the calls after it. Between neighbouring calls a single input differs,
  // which shows what moved the result.
  KVNF::Guild g = Guild(7, "Bears");
  EXPECT_EQ(UIGuildInfoDetailSubPanel::JoinTypeOf(g, 0, kDimension, 0, false), J::Request);
  g.set_join_type(true);
  EXPECT_EQ(UIGuildInfoDetailSubPanel::JoinTypeOf(g, 0, kDimension, 0, false), J::Join);
  EXPECT_EQ(UIGuildInfoDetailSubPanel::JoinTypeOf(g, 9, kDimension, 0, false), J::Unfeasible);
  EXPECT_EQ(UIGuildInfoDetailSubPanel::JoinTypeOf(g, 0, kDimension, 1000, false), J::Unfeasible);
  // A guild that is not open is Unfeasible even with the join type that gave Join before. The last
  // flag outranks this: with it the same closed guild gives Cancel, so it has to be looked at
  // before the other conditions.
  g.set_open(false);
  EXPECT_EQ(UIGuildInfoDetailSubPanel::JoinTypeOf(g, 0, kDimension, 0, false), J::Unfeasible);
  EXPECT_EQ(UIGuildInfoDetailSubPanel::JoinTypeOf(g, 0, kDimension, 0, true), J::Cancel);
}

// Another guild's details: its join button sounds the click and opens the
// application popup.
TEST_F(GuildWindow, AnotherGuildsJoinButtonClicksAndOpensTheApplication) {
  UIGuildManagementPanel* w = UIGuildManagementPanel::CreateOrGetDefault(canvas->transform());
  Step();
  // std::any gives a value back only as the exact type it was stored with. A plain 7 would be held
  // as an int and a bare lambda as its own closure type, so the id and the callback are both
  // spelled out.
  w->OnShow(nullptr, {std::any(std::int64_t{7}), std::any(std::function<void()>([] {}))});
  Answer(GuildActionType::SearchJoinList);
  Answer(GuildActionType::Enter);
  UIGuildInfoDetailSubPanel* info = Info(w, UIGuildManagementPanel::UIGuildSubPanelType::OtherInfo);
  ASSERT_NE(info, nullptr);
  AnswerInfo(Guild(7, "Bears"));
  Answer(GuildActionType::GetRemainingTime);
  ASSERT_TRUE(info->acJoinButton->sceneObject()->activeSelf());
  // Sounds from opening the window are dropped here, so the comparison below proves that the click
  // plays exactly one sound.
  platform.played.clear();
  Click(info->acJoinButton.Get());
  EXPECT_EQ(platform.played, (std::vector<std::string>{"event:/es2d/ui/UI_common_click"}));
  UIGuildCommonPopup* popup = UIGuildCommonPopup::GetDefault();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CurPopupType(), Popup::Request);
}

TEST_F(GuildWindow, TheLookOnlyModeClosesThroughItsOpener) {
  int closed = 0;
  UIGuildManagementPanel* w = UIGuildManagementPanel::CreateOrGetDefault(canvas->transform());
  Step();
  // The id is 4294967303, just above the 32-bit range. If it were cut to 32 bits on its way to the
  // window or into the request, 7 would arrive and both comparisons would fail.
  const std::int64_t wide = 0x1'0000'0007LL;
  w->OnShow(nullptr, {std::any(wide), std::any(std::function<void()>([&] { ++closed; }))});
  Answer(GuildActionType::SearchJoinList);
  Answer(GuildActionType::Enter);
  EXPECT_EQ(w->CurrentPanelType(), Layout::InfoPreview);
  EXPECT_EQ(w->InfoTargetGuildID(), wide);
  ASSERT_NE(LastSent(GuildActionType::GetGuildInfo), nullptr);
  EXPECT_EQ(LastSent(GuildActionType::GetGuildInfo)->guild_id(), wide);
  // A return to another layout would send new requests. An unchanged count after the back button
  // shows that the close callback alone was run.
  const std::size_t sent = Sent().size();
  w->OnClickBack();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Sent().size(), sent);  // no layout rebuilt
}

TEST_F(GuildWindow, TheLookOnlyModeShowsTheCamerasLastBlurredPictureWithoutANewCapture) {
  engine::Texture2D last("LastBlur", 4, 4);
  camera.blurBackTexture = &last;
  UIGuildManagementPanel* w = UIGuildManagementPanel::CreateOrGetDefault(canvas->transform());
  Step();
  // The count is taken after the window has been created, so only a capture made by OnShow itself
  // could change it.
  const int captures = camera.Count("CaptureBlurBackGroundImage");
  w->OnShow(nullptr, {std::any(std::int64_t{7}), std::any(std::function<void()>([] {}))});
  EXPECT_EQ(camera.Count("CaptureBlurBackGroundImage"), captures);
  ASSERT_NE(w->MainCamBackGndRawImage.Get(), nullptr);
  EXPECT_EQ(w->MainCamBackGndRawImage->texture(), &last);
  EXPECT_TRUE(w->MainCamBackGndRawImage->sceneObject()->activeSelf());
  // The texture is a local of this test, while the camera belongs to the fixture and lives longer.
  // The window is closed and the camera's pointer cleared before the texture goes out of scope, so
  // neither is left pointing at it.
  w->OnHide(nullptr);
  Step();
  camera.blurBackTexture = nullptr;
}

// Another screen's guild details: the guild is asked for first; found, the
// window opens on it in the look-only layout as a child content, and its
// close pops it; a refused answer opens nothing.
TEST_F(GuildWindow, AGuildsDetailsOpenOnceTheGuildIsFound) {
  UIContentsTopbar* bar = MakeContentsTopbar();
  ASSERT_NE(bar, nullptr);
  // The player's own guild is 9 and the one looked at is 5001, so a window that fell back to the
  // own guild would show up in the target id.
  Joined(9, "Mine", 3);
  UIGuildManagementPanel::ShowGuildDetailInfo(5001);
  ASSERT_NE(LastSent(GuildActionType::GetGuildInfo), nullptr);
  EXPECT_EQ(LastSent(GuildActionType::GetGuildInfo)->guild_id(), 5001);
  Answer(GuildActionType::GetGuildInfo, {}, 0x2000B);
  EXPECT_TRUE(bar->ContentsParams().empty());

  UIGuildManagementPanel::ShowGuildDetailInfo(5001);
  Answer(GuildActionType::GetGuildInfo, [&](KVNF::sc_guild_action_res& r) { *r.add_guild_list() = Guild(5001, "Wolves"); });
  Step(2);
  ASSERT_EQ(bar->ContentsParams().size(), 1u);
  // The lookup above only decides whether the window opens. Once open, it still asks for the
  // joined list and enters, and both need an answer before the layout is chosen.
  Answer(GuildActionType::SearchJoinList);
  Answer(GuildActionType::Enter);
  UIGuildManagementPanel* w = UIGuildManagementPanel::GetDefault();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->CurrentPanelType(), Layout::InfoPreview);
  EXPECT_EQ(w->InfoTargetGuildID(), 5001);
  w->OnClickBack();
  Step(2);
  EXPECT_TRUE(bar->ContentsParams().empty());
}

TEST_F(GuildWindow, LeavingFromTheOwnRowSwitchesToTheLayoutBeforeJoining) {
  Joined(5001, "Wolves", 1);
  // The row counts as the player's own because this id equals the member id 1001 given below. That
  // is why its manage button leads to the Withdraw popup.
  MirelPlayer::instanceId = 1001;
  UIGuildManagementPanel* w = OpenWindow();
  w->SelectTab(1);
  UIGuildMemberInfoListSubPanel* list = MemberList(w);
  AnswerInfo(Guild(5001, "Wolves"));
  AnswerMembers(GuildActionType::JoinedMemberList, {Member(1001, "Hero", 1)});
  // The guild's information is answered a second time after the member list, and the rows are
  // looked at only then.
  AnswerInfo(Guild(5001, "Wolves"));
  ASSERT_EQ(list->Rows().size(), 1u);
  UIGuildMemberListItem* row = list->Rows()[0];
  ASSERT_TRUE(row->acManageButton->sceneObject()->activeSelf());
  // The popup opens over the window, on the contents canvas.
  UIManager::_ContentsCanvasObject = canvas->sceneObject();
  Click(row->acManageButton.Get());
  UIManager::_ContentsCanvasObject = nullptr;
  UIGuildCommonPopup* popup = UIGuildCommonPopup::GetDefault();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CurPopupType(), Popup::Withdraw);
  EXPECT_EQ(popup->sceneObject()->transform()->parent(), canvas->transform());
  // The last sibling on a canvas is drawn over the others, so this index shows that the popup lies
  // on top of the window.
  EXPECT_EQ(popup->sceneObject()->transform()->GetSiblingIndex(), canvas->transform()->childCount() - 1);
  Click(popup->acMediumPositiveButton.Get());
  ASSERT_NE(LastSent(GuildActionType::Withdraw), nullptr);
  EXPECT_EQ(LastSent(GuildActionType::Withdraw)->guild_id(), 5001);
  // The accepted answer alone moves the open window to the layout before joining; the test neither
  // closes nor reopens it.
  Answer(GuildActionType::Withdraw);
  EXPECT_EQ(w->CurrentPanelType(), Layout::JoinBefore);
  ASSERT_FALSE(ui.boxes.empty());
  // The id is static and would otherwise carry over into the tests that run later in the same
  // process.
  MirelPlayer::instanceId = -1;
}

}  // namespace
