/*
 * Drives a live lobby through login, selection, game start, creation, deletion and teardown, with
 * recording services in place of the real ones. Most cases feed a login result built by LoginWith,
 * press a button or call a handler, and then read what the recorders caught: popups, sent
 * requests, spawned actors and sounds. Time moves only when a test steps the frames, so work
 * spread over several frames can be checked before and after each step. Popups are answered by
 * calling the handlers of the recorded box. A text starting with W! has gone through the string
 * lookup, while one without it was used as it stands.
 */
#include "core/lobby/UILobbyMain.h"

#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/MirelDimensionManager.h"
#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "core/create/MirelSelectCharacterScene.h"
#include "core/lobby/UIActorListItem.h"
#include "core/lobby/UILobbyTopbar.h"
#include "core/lobby/testing/LobbyTest.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/movement.pb.h"
#include "services/ActorsFace.h"
#include "services/PlatformFace.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWorld.h"

namespace {

using lobby_test::LobbyTest;


// The members after lastAccess have defaults, so {1, 10} is enough for a level 10 character with
// one soul in relative slot 1. relative counts from 1, one more than the row.
struct SlotSpec {
  int relative;
  std::int64_t lastAccess;
  int level = 10;
  int souls = 1;
  std::string name = "Hero";
  int actorKey = 100;
  std::string guild = {};
};

// Builds a login answer with one slot per spec. The slot list is created even when specs is empty,
// which the lobby treats differently from an answer without any list: the first leads to creation,
// the second changes nothing.
KVNF::LoginResult LoginWith(const std::vector<SlotSpec>& specs, int dimension = 1) {
  KVNF::LoginResult result;
  result.mutable_userinfo()->set_id(77);
  KVNF::LoginPCSlotInfo* info = result.mutable_login_slots();
  for (const SlotSpec& s : specs) {
    KVNF::LoginPCSlot* slot = info->add_slot();
    // Absolute numbers in these tests are 3 above the relative ones: relative 1 is sent as 4 and
    // relative 2 as 5. The deletion tests rely on this offset.
    slot->set_slot_index(3 + s.relative);
    slot->set_lastaccesstime(s.lastAccess);
    slot->mutable_create_data()->set_dimension(dimension);
    slot->mutable_create_data()->set_pc_name(s.name);
    slot->mutable_create_data()->set_actor_key(s.actorKey);
    slot->mutable_data()->set_level(s.level);
    slot->mutable_data()->set_souls(s.souls);
    slot->mutable_data()->set_guild_name(s.guild);
    slot->mutable_data()->set_last_field("field_town");
    slot->mutable_data()->set_enchant_lv(4);
    slot->mutable_data()->add_equipped_item(500);
  }
  return result;
}

TEST_F(LobbyTest, CreationRegistersTheLobbyAndHidesDeletion) {
  EXPECT_EQ(MirelHelper::lobbyMain.Get(), lobby_);
  EXPECT_FALSE(lobby_->RemoveButton->sceneObject()->activeSelf());
  EXPECT_EQ(Text(lobby_->ButtonText), "W!charCreate_UI_gameStart");
  ASSERT_NE(lobby_->groundObject(), nullptr);
  EXPECT_NE(lobby_->modelController(), nullptr);
  ASSERT_NE(lobby_->Row(0), nullptr);
  ASSERT_NE(lobby_->Row(1), nullptr);
  // Just two rows are open, so row 2 does not exist.
  EXPECT_EQ(lobby_->Row(2), nullptr);
  EXPECT_NE(MirelHelper::lobbyMain.Get(), nullptr);
}

// The slot rows are the cells of a vertical list cloned from the row
// template, the template itself hidden, with scrolling switched off.
TEST_F(LobbyTest, TheSlotRowsAreCellsOfAListMadeFromTheRowTemplate) {
  ASSERT_NE(lobby_->acActorListItemObj.Get(), nullptr);
  EXPECT_FALSE(lobby_->acActorListItemObj->activeSelf());
  auto* scroll = lobby_->acActorListScrollView->GetComponent<engine::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_FALSE(scroll->vertical());
  EXPECT_FALSE(scroll->horizontal());
  for (int row = 0; row < UILobbyMain::OpenSlotMax; ++row) {
    UIActorListItem* item = lobby_->Row(row);
    ASSERT_NE(item, nullptr) << row;
    // The rows must be copies; the hidden template is not used as a row itself.
    EXPECT_NE(item->sceneObject(), lobby_->acActorListItemObj.Get()) << row;
    EXPECT_TRUE(item->sceneObject()->activeInHierarchy()) << row;
    EXPECT_EQ(item->transform()->parent(), scroll->content()) << row;
  }
  // The smaller y puts row 1 below row 0.
  EXPECT_LT(engine::RectTransform::Of(lobby_->Row(1)->sceneObject())->anchoredPosition().y,
            engine::RectTransform::Of(lobby_->Row(0)->sceneObject())->anchoredPosition().y);
}

// Slot 2 has the later access time, 20 against 10, so it comes first in the list and its row 1 is
// selected. The case then follows that choice through the preview actor, the information panel and
// the row's own buttons.
TEST_F(LobbyTest, LastPlayedSlotIsSelectedShownAndDrawn) {
  lobby_->OnLoginResult(LoginWith({{1, 10, 7, 1, "First", 100}, {2, 20, 123, 1, "Second", 200, "Knights"}}));
  EXPECT_EQ(lobby_->status(), UILobbyMain::Status::SELECT_ACTOR);
  ASSERT_EQ(lobby_->loginSlotList().size(), 2u);
  EXPECT_EQ(lobby_->loginSlotList()[0].create_data().pc_name(), "Second");
  EXPECT_EQ(lobby_->currentSelectedIndex(), 1);
  // This number counts from 1, unlike currentSelectedIndex, so both values name the same
  // character.
  EXPECT_EQ(lobby_->GetLastCharacterSlotIndex(), 2);
  ASSERT_NE(ActorOfRow(0), 0);
  ASSERT_NE(ActorOfRow(1), 0);
  const MirelDummyActor& spawned = actors_.dummies.at(ActorOfRow(1));
  EXPECT_EQ(spawned.actorDataKey, 200);
  EXPECT_EQ(spawned.actorType, ActorsFace::DUMMY_LOBBY);
  EXPECT_EQ(spawned.position.x, 1.0f);
  EXPECT_EQ(spawned.itemKeys, std::vector<int>{500});
  EXPECT_EQ(spawned.enchantLevel, 4);
  EXPECT_EQ(Text(lobby_->acGuildNameText), "Knights");
  EXPECT_EQ(Text(lobby_->acStartPosValueText), "W!field_town");
  EXPECT_TRUE(lobby_->acInformation->activeSelf());
  EXPECT_TRUE(Active(lobby_->ActionButton));
  EXPECT_FALSE(Active(lobby_->acRebirthButton));
  EXPECT_EQ(panelCalls_, std::vector<std::string>{"active:0"});

  // Both previews are spawned at login, but only the selected one may be visible once the models
  // have loaded.
  LoadAll();
  EXPECT_TRUE(actors_.dummies.at(ActorOfRow(1)).visible);
  EXPECT_FALSE(actors_.dummies.at(ActorOfRow(0)).visible);

  UIActorListItem* selected = lobby_->Row(1);
  EXPECT_TRUE(selected->SelectedBtn->sceneObject()->activeSelf());
  EXPECT_FALSE(selected->NormalBtn->sceneObject()->activeSelf());
  EXPECT_EQ(selected->EnableLevelText->text(), "Lv.123");
  EXPECT_TRUE(selected->GenderWArray[0]->activeSelf());
  UIActorListItem* other = lobby_->Row(0);
  EXPECT_TRUE(other->NormalBtn->sceneObject()->activeSelf());
  EXPECT_EQ(other->DisableLevelText->text(), "Lv.07");
  EXPECT_TRUE(other->GenderMArray[0]->activeSelf());

  // Clicking the other row moves the selection and the shown model.
  other->NormalBtn->onClick.Invoke();
  EXPECT_EQ(lobby_->currentSelectedIndex(), 0);
  EXPECT_TRUE(actors_.dummies.at(ActorOfRow(0)).visible);
  EXPECT_FALSE(actors_.dummies.at(ActorOfRow(1)).visible);
  // The first character has an empty guild name, so the panel shows the looked-up text for no
  // guild, where Knights was shown unchanged before.
  EXPECT_EQ(Text(lobby_->acGuildNameText), "W!charCreate_UI_noguild");
}

TEST_F(LobbyTest, LoginResultWithoutSlotListKeepsThePreviousList) {
  lobby_->OnLoginResult(LoginWith({{1, 10}}));
  // A default result carries no slot list at all, unlike LoginWith({}), so it must not wipe the
  // characters already received.
  KVNF::LoginResult noSlots;
  lobby_->OnLoginResult(noSlots);
  ASSERT_EQ(lobby_->loginSlotList().size(), 1u);
  EXPECT_EQ(lobby_->currentSelectedIndex(), 0);
  EXPECT_EQ(actors_.dummies.size(), 1u);  // the preview is not spawned twice
}

// Relative 0 and 3 would fall on rows -1 and 2, which do not exist. They are dropped although
// their access times, 30 and 40, are the latest, and the selection goes to relative 2, which is
// row 1.
TEST_F(LobbyTest, SlotsWithoutARowAreLeftOut) {
  lobby_->OnLoginResult(LoginWith({{0, 30}, {3, 40}, {2, 10}}));
  ASSERT_EQ(lobby_->loginSlotList().size(), 1u);
  EXPECT_EQ(lobby_->currentSelectedIndex(), 1);
  EXPECT_EQ(actors_.dummies.size(), 1u);
}

TEST_F(LobbyTest, GameStartWaitsForThePreviewModelThenSelectsOnce) {
  lobby_->OnLoginResult(LoginWith({{1, 10}, {2, 20}}));
  MirelHelper::characterIdText = "Second";
  lobby_->OnClickedConnectButton();
  EXPECT_TRUE(lobby_->isSelectPCProgress);
  EXPECT_TRUE(popups_.Has("StartIndicator(true,true,true,30)"));
  // Three frames pass with the model unfinished, and no request may go out during them.
  frames.Step(3);
  EXPECT_TRUE(Selects().empty());
  lobby_->OnClickedConnectButton();  // ignored while the start is under way
  EXPECT_EQ(popups_.Count("StartIndicator(true,true,true,30)"), 1);

  // Finishing the selected row's model is enough; the other preview is still loading and does not
  // hold up the start.
  actors_.FinishLoading(ActorOfRow(1));
  frames.Step();
  ASSERT_EQ(Selects().size(), 1u);
  EXPECT_EQ(Selects()[0]->slot_index(), 2);
  EXPECT_TRUE(lobby_->isSelectPCProgress);  // cleared by the main scene's answer
  // Further frames must not repeat the request, as the waiting routine ends after sending it.
  frames.Step(3);
  EXPECT_EQ(Selects().size(), 1u);
}

TEST_F(LobbyTest, GameStartGivesUpWhenThePreviewNeverLoads) {
  // Shortens the wait to one second, so that stepping 1.2 seconds goes past the limit.
  UILobbyMain::SelectPCModelWaitSeconds = 1.0;
  lobby_->OnLoginResult(LoginWith({{1, 10}}));
  lobby_->OnClickedConnectButton();
  frames.StepSeconds(1.2);
  EXPECT_FALSE(lobby_->isSelectPCProgress);
  EXPECT_TRUE(popups_.Has("StopIndicator()"));
  EXPECT_TRUE(Selects().empty());
  // The player may try again.
  actors_.FinishLoading(ActorOfRow(0));
  // Works because giving up cleared the progress flag; had it stayed set, CanPressStart would
  // refuse this click.
  lobby_->OnClickedConnectButton();
  frames.Step();
  EXPECT_EQ(Selects().size(), 1u);
}

// No login result has arrived, so there are no slots, and both buttons must return before they
// show anything or set the flag.
TEST_F(LobbyTest, ButtonsNeedASelectionAndSlots) {
  lobby_->OnClickedConnectButton();
  lobby_->OnClickedRebirthButton();
  EXPECT_FALSE(lobby_->isSelectPCProgress);
  EXPECT_TRUE(popups_.boxes.empty());
}

// Zero souls swaps the start button for the revive button. Cancelling changes nothing, and
// confirming sends the ordinary select request for slot 1.
TEST_F(LobbyTest, NoSoulsOffersReviveWhichAsksThenStarts) {
  // The revive box finds its canvas by this name, so the object must exist before the button is
  // pressed.
  engine::SceneObject* rootCanvas = engine::SceneObject::Create("rootCanvas");
  lobby_->OnLoginResult(LoginWith({{1, 10, 5, 0}}));
  LoadAll();
  EXPECT_FALSE(Active(lobby_->ActionButton));
  EXPECT_TRUE(Active(lobby_->acRebirthButton));
  lobby_->acRebirthButton->onClick.Invoke();
  ASSERT_EQ(popups_.boxes.size(), 1u);
  EXPECT_EQ(popups_.boxes[0].text, "W!charCreate_UI_popup_revive");
  EXPECT_FALSE(popups_.boxes[0].closeButton);
  EXPECT_EQ(popups_.boxes[0].canvas, rootCanvas);
  EXPECT_FALSE(lobby_->isSelectPCProgress);
  popups_.boxes[0].onCancel();
  EXPECT_FALSE(lobby_->isSelectPCProgress);
  popups_.boxes[0].onConfirm();
  frames.Step();
  ASSERT_EQ(Selects().size(), 1u);
  EXPECT_EQ(Selects()[0]->slot_index(), 1);
}

// An empty slot list sends the player straight to creation for row 0. SELECT_ACTOR is kept as the
// way back, so the back button returns to the lobby instead of asking about the title.
TEST_F(LobbyTest, AccountWithoutCharactersGoesToCreationAndBackReturns) {
  lobby_->OnLoginResult(LoginWith({}));
  EXPECT_EQ(lobby_->status(), UILobbyMain::Status::CREATE_ACTOR);
  EXPECT_EQ(lobby_->backStatus(), UILobbyMain::Status::SELECT_ACTOR);
  EXPECT_EQ(panelCalls_, std::vector<std::string>{"show:0"});
  EXPECT_FALSE(lobby_->sceneObject()->activeSelf());
  EXPECT_FALSE(lobby_->groundObject()->activeSelf());
  EXPECT_EQ(lobby_->_uiLobbyTopbar->TitleText(), "W!charCreate_UI_charCreate");
  EXPECT_EQ(audio_.playing[PlatformFace::MainSE], "event:/ambience2d/character_creat");

  lobby_->OnClickedBackButton();
  EXPECT_EQ(lobby_->status(), UILobbyMain::Status::SELECT_ACTOR);
  EXPECT_EQ(lobby_->backStatus(), UILobbyMain::Status::NONE);
  // Back must put the selection from before creation in place again, not leave the row that was to
  // be filled.
  EXPECT_EQ(lobby_->currentSelectedIndex(), lobby_->prevSelectedIndex());
  EXPECT_TRUE(lobby_->sceneObject()->activeSelf());
  EXPECT_EQ(panelCalls_.back(), "hide");
  EXPECT_TRUE(popups_.Has("HideAll()"));
  EXPECT_EQ(lobby_->_uiLobbyTopbar->TitleText(), "W!charCreate_UI_charChoice");
}

TEST_F(LobbyTest, EmptyRowOpensCreationAfterTheDimensionListArrives) {
  lobby_->OnLoginResult(LoginWith({{1, 10}}));
  // Emptying the list makes the manager count as not loaded, which forces SetStatus onto its
  // waiting path.
  MirelDimensionManager::Instance()->lstDimensionData.clear();
  lobby_->Row(1)->EmptyBtn->onClick.Invoke();
  EXPECT_EQ(lobby_->status(), UILobbyMain::Status::CREATE_ACTOR);
  // The status has already changed, but the panel may not open for row 1 until the dimension
  // answer is in.
  EXPECT_TRUE(panelCalls_.empty() || panelCalls_.back() != "show:1");
  EXPECT_TRUE(popups_.indicatorShown);
  KVNF::sc_dimension_info_res res;
  // One entry, even with default values, is enough for the manager to count as loaded and to run
  // the waiting callback.
  res.add_dimension_info();
  MirelDimensionManager::Instance()->On_sc_dimension_info_res(res);
  EXPECT_EQ(panelCalls_.back(), "show:1");
  EXPECT_FALSE(popups_.indicatorShown);
  EXPECT_EQ(lobby_->prevSelectedIndex(), 0);
  EXPECT_EQ(lobby_->currentSelectedIndex(), 1);
}

// Absolute slot 5 is relative 2, row 1, which is the selected one; row 0 then takes over the
// selection. Deleting slot 4 empties the list, so the index falls to -1 and the information is
// hidden and cleared.
TEST_F(LobbyTest, DeletingTheSelectedCharacterSelectsTheOtherThenTheLastClearsTheInformation) {
  lobby_->OnLoginResult(LoginWith({{1, 10, 3, 1, "A", 100}, {2, 20, 4, 1, "B", 200}}));
  LoadAll();
  // Read before the deletion, because the row gives up its actor handle there.
  const std::int64_t deletedActor = ActorOfRow(1);
  KVNF::sc_login_delete_pc_res res;
  res.set_slot_index(5);  // relative 2
  lobby_->OnDeleteCharacter(res);
  ASSERT_EQ(lobby_->loginSlotList().size(), 1u);
  EXPECT_EQ(lobby_->currentSelectedIndex(), 0);
  EXPECT_FALSE(actors_.HasActor(deletedActor));
  EXPECT_TRUE(actors_.dummies.at(ActorOfRow(0)).visible);
  EXPECT_TRUE(lobby_->Row(1)->IsEmpty());
  EXPECT_TRUE(lobby_->acInformation->activeSelf());

  res.set_slot_index(4);
  lobby_->OnDeleteCharacter(res);
  EXPECT_TRUE(lobby_->loginSlotList().empty());
  EXPECT_EQ(lobby_->currentSelectedIndex(), -1);
  EXPECT_FALSE(lobby_->acInformation->activeSelf());
  EXPECT_EQ(Text(lobby_->acGuildNameText), "");
}

// The first answer names a slot that does exist, so only the nonzero result protects it. The
// second reports success for absolute 5, relative 2, which is not in the list, and must leave both
// list and selection alone.
TEST_F(LobbyTest, DeleteFailureOrUnknownSlotKeepsTheList) {
  lobby_->OnLoginResult(LoginWith({{1, 10}}));
  KVNF::sc_login_delete_pc_res res;
  res.set_slot_index(4);
  res.set_result(42);
  lobby_->OnDeleteCharacter(res);
  ASSERT_EQ(popups_.boxes.size(), 1u);
  EXPECT_EQ(popups_.boxes[0].text, "W!charCreate_UI_delete_fail");
  EXPECT_EQ(lobby_->loginSlotList().size(), 1u);
  res.set_result(0);
  res.set_slot_index(5);
  lobby_->OnDeleteCharacter(res);
  EXPECT_EQ(lobby_->loginSlotList().size(), 1u);
  EXPECT_EQ(lobby_->currentSelectedIndex(), 0);
}

// The single character sits in relative slot 2, so the request must carry 2 + 3 = 5 and not the
// relative number. The text keys count down from delete3 to delete1 over the three questions.
TEST_F(LobbyTest, DeleteAsksThreeTimesAFrameApartThenSendsTheAbsoluteSlot) {
  lobby_->OnLoginResult(LoginWith({{2, 10}}));
  lobby_->OnClickedRemoveButton();
  ASSERT_EQ(popups_.boxes.size(), 1u);
  EXPECT_EQ(popups_.boxes[0].text, "W!charCreate_UI_popup_delete3");
  popups_.boxes[0].onConfirm();
  // Still one box: the second question waits for the next frame.
  EXPECT_EQ(popups_.boxes.size(), 1u);
  frames.Step();
  ASSERT_EQ(popups_.boxes.size(), 2u);
  EXPECT_EQ(popups_.boxes[1].text, "W!charCreate_UI_popup_delete2");
  popups_.boxes[1].onConfirm();
  frames.Step();
  ASSERT_EQ(popups_.boxes.size(), 3u);
  popups_.boxes[2].onConfirm();
  // No step is needed after the third confirmation, since it sends the request directly.
  auto sent = port_.SentOf<KVNF::cs_login_delete_pc_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->slot_index(), 5);
}

