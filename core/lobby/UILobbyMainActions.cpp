// The lobby's actions: status changes, game start and revive, back to the
// title or the list, deletion and the creation name check.
#include <fmt/format.h>

#include "core/MirelDimensionManager.h"
#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "core/UILoadingScreen.h"
#include "services/UIFrameworkFace.h"
#include "services/ActorsFace.h"
#include "core/lobby/UIActorListItem.h"
#include "core/lobby/UILobbyMain.h"
#include "core/lobby/UILobbyTopbar.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/shared_accounts.pb.h"
#include "services/ConnectorFace.h"
#include "net/connector/AgentTypes.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/model/DEZExtensions.h"
#include "util/CompositeFormat.h"
#include "services/StringsFace.h"
#include "services/PlatformFace.h"
#include "services/HudFace.h"

namespace {

constexpr const char* kUILobbyMainActionsTag = "UILobbyMain";

// Takes a reference, so the caller must have checked the manager pointer for null first, as both
// branches of SetStatus do. Both layers are stopped, so the ambience of one status does not play
// on under that of the other.
void StopMainLayers(PlatformFace& audio) {
  audio.StopBGMLayer(PlatformFace::MainBGM);
  audio.StopBGMLayer(PlatformFace::MainSE);
}

}  // namespace

// ------------------------------------------------------------ status

void UILobbyMain::SetStatus(Status status, int createRow, Status returnStatus) {
  if (status == _status) return;
  _status = status;
  PlatformFace* audio = PlatformFace::AudioManager();
  if (status == Status::CREATE_ACTOR) {
    if (audio) {
      StopMainLayers(*audio);
      audio->PlayBGMLayer(PlatformFace::MainSE, "event:/ambience2d/character_creat");
    }
    if (UILobbyTopbar* topbar = _uiLobbyTopbar.Get()) topbar->SetTitleText(StringsFace::Text("charCreate_UI_charCreate"));
    UIFrameworkFace::Get().StartIndicator(false, true, true, 30.0f);
    // Keeps the selection for the back button, which restores it when creation is left. From here
    // _currentSelectedIndex names the row to fill, for example 1 for the second row, and
    // _ToCreateActorStatus hands it to the panel.
    _prevSelectedIndex = _currentSelectedIndex;
    _currentSelectedIndex = createRow;
    MirelDimensionManager* dimensions = MirelDimensionManager::Instance();
    // A missing manager counts like a loaded one here: creation then opens without waiting. Only a
    // manager that exists but has no data yet delays it, with the indicator left running
    // meanwhile.
    if (dimensions && !dimensions->IsLoaded()) {
      // The answer may arrive after the lobby is destroyed, so the callback holds a Ref and looks
      // it up again instead of keeping the bare this pointer.
      engine::Ref<UILobbyMain> self(this);
      dimensions->SendRefreshDimensionData(true, [self, returnStatus] {
        if (UILobbyMain* lobby = self.Get()) lobby->_ToCreateActorStatus(returnStatus);
      });
      return;
    }
    _ToCreateActorStatus(returnStatus);
  } else if (status == Status::SELECT_ACTOR) {
    if (audio) {
      StopMainLayers(*audio);
      audio->PlayBGMLayer(PlatformFace::MainSE, "event:/ambience2d/forest");
      audio->SetBGMLayerParameter(PlatformFace::MainSE, "RainOn", 0.0f);
      audio->SetBGMLayerParameter(PlatformFace::MainSE, "Hour", 12.0f);
    }
    if (UILobbyTopbar* topbar = _uiLobbyTopbar.Get()) topbar->SetTitleText(StringsFace::Text("charCreate_UI_charChoice"));
    // With NONE the back button leads to the title question and no longer out of creation.
    _backStatus = Status::NONE;
  }
}

// Second half of the switch to creation, run directly by SetStatus or from the dimension answer.
// It ends the indicator SetStatus started. returnStatus is stored last, and until then the back
// button still acts on the old _backStatus.
void UILobbyMain::_ToCreateActorStatus(Status returnStatus) {
  UIFrameworkFace::Get().StopIndicator();
  Hide();
  if (createActorPanel.show) createActorPanel.show(_currentSelectedIndex);
  if (engine::SceneObject* ground = acGroundObject.Get()) ground->SetActive(false);
  engine::Log::Info(kUILobbyMainActionsTag, "_DoCreateActor");
  _backStatus = returnStatus;
}