// The delete button, hidden in this configuration, runs the delete action.
TEST_F(LobbyTest, TheDeleteButtonRunsTheDeleteAction) {
  lobby_->OnLoginResult(LoginWith({{2, 10}}));
  // The click event is raised directly, so it does not matter that the button is inactive.
  lobby_->RemoveButton->onClick.Invoke();
  ASSERT_EQ(popups_.boxes.size(), 1u);
  EXPECT_EQ(popups_.boxes[0].text, "W!charCreate_UI_popup_delete3");
}

// No login result is given, which shows that the test start depends neither on a selection nor on
// a loaded preview.
TEST_F(LobbyTest, TestButtonStartsSlot9999OnlyWithTheDeveloperOption) {
  lobby_->OnClickedTutoTestButton();
  EXPECT_TRUE(Selects().empty());
  MirelHelper::AllowDeveloperOptions = true;
  lobby_->OnClickedTutoTestButton();
  ASSERT_EQ(Selects().size(), 1u);
  EXPECT_EQ(Selects()[0]->slot_index(), 9999);
}

// Goes through three answers: a refusal outside creation, which is ignored, an acceptance during
// creation, which keeps the name, and a refusal during creation, which clears it and shows the
// box.
TEST_F(LobbyTest, DuplicateNameResultCountsOnlyInCreation) {
  MirelHelper::characterIdText = "Taken";
  KVNF::sc_check_duplicate_pc_name_res res;
  res.set_name_check(false);
  lobby_->OnCheckDuplicatePCNameResult(res);
  EXPECT_EQ(MirelHelper::characterIdText, "Taken");
  lobby_->SetStatus(UILobbyMain::Status::CREATE_ACTOR, 0, UILobbyMain::Status::SELECT_ACTOR);
  res.set_name_check(true);
  lobby_->OnCheckDuplicatePCNameResult(res);
  EXPECT_EQ(MirelHelper::characterIdText, "Taken");
  res.set_name_check(false);
  lobby_->OnCheckDuplicatePCNameResult(res);
  EXPECT_TRUE(MirelHelper::characterIdText.empty());
  ASSERT_FALSE(popups_.boxes.empty());
  EXPECT_EQ(popups_.boxes.back().text, "W!charCreate_UI_nickCheck");
}

TEST_F(LobbyTest, StartUpSetsTheSceneAndRunsTheMainSceneEventOnce) {
  int runs = 0;
  MirelMainScene::OnUILobbyMainStartEvent = [&runs] { ++runs; };
  frames.Step(4);
  EXPECT_EQ(runs, 1);
  // The event is emptied after its run, so it cannot fire again for a later lobby.
  EXPECT_FALSE(MirelMainScene::OnUILobbyMainStartEvent);
  EXPECT_EQ(audio_.playing[PlatformFace::MainBGM], "event:/bgm/_none_");
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ((audio_.parameters[{PlatformFace::MainSE, "Hour"}]), 12.0f);
  ASSERT_FALSE(day_.appliedDays.empty());
  EXPECT_EQ(day_.appliedDays.back().up, "Skybox/00/skybox_fine_day_top.tif");
  EXPECT_EQ(day_.appliedDays.back().fogEnd, 300.0f);
  EXPECT_TRUE(day_.Has("ResumeDayConrol()"));
  EXPECT_TRUE(input_.Has("SetInputActiveGroup(true,Lobby)"));
}

// First puts cameras, blend time and ground into another state, so that each check proves a change
// made by the reset. A blend time of 0 means the view switches without a transition.
TEST_F(LobbyTest, ResetModelCameraPutsTheLobbyViewBack) {
  select_->VirtualCamera0()->sceneObject()->SetActive(false);
  select_->VirtualCamera1()->sceneObject()->SetActive(true);
  select_->ModelCamera()->SetDefaultBlendTime(2.0f);
  lobby_->groundObject()->SetActive(false);
  MirelHelper::lobbyMain->ResetModelCamera();
  EXPECT_TRUE(select_->VirtualCamera0()->sceneObject()->activeSelf());
  EXPECT_FALSE(select_->VirtualCamera1()->sceneObject()->activeSelf());
  EXPECT_EQ(select_->ModelCamera()->defaultBlendTime(), 0.0f);
  EXPECT_TRUE(lobby_->groundObject()->activeSelf());
  MirelHelper::lobbyMain->SetTopbarActive(false);
  EXPECT_FALSE(lobby_->TopbarObject()->activeSelf());
}