// The preview actors are switched off one by one through ActorsFace, in addition to the lobby's
// own scene object. A dummyActor of 0 means that the row has no preview.
void UILobbyMain::Hide() {
  ActorsFace& actors = ActorsFace::Get();
  for (const ActorItem& item : _lstActorItem) {
    if (item.dummyActor != 0) actors.SetVisible(item.dummyActor, false);
  }
  sceneObject()->SetActive(false);
}

void UILobbyMain::Show(bool isCreated) {
  (void)isCreated;
  DoShow();
  UIFrameworkFace::Get().HideAll();
}

// Turns on the preview of the selected row alone, so _currentSelectedIndex must be right before
// the call. A connection lost in the meantime is opened again here.
void UILobbyMain::DoShow() {
  if (const ActorItem* item = ItemOfRow(_currentSelectedIndex)) {
    if (item->dummyActor != 0) ActorsFace::Get().SetVisible(item->dummyActor, true);
  }
  sceneObject()->SetActive(true);
  _backStatus = Status::NONE;
  if (!MirelNetwork::IsConnect) MirelNetwork::Connect();
  SetupDayControl();
}

// ------------------------------------------------------------ game start

bool UILobbyMain::CanPressStart() const {
  return !isSelectPCProgress && _currentSelectedIndex >= 0 && !_loginSlotList.empty();
}

void UILobbyMain::OnClickedConnectButton() {
  if (!CanPressStart()) return;
  DoConnectButton();
}

// Shared by the start button and the confirmed revive box. The flag is set before the routine
// starts, so that CanPressStart turns down further clicks while the preview is still loading.
void UILobbyMain::DoConnectButton() {
  if (!SlotOfRow(_currentSelectedIndex)) return;
  UIFrameworkFace::Get().StartIndicator(true, true, true, 30.0f);
  isSelectPCProgress = true;
  _selectRoutine = StartRoutine(WaitModelAndSelect(_currentSelectedIndex));
}

// Polls once a frame until the row's preview has its base model, then sends the select request. On
// success both the flag and the indicator stay on, since the server's answer is still to come;
// giving up clears them here.
engine::Routine UILobbyMain::WaitModelAndSelect(int row) {
  const double giveUpAt = engine::Time::realtimeSinceStartup() + SelectPCModelWaitSeconds;
  for (;;) {
    // Looked up again on each pass, because the row's actor can be removed or replaced between
    // frames. No item, or an actor of 0, counts as not loaded yet.
    const ActorItem* item = ItemOfRow(row);
    const std::int64_t actor = item ? item->dummyActor : 0;
    if (actor != 0 && ActorsFace::Get().IsBaseModelLoaded(actor)) break;
    if (engine::Time::realtimeSinceStartup() >= giveUpAt) {
      // The preview never finished loading: give the start up rather than
      // leave the screen blocked behind a flag nobody clears.
      engine::Log::Warning(kUILobbyMainActionsTag, "game start given up: the preview model of row {} did not load", row);
      UIFrameworkFace::Get().StopIndicator();
      isSelectPCProgress = false;
      co_return;
    }
    co_await engine::NextFrame();
  }
  // The request counts slots from 1 and rows count from 0, so row 1 is sent as slot 2.
  MirelNetworkFieldServer::SendLoginSelectPC(MirelHelper::characterIdText, row + 1, nullptr);
}

// Sends the request straight away, without a selection, a preview or the progress flag; the
// developer option is the only condition.
void UILobbyMain::OnClickedTutoTestButton() {
  if (!MirelHelper::AllowDeveloperOptions) {
    engine::Log::Warning(kUILobbyMainActionsTag, "the test start needs the developer option");
    return;
  }
  MirelNetworkFieldServer::SendLoginSelectPC(MirelHelper::characterIdText, 9999, nullptr);
}