// The model view orbits the model centre from the select scene's lobby
// view: pointed at the model and reset, the first virtual camera stands
// where the scene put the cameras, and a zoom brings it nearer.
TEST_F(LobbyTest, TheModelViewOrbitsFromTheLobbyView) {
  engine::Transform* centre = select_->ModelCenterTransform();
  engine::Transform* camera = select_->VirtualCamera0()->transform();
  UIModelController_New* controller = lobby_->modelController();
  ASSERT_NE(controller, nullptr);
  controller->Set(centre, camera, engine::Vector3{}, UIModelController_New::ControlType::CAMERA, true);
  const engine::Vector3 view =
      centre->position() + engine::Vector3(0.0f, 0.0f, MirelSelectCharacterScene::kLobbyViewDistance);
  EXPECT_LT(engine::Vector3::Distance(camera->position(), view), 1e-4f);
  // One unit along its forward direction the camera is closer to the centre than the view
  // distance, which holds only if it faces the model.
  EXPECT_LT(engine::Vector3::Distance(camera->position() + camera->forward(), centre->position()),
            MirelSelectCharacterScene::kLobbyViewDistance);
  controller->OnZoom(-1.0f);
  // After zooming, the distance is measured to a point 0.5 above the centre, not to the centre
  // itself.
  EXPECT_NEAR(engine::Vector3::Distance(camera->position(), centre->position() + engine::Vector3(0.0f, 0.5f, 0.0f)),
              1.6f, 1e-4f);
}

// Passes through start-up, creation, the way back and destruction, because each of them may touch
// the audio and has to cope with a missing manager.
TEST_F(LobbyTest, WithoutAnAudioManagerTheLobbyPlaysNothing) {
  audio_.hasAudioManager = false;
  frames.Step(4);
  lobby_->OnLoginResult(LoginWith({}));
  ASSERT_EQ(lobby_->status(), UILobbyMain::Status::CREATE_ACTOR);
  lobby_->OnClickedBackButton();
  ASSERT_EQ(lobby_->status(), UILobbyMain::Status::SELECT_ACTOR);
  engine::Object::Destroy(lobby_->sceneObject());
  frames.Step();
  EXPECT_TRUE(audio_.calls.empty());
}

// Destroying the lobby must also remove the preview actors, which live in the actor service, along
// with the global registration, the input activation and the sounds.
TEST_F(LobbyTest, DestructionRemovesThePreviewsAndTheRegistration) {
  lobby_->OnLoginResult(LoginWith({{1, 10}, {2, 20}}));
  engine::Object::Destroy(lobby_->sceneObject());
  frames.Step();
  EXPECT_TRUE(actors_.dummies.empty());
  EXPECT_EQ(MirelHelper::lobbyMain.Get(), nullptr);
  EXPECT_TRUE(input_.Has("SetInputActive(false,Lobby)"));
  EXPECT_TRUE(audio_.playing.empty());
}