// Confirming runs the ordinary game start; no separate revive request is sent from here. The box
// can outlive the lobby, hence the Ref in the handler.
void UILobbyMain::OnClickedRebirthButton() {
  if (!CanPressStart()) return;
  UIFrameworkFace::MessageBox box;
  box.text = StringsFace::Text("charCreate_UI_popup_revive");
  box.guid.clear();
  // Shown on the lobby's own canvas, over the character list.
  box.canvas = engine::SceneObject::Find("rootCanvas");
  box.modal = true;
  box.withBackground = true;
  box.closeButton = false;
  engine::Ref<UILobbyMain> self(this);
  box.onConfirm = [self] {
    if (UILobbyMain* lobby = self.Get()) lobby->DoConnectButton();
  };
  box.onCancel = [] {};
  UIFrameworkFace::Get().Show(std::move(box));
}

// ------------------------------------------------------------ back

void UILobbyMain::OnClickedBackButton() {
  if (_backStatus == Status::SELECT_ACTOR) {
    // The selection has to be restored before Show, because DoShow uses it to decide which preview
    // becomes visible.
    _currentSelectedIndex = _prevSelectedIndex;
    Show(false);
    if (createActorPanel.hide) createActorPanel.hide();
    _backStatus = Status::NONE;
    SetStatus(Status::SELECT_ACTOR);
    return;
  }
  // Without a main scene there is nothing to carry out the return, so the question is not asked at
  // all.
  if (!MirelHelper::mirelMainScene.Get()) return;
  UIFrameworkFace::MessageBox box;
  box.text = StringsFace::Text("charCreate_UI_titleOut");
  box.modal = true;
  box.withBackground = true;
  box.closeButton = false;
  box.onConfirm = [] {
    // The return runs after the fade when a loading screen exists, and directly otherwise. It
    // looks the main scene up again, since that may have gone while the box was open; the bool
    // argument is not used.
    auto toLogin = [](bool) {
      MirelHelper::loginSceneBack = true;
      if (auto* mainScene = dynamic_cast<MirelMainScene*>(MirelHelper::mirelMainScene.Get())) {
        mainScene->GoToLoginAndSocialLogOut();
      }
    };
    if (UILoadingScreen* screen = UILoadingScreen::Find()) {
      screen->FadeOut(toLogin, 0, 0);
    } else {
      toLogin(true);
    }
  };
  box.onCancel = [] {};
  UIFrameworkFace::Get().Show(std::move(box));
}

// ------------------------------------------------------------ deletion

void UILobbyMain::OnClickedRemoveButton() {
  if (isSelectPCProgress) return;
  if (_loginSlotList.empty()) {
    HudFace::Get().OpenTopMessage(StringsFace::Text("charCreate_UI_create"), 3.0f, 0);
    return;
  }
  if (_currentSelectedIndex < 0) {
    HudFace::Get().OpenTopMessage(StringsFace::Text("Select character"), 3.0f, 0);
    return;
  }
  // The slot is fixed at the first click and passed by value through all three questions, so a
  // later change of selection cannot turn the deletion to another character.
  const int slotIndex = _currentSelectedIndex + 1;
  UIFrameworkFace::MessageBox box;
  box.text = StringsFace::Text("charCreate_UI_popup_delete3");
  engine::Ref<UILobbyMain> self(this);
  box.onConfirm = [self, slotIndex] {
    if (UILobbyMain* lobby = self.Get()) lobby->StartRoutine(lobby->ShowRemovePopup2(slotIndex));
  };
  UIFrameworkFace::Get().Show(std::move(box));
}

engine::Routine UILobbyMain::ShowRemovePopup2(int slotIndex) {
  // The routine is started from inside the previous box's confirm handler. Waiting a frame lets
  // that handler finish before the next box is shown.
  co_await engine::NextFrame();
  UIFrameworkFace::MessageBox box;
  box.text = StringsFace::Text("charCreate_UI_popup_delete2");
  engine::Ref<UILobbyMain> self(this);
  box.onConfirm = [self, slotIndex] {
    if (UILobbyMain* lobby = self.Get()) lobby->StartRoutine(lobby->ShowRemovePopup3(slotIndex));
  };
  UIFrameworkFace::Get().Show(std::move(box));
}

engine::Routine UILobbyMain::ShowRemovePopup3(int slotIndex) {
  co_await engine::NextFrame();
  UIFrameworkFace::MessageBox box;
  box.text = StringsFace::Text("charCreate_UI_popup_delete1");
  engine::Ref<UILobbyMain> self(this);
  box.onConfirm = [self, slotIndex] {
    UIFrameworkFace::Get().StartIndicator(false, true, true, 30.0f);
    if (UILobbyMain* lobby = self.Get()) lobby->SendDeleteCharacter(slotIndex);
  };
  UIFrameworkFace::Get().Show(std::move(box));
}

// Turns the slot number within the dimension into the server's absolute one. The indicator started
// by the last question is stopped here if no number is found, and otherwise by OnDeleteCharacter
// when the answer comes.
void UILobbyMain::SendDeleteCharacter(int slotIndex) {
  if (slotIndex <= 0) return;
  MirelDimensionManager* dimensions = MirelDimensionManager::Instance();
  const int absolute = dimensions ? dimensions->GetAbsoluteSlotIndex(slotIndex) : -1;
  if (absolute < 0) {
    // Without a known dimension the request would name another slot.
    engine::Log::Error(kUILobbyMainActionsTag, "no dimension for the deletion of slot {}", slotIndex);
    UIFrameworkFace::Get().StopIndicator();
    return;
  }
  KVNF::cs_login_delete_pc_req req;
  req.set_slot_index(absolute);
  ConnectorFace::Get().Send(AGENTTYPE::FIELD, req);
}

// A nonzero result only reports the failure and leaves the list as it was. On success the order
// matters: the slot leaves the list first, so that the new selection is taken from the remaining
// ones. If relative slot 2 is deleted while slot 1 remains, row 1 is cleared and row 0 becomes
// selected.
void UILobbyMain::OnDeleteCharacter(const KVNF::sc_login_delete_pc_res& res) {
  UIFrameworkFace::Get().StopIndicator();
  if (res.result() != 0) {
    UIFrameworkFace::MessageBox box;
    box.text = CompositeFormat::Format(StringsFace::Text("charCreate_UI_delete_fail"), {res.result()});
    box.onConfirm = [] {};
    UIFrameworkFace::Get().Show(std::move(box));
    return;
  }
  const int relative = DEZExtensions::RelativeSlotIndex(&res);
  auto it = std::find_if(_loginSlotList.begin(), _loginSlotList.end(), [relative](const KVNF::LoginPCSlot& slot) {
    return DEZExtensions::RelativeSlotIndex(&slot) == relative;
  });
  if (it == _loginSlotList.end()) return;
  _loginSlotList.erase(it);
  const int row = relative - 1;
  if (UIActorListItem* item = Row(row)) item->Clear();
  if (row == _currentSelectedIndex) _currentSelectedIndex = -1;

  ActorsFace& actors = ActorsFace::Get();
  // All previews go dark before the new selection is made, so the deleted character's model does
  // not stay in view.
  for (const ActorItem& item : _lstActorItem) {
    if (item.dummyActor != 0) actors.SetVisible(item.dummyActor, false);
  }
  if (!_loginSlotList.empty()) OnValueChangedActorListItem(DEZExtensions::RelativeSlotIndex(&_loginSlotList.front()) - 1);
  RefreshList();

  if (ActorItem* item = ItemOfRow(row)) {
    if (item->dummyActor != 0) actors.RemoveDummyActor(item->dummyActor);
    // The handle is zeroed together with the removal, because Hide, DoShow and WaitModelAndSelect
    // take any other value for a live actor.
    item->dummyActor = 0;
    item->actorData.reset();
    item->index = -1;
  }
  if (_currentSelectedIndex < 0) ClearInformation();
}

// ------------------------------------------------------------ creation name check

void UILobbyMain::OnCheckDuplicatePCNameResult(const KVNF::sc_check_duplicate_pc_name_res& res) {
  if (_status != Status::CREATE_ACTOR) {
    engine::Log::Error(kUILobbyMainActionsTag, "...........NOT CREATE MODE..!!");
    return;
  }
  if (res.name_check()) return;
  MirelHelper::characterIdText.clear();
  UIFrameworkFace::MessageBox box;
  box.text = StringsFace::Text("charCreate_UI_nickCheck");
  box.onConfirm = [] {};
  UIFrameworkFace::Get().Show(std::move(box));
}