// ---- the core reaches the live lobby through MirelHelper::lobbyMain ----

TEST_F(LobbyTest, MainSceneHandsTheLoginResultToTheStartingLobbyAndChannelEnterReadsItsSlot) {
  // What EnterSelectCharacter leaves for the lobby's start-up.
  auto result = std::make_shared<KVNF::LoginResult>(LoginWith({{1, 10}, {2, 20}}));
  MirelMainScene::OnUILobbyMainStartEvent = [result] {
    if (MirelLobbyMain* lobby = MirelHelper::lobbyMain.Get()) lobby->OnLoginResult(*result);
  };
  frames.Step(4);
  EXPECT_EQ(lobby_->loginSlotList().size(), 2u);
  ASSERT_NE(MirelHelper::lobbyMain.Get(), nullptr);
  EXPECT_EQ(MirelHelper::lobbyMain->GetLastCharacterSlotIndex(), 2);

  // A failed select answer ends the lobby's start.
  auto* mainScene = engine::SceneObject::Create("MirelMainScene")->AddComponent<MirelMainScene>();
  mainScene->SetEnabled(false);
  // With all models loaded the waiting routine has nothing left to wait for, so one frame after
  // the click is enough for the request.
  LoadAll();
  lobby_->OnClickedConnectButton();
  frames.Step();
  ASSERT_EQ(Selects().size(), 1u);
  EXPECT_TRUE(lobby_->isSelectPCProgress);
  KVNF::sc_login_select_pc_res res;
  // Any nonzero result is a failure; the handler then clears the flag that the lobby itself leaves
  // set after sending.
  res.set_result(7);
  mainScene->On_sc_login_select_pc_res(res);
  EXPECT_FALSE(lobby_->isSelectPCProgress);

  engine::Object::Destroy(lobby_->sceneObject());
  frames.Step();
  EXPECT_EQ(MirelHelper::lobbyMain.Get(), nullptr);
}

TEST_F(LobbyTest, BackToTheTitleAsksThenReturnsToLogin) {
  // The main scene has to exist before the click, otherwise the back button returns without
  // showing a box.
  auto* mainScene = engine::SceneObject::Create("MirelMainScene")->AddComponent<MirelMainScene>();
  mainScene->SetEnabled(false);
  lobby_->OnLoginResult(LoginWith({{1, 10}}));
  lobby_->_uiLobbyTopbar->_backBtn->onClick.Invoke();
  ASSERT_EQ(popups_.boxes.size(), 1u);
  EXPECT_EQ(popups_.boxes[0].text, "W!charCreate_UI_titleOut");
  popups_.boxes[0].onCancel();
  EXPECT_FALSE(mainScene->isReturningToLogin());
  // No frame is stepped before the checks, so the return to login is expected within the
  // confirmation itself.
  popups_.boxes[0].onConfirm();
  EXPECT_TRUE(MirelHelper::loginSceneBack);
  EXPECT_TRUE(mainScene->isReturningToLogin());
}

// Levels below 10 are padded with a zero, so 7 gives Lv.07, while 123 keeps all its digits: two is
// a minimum width, not a limit.
TEST(UIActorListItemTest, LevelTextHasTwoDigitsAtLeast) {
  struct Case {
    int level;
    const char* text;
  };
  for (const Case& c : {Case{7, "Lv.07"}, Case{0, "Lv.00"}, Case{42, "Lv.42"}, Case{123, "Lv.123"}}) {
    EXPECT_EQ(UIActorListItem::LevelText(c.level), c.text) << c.level;
  }
}

}  // namespace
