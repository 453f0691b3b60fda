// The lobby's creation, start-up and tear-down, the slot list, the
// information panel and the preview models.
#include "core/lobby/UILobbyMain.h"

#include <algorithm>

#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "core/UILoadingScreen.h"
#include "services/WorldFace.h"
#include "core/create/MirelSelectCharacterScene.h"
#include "core/create/UICreateActorPanel.h"
#include "services/ActorsFace.h"
#include "services/InputCameraFace.h"
#include "services/UIFrameworkFace.h"
#include "services/WidgetsFace.h"
#include "core/lobby/LobbyColours.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UIRaycasters.h"
#include "ui/framework/UiParts.h"
#include "core/lobby/UIActorListItem.h"
#include "core/lobby/UICreateActorPanelTemplate.h"
#include "core/lobby/UILobbyTopbar.h"
#include "data/rows/GameActorData.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "services/ClientCoreFace.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextStyle.h"
#include "engine/ui/ScrollRect.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/shared_accounts.pb.h"
#include "net/session/MirelNetwork.h"
#include "net/session/model/DEZExtensions.h"
#include "util/EngineEventExtensions.h"
#include "services/StringsFace.h"
#include "services/PlatformFace.h"
#include "util/RectFrameExtensions.h"

namespace {

constexpr const char* kUILobbyMainTag = "UILobbyMain";
// The gap between two slot rows of the list.
constexpr float kActorListSpacing = 16.0f;

std::shared_ptr<GameActorData> ActorDataOf(int key) { return GameActorData::Find(key); }

// An empty reference is skipped silently, so callers may set texts without checking whether the
// scene content supplied the label.
void UILobbyMainSetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}

// Switches the button's whole object, so its label appears and disappears with it.
void SetButtonActive(const engine::Ref<engine::Button>& button, bool active) {
  if (engine::Button* b = button.Get()) b->sceneObject()->SetActive(active);
}

// Dye colours as the spawn takes them: one list of packed values per item.
struct PackedColors {
  // One item's dyes; UIShowModel moves this list out once the preview actor exists, which leaves
  // the struct empty afterwards.
  std::vector<std::uint32_t> list;
  std::vector<std::uint32_t>& ColorList() { return list; }
};


}  // namespace

const MirelNetworkMethodTable<UILobbyMain>& UILobbyMain::NetworkMethods() {
  static const MirelNetworkMethodTable<UILobbyMain> table;
  return table;
}

// ------------------------------------------------------------ building

UILobbyMain* UILobbyMain::Build(engine::Transform* parent) {
  using engine::RectLayout;
  using engine::TextAnchor;
  using engine::TextStyle;
  engine::SceneObject* root = RectLayout::Fill().Place(UiParts::Rect(parent, "UILobbyMain"));
  engine::Transform* t = root->transform();
  // Everything is in place before the component wakes.
  root->SetActive(false);
  UILobbyMain* lobby = root->AddComponent<UILobbyMain>();

  // Laid out for 1920 x 1080: the character list down the left, the
  // selected character's facts at the top right, the game start at the
  // bottom right, the model in the middle.
  engine::SceneObject* left =
      RectLayout::At({0, 1}, {40, -140}, {480, 780}).Place(UiParts::Rect(t, "acLeftDivision"));
  lobby->acLeftDivision = engine::RectTransform::Of(left);
  engine::SceneObject* list = RectLayout::Fill().Place(UiParts::Rect(left->transform(), "acActorListScrollView"));
  engine::ScrollRect* scroll = list->AddComponent<engine::ScrollRect>();
  engine::SceneObject* content = UiParts::Rect(list->transform(), "Content");
  RectLayout top = RectLayout::Fill();
  // The content hangs from the top edge of the scroll area, and its height of 780 equals that of
  // the left panel, so it fills the view exactly with nothing left to scroll.
  top.anchorMin = {0, 1};
  top.pivot = {0.5f, 1};
  top.size = {0, 780};
  top.Place(content);
  scroll->SetContent(engine::RectTransform::Of(content));
  lobby->acActorListScrollView = list;
  lobby->acActorListItemObj = UIActorListItem::Build(content->transform(), "UIActorListItem")->sceneObject();

  engine::SceneObject* info =
      RectLayout::At({1, 1}, {-40, -140}, {560, 250}).Place(UiParts::Rect(t, "acInformation"));
  info->AddComponent<engine::Image>()->SetColor(LobbyColours::kPanel);
  lobby->acInformation = info;
  engine::Transform* i = info->transform();
  const TextStyle heading{36, TextAnchor::MiddleLeft};
  const TextStyle line{28, TextAnchor::MiddleLeft};
  lobby->dimensionNameText = heading.Apply(RectLayout::At({0, 1}, {24, -16}, {440, 50}).Place(
      UiParts::MarkupLabel(i, "dimensionNameText")));
  // The text lines step down by 56 with a height of 44, leaving 12 between them; the last starts
  // at 184 and ends at 228, inside the panel's 250.
  lobby->acDimensionValueText = line.Apply(RectLayout::At({0, 1}, {24, -72}, {512, 44}).Place(
      UiParts::MarkupLabel(i, "acDimensionValueText")));
  lobby->acGuildNameText = line.Apply(RectLayout::At({0, 1}, {24, -128}, {512, 44}).Place(
      UiParts::MarkupLabel(i, "acGuildNameText")));
  // The badge shares the top line with the heading, which is why the heading is 440 wide and not
  // 512 like the lines below: it ends at 464, and the 52 wide badge starts at 560 - 24 - 52 = 484.
  lobby->_uiCountryLangueageIcon =
      RectLayout::At({1, 1}, {-24, -16}, {52, 52}).Place(UiParts::Rect(i, "UICountryLangueageIcon"));
  lobby->acStartPosValueText = line.Apply(RectLayout::At({0, 1}, {24, -184}, {512, 44}).Place(
      UiParts::MarkupLabel(i, "acStartPosValueText")));

  engine::Button* action = RectLayout::At({1, 0}, {-60, 60}, {440, 120}).Place(UiParts::Button(t, "ActionButton", LobbyColours::kStart));
  lobby->ActionButton = action;
  lobby->ButtonText = TextStyle{46}.Apply(RectLayout::Fill(8).Place(UiParts::MarkupLabel(action->transform(), "ButtonText")));
  engine::Button* rebirth =
      RectLayout::At({1, 0}, {-520, 60}, {320, 120}).Place(UiParts::Button(t, "acRebirthButton", LobbyColours::kButton));
  lobby->acRebirthButton = rebirth;
  TextStyle{36}.Apply(RectLayout::Fill(8).Place(UiParts::MarkupLabel(rebirth->transform(), "Text")));
  lobby->RemoveButton = RectLayout::At({0, 0}, {40, 50}, {240, 80}).Place(UiParts::Button(t, "RemoveButton", LobbyColours::kRemove));

  // The touch area for turning the model lies under everything else, and
  // shows nothing.
  engine::SceneObject* touch = RectLayout::Fill().Place(UiParts::Rect(t, "TouchBackground"));
  touch->transform()->SetSiblingIndex(0);
  touch->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0));
  // Awake fetches this controller from the touch object with GetComponent, so it has to be added
  // before the root is activated.
  touch->AddComponent<UIModelController_New>()->SetModelControlPreset(LobbyModelView());
  lobby->TouchBackground = touch;
  lobby->_uiLobbyTopbar = UILobbyTopbar::Build(t);

  // Awake reads the references assigned above to set captions, connect the buttons and make the
  // slot list. A field assigned after this line would be missed, as that wiring is done once.
  root->SetActive(true);
  return lobby;
}

// The lobby's model view orbits the model centre: at zoom 1 from the
// select scene's lobby view, closer and a little higher at zoom 0.
UIModelController_New::ModelControlPreset UILobbyMain::LobbyModelView() {
  UIModelController_New::ModelControlPreset preset;
  preset._NearOffset = engine::Vector3(0.0f, 0.5f, 0.0f);
  preset._MinDistance = 1.6f;
  preset._MaxDistance = MirelSelectCharacterScene::kLobbyViewDistance;
  preset._MinVerticalAngle = -10.0f;
  preset._MaxVerticalAngle = 30.0f;
  return preset;
}

void UILobbyMain::RegisterContentBuilder() {
  MirelSelectCharacterScene::AddContentBuilder([](engine::Scene&, MirelSelectCharacterScene&) {
    // A canvas that already exists is reused as it stands; the raycaster is registered just for
    // one created here, so a shared canvas is not registered a second time by the lobby.
    engine::SceneObject* canvasObject = engine::SceneObject::Find("rootCanvas");
    if (!canvasObject) {
      canvasObject = engine::SceneObject::CreateWith<engine::RectTransform>("rootCanvas");
      canvasObject->AddComponent<engine::Canvas>();
      // The lobby's buttons answer taps through the canvas's own raycaster.
      UIRaycasters::AddRoot(canvasObject);
    }
    // Build has already woken the lobby when it returns, so Awake must not rely on the creation
    // panel, which is bound only on the next statement.
    UILobbyMain* lobby = Build(canvasObject->transform());
    // The creation panel waits, hidden, for an empty slot.
    lobby->BindCreateActorPanel(UICreateActorPanelTemplate::Build(canvasObject->transform()));
  });
}

// ------------------------------------------------------------ lifecycle

void UILobbyMain::Awake() {
  MirelHelper::lobbyMain = engine::Ref<MirelLobbyMain>(this);
  // Deletion is not offered on screen: the button stays hidden.
  if (engine::Button* remove = RemoveButton.Get()) remove->sceneObject()->SetActive(_isActiveRemoveBtn);

  // The ground object under this view gives the preview models their position in UIShowModel.
  // Without it the models keep the default position of the spawn description.
  LobbyBackGroundModel = engine::SceneObject::Find("viewCamera");
  if (engine::SceneObject* view = LobbyBackGroundModel.Get()) {
    if (engine::Transform* ground = view->transform()->Find("acGroundObject")) acGroundObject = ground->sceneObject();
  }
  if (engine::SceneObject* touch = TouchBackground.Get()) _uiModelCtrller = touch->GetComponent<UIModelController_New>();

  UILobbyMainSetText(ButtonText, StringsFace::Text("charCreate_UI_gameStart"));
  if (engine::Button* rebirth = acRebirthButton.Get()) {
    if (auto* label = rebirth->GetComponentInChildren<engine::Text>(true)) {
      label->SetText(StringsFace::Text("charCreate_UI_revive"));
    }
  }

  // Registers this object with the network layer; OnDestroy has to undo it with RemoveMethod, or a
  // pointer to a destroyed lobby would stay registered.
  MirelNetwork::AssignMethod(this);

  if (engine::RectTransform* left = acLeftDivision.Get()) {
    // Adds the inset to the current width, for example 480 with an inset of 60 becomes 540.
    // Because it adds to what is there, running it twice on the same panel would widen it twice.
    RectFrameExtensions::SetWidth(left, RectFrameExtensions::GetWidth(left) + UIFrameworkFace::Get().SafeAreaInsetLeft());
  }

  if (engine::Button* b = ActionButton.Get()) {
    EngineEventExtensions::AddListener(b->onClick, [this] { OnClickedConnectButton(); }, UISoundType::ButtonClick);
  }
  if (engine::Button* b = acRebirthButton.Get()) {
    EngineEventExtensions::AddListener(b->onClick, [this] { OnClickedRebirthButton(); }, UISoundType::ButtonClick);
  }
  if (engine::Button* b = RemoveButton.Get()) {
    EngineEventExtensions::AddListener(b->onClick, [this] { OnClickedRemoveButton(); }, UISoundType::ButtonClick);
  }
  if (UILobbyTopbar* topbar = _uiLobbyTopbar.Get()) topbar->SetBackButtonEvent([this] { OnClickedBackButton(); });

  // Makes the rows before any login result is handled, so the list first shows every slot as
  // empty.
  InitControl();
}

void UILobbyMain::Start() {
  // The show callback doubles as the mark that a panel is bound. The scene is searched only when
  // the content builder, or a test, has not bound one already.
  if (!createActorPanel.show) {
    BindCreateActorPanel(engine::SceneManager::FindObjectOfType<UICreateActorPanel>(true));
  }
  StartRoutine(StartUp());
}

// Each callback holds a reference to the panel and looks it up when called, so a panel destroyed
// in the meantime turns the call into a no-op. A null panel leaves any earlier binding in place.
void UILobbyMain::BindCreateActorPanel(UICreateActorPanel* panel) {
  if (!panel) return;
  engine::Ref<UICreateActorPanel> ref(panel);
  createActorPanel.show = [ref](int row) {
    if (UICreateActorPanel* p = ref.Get()) p->Show(row);
  };
  createActorPanel.hide = [ref] {
    if (UICreateActorPanel* p = ref.Get()) p->Hide();
  };
  createActorPanel.setObjectActive = [ref](bool active) {
    if (UICreateActorPanel* p = ref.Get()) p->sceneObject()->SetActive(active);
  };
}

// Runs in steps over two frames: sound after the first wait, then daylight and input groups after
// the second. The main scene's start callback comes last, so it finds all of these already
// applied.
engine::Routine UILobbyMain::StartUp() {
  co_await engine::NextFrame();
  if (PlatformFace* audio = PlatformFace::AudioManager()) {
    audio->PlayBGMLayer(PlatformFace::MainBGM, "event:/bgm/_none_");
    audio->SetBGMLayerParameter(PlatformFace::MainSE, "RainOn", 0.0f);
    audio->SetBGMLayerParameter(PlatformFace::MainSE, "Hour", 12.0f);
  }
  co_await engine::NextFrame();
  SetupDayControl();
  InputCameraFace& input = InputCameraFace::Get();
  input.SetInputActiveGroup(true, {InputActionGroup::Lobby});
  input.SetInputActiveGroup(false, {InputActionGroup::Prologue, InputActionGroup::Ingame});
  if (MirelMainScene::OnUILobbyMainStartEvent) {
    // Cleared before the call: it runs once, even when it starts a new wait.
    std::function<void()> onStart = std::move(MirelMainScene::OnUILobbyMainStartEvent);
    // A moved-from std::function is left in an unspecified state and may still test as set, so it
    // is emptied explicitly.
    MirelMainScene::OnUILobbyMainStartEvent = nullptr;
    onStart();
  }
}

// Applies one fixed clear-day setting, with a single texture for the four sides of the sky and fog
// from 5 to 300, so the lobby's look does not depend on the weather or hour used before it. The
// setting is applied before day control is resumed.
void UILobbyMain::SetupDayControl() {
  WorldFace& day = WorldFace::Get();
  MirelDaySetting s;
  s.name = "0";
  s.front = s.back = s.left = s.right = "Skybox/00/skybox_fine_day_side.tif";
  s.up = "Skybox/00/skybox_fine_day_top.tif";
  s.down = "Skybox/00/skybox_fine_day_bottom.tif";
  s.lightColor = {0.97f, 0.97f, 0.79f, 1.0f};
  s.lightIntensity = 1.0f;
  s.isNight = false;
  s.focusLightColor = {1.0f, 1.0f, 1.0f, 1.0f};
  s.focusLightIntensity = 1.0f;
  s.focusLightRange = 5.0f;
  s.useFog = true;
  s.fogMode = 1;
  s.fogColor = {0.3553f, 0.60265f, 0.85f, 1.0f};
  s.fogDensity = 5.0f;
  s.fogStart = 5.0f;
  s.fogEnd = 300.0f;
  s.landscapeColor = {0.65f, 0.93f, 0.91f, 1.0f};
  s.environmentSkyColor = {0.58f, 0.68f, 0.67f, 1.0f};
  s.environmentEquatorColor = {0.35f, 0.45f, 0.42f, 1.0f};
  s.environmentGroundColor = {0.3f, 0.3f, 0.3f, 1.0f};
  s.environmentFarObject = "";
  s.delayTime = 0.0f;
  s.speed = 10.0f;
  day.ApplyImmediate(s);
  day.ResumeDayConrol();
}

// Undoes what Awake and StartUp set up outside this object: sound layers, the global lobby
// reference, network registration, preview actors and the input group.
void UILobbyMain::OnDestroy() {
  if (PlatformFace* audio = PlatformFace::AudioManager()) {
    audio->StopBGMLayer(PlatformFace::MainBGM);
    audio->StopBGMLayer(PlatformFace::MainSE);
  }
  // The callback is stored on the main scene, which can outlive the lobby, so it is dropped here.
  // The cast gives null when the scene is gone or of another type.
  if (auto* mainScene = dynamic_cast<MirelMainScene*>(MirelHelper::mirelMainScene.Get())) {
    mainScene->onLinkGuestResult = nullptr;
  }
  // Cleared only while it still points here: if another lobby has woken and taken the reference,
  // the end of this one must not wipe it.
  if (MirelHelper::lobbyMain.Get() == this) MirelHelper::lobbyMain = nullptr;
  MirelNetwork::RemoveMethod(this);
  // Preview actors belong to the actor service, not to this object's scene tree, so they are
  // removed by id. During shutdown the service is not touched at all.
  if (!MirelHelper::IsShuttingDown()) {
    ActorsFace& actors = ActorsFace::Get();
    for (ActorItem& item : _lstActorItem) {
      if (item.dummyActor != 0) actors.RemoveDummyActor(item.dummyActor);
      item.dummyActor = 0;
    }
  }
  // The list's row callback captures this object as a plain pointer, so the list is dropped
  // together with the data that the callback reads.
  _uiActorListScrollView.reset();
  _lstActorItem.clear();
  _loginSlotList.clear();
  createActorPanel = {};
  // Only the lobby's own group is switched off; the Prologue and Ingame groups that StartUp
  // disabled are not switched back on here.
  InputCameraFace::Get().SetInputActive(false, {"Lobby"});
}

// ------------------------------------------------------------ the list

void UILobbyMain::InitControl() {
  // Called from Awake and again for each login result. Without this guard every further login
  // would append OpenSlotMax more items, 2 becoming 4, and IsRow would accept rows that have no
  // place in the list.
  if (_listMade) return;
  _listMade = true;
  engine::SceneObject* view = acActorListScrollView.Get();
  engine::ScrollRect* scroll = view ? view->GetComponent<engine::ScrollRect>() : nullptr;
  if (scroll && acActorListItemObj) {
    using List = UICommonScrollView<UIActorListItem>;
    _uiActorListScrollView = RecyclingRows::Vertical<UIActorListItem>(
        scroll, acActorListItemObj.Get(),
        [this](int index, UIActorListItem* item) { OnUpdateActorListItem(index, item); },
        {.spacing = kActorListSpacing, .clone = [](engine::Transform* parent) {
           return UIActorListItem::Build(parent, "UIActorListItem")->sceneObject();
         }});
    _uiActorListScrollView->SetScrollEnable(false, List::Direction::VERTICAL);
    _uiActorListScrollView->MakeList(OpenSlotMax);
  }
  // The items are made even when the scroll view is absent, because selection and preview models
  // work from them and not from the visible rows.
  for (int i = 0; i < OpenSlotMax; ++i) _lstActorItem.emplace_back();
  RefreshList();
}

// Null for an index out of range, which includes the initial selection of -1, and also when no
// list was made. Callers test the result instead of checking the index themselves.
UIActorListItem* UILobbyMain::Row(int index) const {
  if (!_uiActorListScrollView || index < 0 || index >= OpenSlotMax) return nullptr;
  return _uiActorListScrollView->Get(index);
}

void UILobbyMain::RefreshList() {
  if (_uiActorListScrollView) _uiActorListScrollView->Refresh();
}

// Searches by relative index because the list is ordered by last access, not by slot: a character
// with relative index 2 may come first in the list and still belongs to row 1. The pointer refers
// into _loginSlotList, so do not keep it past the next login result or OnDestroy.
const KVNF::LoginPCSlot* UILobbyMain::SlotOfRow(int row) const {
  for (const KVNF::LoginPCSlot& slot : _loginSlotList) {
    if (DEZExtensions::RelativeSlotIndex(&slot) == row + 1) return &slot;
  }
  return nullptr;
}

UILobbyMain::ActorItem* UILobbyMain::ItemOfRow(int row) { return IsRow(row) ? &_lstActorItem[row] : nullptr; }

void UILobbyMain::OnLoginResult(const KVNF::LoginResult& loginResult) {
  // The select status comes first because the handling below may end in CREATE_ACTOR for an
  // account without characters; in the opposite order that change would be overridden.
  SetStatus(Status::SELECT_ACTOR);
  OnDefferedLoginResult(loginResult);
}

// Stores the slots, selects the most recently used character, spawns a preview for every listed
// slot and then draws the panel. With no characters it ends in the creation view for row 0.
void UILobbyMain::OnDefferedLoginResult(const KVNF::LoginResult& loginResult) {
  InitControl();
  const auto slots =
      DEZExtensions::GetCurDimensionSlots(loginResult.has_login_slots() ? &loginResult.login_slots() : nullptr);
  // When no slot collection comes back, the list from the previous result stays; an empty
  // collection, by contrast, clears it.
  if (slots) {
    _loginSlotList.clear();
    for (const KVNF::LoginPCSlot* slot : *slots) {
      const int relative = DEZExtensions::RelativeSlotIndex(slot);
      // A slot without a row (relative index outside 1..OpenSlotMax) cannot
      // be shown or selected; it is left out rather than given row -1.
      if (relative < 1 || relative > OpenSlotMax) {
        engine::Log::Warning(kUILobbyMainTag, "slot {} (relative {}) has no row; not listed", slot->slot_index(), relative);
        continue;
      }
      // Stored as a copy, so the list stays valid after the caller's login message is gone.
      _loginSlotList.push_back(*slot);
    }
  }
  engine::Log::Info(kUILobbyMainTag, "OnLoginResult - {} character(s) in dimension {}", _loginSlotList.size(),
                    ClientCoreFace::Get().GetSelectedDimensionKey());
  // Newest access first, so the front entry is the character to preselect. Slots with equal times
  // keep the order in which they arrived.
  std::stable_sort(_loginSlotList.begin(), _loginSlotList.end(),
                   [](const KVNF::LoginPCSlot& a, const KVNF::LoginPCSlot& b) {
                     return a.lastaccesstime() > b.lastaccesstime();
                   });
  // Turns the relative index into a row: 2 gives row 1. With no characters row 0 is used, the same
  // row that the creation view gets below.
  const int lastRow = _loginSlotList.empty() ? 0 : DEZExtensions::RelativeSlotIndex(&_loginSlotList.front()) - 1;

  // The selection is fixed before the remaining models are spawned, because each finished load
  // compares its row with the current selection to decide whether to show itself. The loop that
  // follows meets the selected row again, but finds its actor if the spawn succeeded and does not
  // create a second one.
  OnValueChangedActorListItem(lastRow);
  for (const KVNF::LoginPCSlot& slot : _loginSlotList) UIShowModel(DEZExtensions::RelativeSlotIndex(&slot) - 1);
  // Must follow the selection call, which switches the panel on whether or not the row has a
  // character.
  if (engine::SceneObject* info = acInformation.Get()) info->SetActive(!_loginSlotList.empty());
  if (!_loginSlotList.empty()) {
    if (ActorItem* item = ItemOfRow(lastRow)) item->actorData = ActorDataOf(_loginSlotList.front().create_data().actor_key());
  }
  if (UIActorListItem* row = Row(lastRow)) row->SetSelected(true);
  RefreshList();
  // On a first login the redraw inside OnValueChangedActorListItem came before the model was
  // spawned and returned early for lack of a preview actor. This second call is the one that fills
  // the panel.
  UIActorInfoReDraw(lastRow);

  if (!_loginSlotList.empty()) {
    if (createActorPanel.setObjectActive) createActorPanel.setObjectActive(false);
  } else {
    // An account without characters in this dimension goes straight to creation.
    SetStatus(Status::CREATE_ACTOR, 0, Status::SELECT_ACTOR);
  }
}

void UILobbyMain::OnUpdateActorListItem(int index, UIActorListItem* item) {
  if (!item) return;
  // Rows are reused, so every update rewrites the whole row, including both click handlers. The
  // handler that does not apply is set to null; otherwise a row that was once empty would still
  // open creation after receiving a character.
  item->_Index = index;
  if (const KVNF::LoginPCSlot* slot = SlotOfRow(index)) {
    item->_ActorData = ActorDataOf(slot->create_data().actor_key());
    item->Set(slot->data().level(), slot->create_data().pc_name(), index == _currentSelectedIndex);
    // The gender is read from the class name: one containing "humanM" gives 0, anything else gives
    // 1. A character without an actor data row also gives 1.
    const bool male = item->_ActorData && item->_ActorData->klass.str().find("humanM") != std::string::npos;
    item->SetGender(male ? 0 : 1);
    item->OnClickNormalBtnEvent = [this, index] {
      // The old row is deselected before the new one is selected. When the player taps the row
      // already selected, this clears its mark and the call below sets it again.
      if (UIActorListItem* selected = Row(_currentSelectedIndex)) selected->SetSelected(false);
      OnValueChangedActorListItem(index);
    };
    item->OnClickEmptyBtnEvent = nullptr;
  } else {
    item->SetEmpty();
    item->OnClickNormalBtnEvent = nullptr;
    item->OnClickEmptyBtnEvent = [this, index] { SetStatus(Status::CREATE_ACTOR, index, Status::SELECT_ACTOR); };
  }
}

void UILobbyMain::OnValueChangedActorListItem(int index) {
  // Stands outside the change test so that a tap on the current row restores the mark its click
  // handler has just removed.
  if (UIActorListItem* row = Row(index)) row->SetSelected(true);
  if (index != _currentSelectedIndex) {
    // Set before the calls below, since a model's load-finished callback compares its row with
    // this value. UIShowModel then comes before ShowModelByIndex, so that a newly spawned actor is
    // covered by the visibility pass.
    _currentSelectedIndex = index;
    UIActorInfoReDraw(index);
    UIShowModel(index);
    ShowModelByIndex(index);
  }
  if (engine::SceneObject* info = acInformation.Get()) {
    if (!info->activeSelf()) info->SetActive(true);
  }
}

// ------------------------------------------------------------ information panel

void UILobbyMain::UIActorInfoReDraw(int index) {
  const ActorItem* item = index >= 0 ? ItemOfRow(index) : nullptr;
  // The item's index stays -1 and its actor 0 until UIShowModel has recorded a spawn. Until then
  // the call changes nothing, so spawn the row's model before expecting text here.
  if (!item || item->index != index || item->dummyActor == 0) return;
  const KVNF::LoginPCSlot* slot = SlotOfRow(index);
  // Reached when a row still has a preview actor but its slot is no longer in the list. Both
  // buttons are hidden, so neither start nor revive can be pressed for it.
  if (!slot) {
    UILobbyMainSetText(acGuildNameText, "");
    UILobbyMainSetText(acStartPosValueText, "");
    SetButtonActive(ActionButton, false);
    SetButtonActive(acRebirthButton, false);
    return;
  }
  std::string dimensionName = "charCreate_UI_noguild";
  if (auto key = MirelHelper::DimensionAbbreviationKey(slot->create_data().dimension())) {
    dimensionName = StringsFace::Text(*key);
  }
  UILobbyMainSetText(dimensionNameText, dimensionName);
  UILobbyMainSetText(acDimensionValueText, StringsFace::Text("unionRanking_ui_03"));
  const KVNF::LoginSlotData& data = slot->data();
  if (engine::SceneObject* icon = _uiCountryLangueageIcon.Get()) {
    WidgetsFace::Get().SetCountryLanguageIcon(*icon, data.has_culture(), data.culture().continent(),
                                              data.culture().language());
  }
  UILobbyMainSetText(acGuildNameText, data.guild_name().empty() ? StringsFace::Text("charCreate_UI_noguild") : data.guild_name());
  UILobbyMainSetText(acStartPosValueText, StringsFace::Text(data.last_field()));
  // Exactly one of the two buttons is offered: a character with 0 souls gets revive, and one with
  // any other value gets game start.
  const bool hasSouls = data.souls() != 0;
  SetButtonActive(ActionButton, hasSouls);
  SetButtonActive(acRebirthButton, !hasSouls);
}

// Start and revive are siblings of the panel, not children, so they keep their state here;
// UIActorInfoReDraw is what sets them.
void UILobbyMain::ClearInformation() {
  UILobbyMainSetText(dimensionNameText, "");
  UILobbyMainSetText(acDimensionValueText, "");
  UILobbyMainSetText(acGuildNameText, "");
  UILobbyMainSetText(acStartPosValueText, "");
  if (engine::SceneObject* info = acInformation.Get()) info->SetActive(false);
}

// Gives an empty string when nothing is selected or the selected row has no character.
std::string UILobbyMain::GetLastCUIDbySelectedCharacter() const {
  const KVNF::LoginPCSlot* slot = SlotOfRow(_currentSelectedIndex);
  return slot ? slot->data().last_field() : std::string();
}

// ------------------------------------------------------------ preview models

MirelSelectCharacterScene* UILobbyMain::SelectScene() {
  // Looked up on each use and not stored, so null simply means that the select scene is gone or
  // not the current type. Callers skip their scene work in that case.
  return dynamic_cast<MirelSelectCharacterScene*>(MirelHelper::mirelSelectCharacterScene.Get());
}

void UILobbyMain::UncoverLoadingScreen() {
  UILoadingScreen* screen = UILoadingScreen::Find();
  // Both the row change and the load-finished callback may get here, so a screen that is absent or
  // not showing is left alone.
  if (screen && screen->IsShow()) screen->FadeIn(nullptr);
}

void UILobbyMain::PointModelController() {
  MirelSelectCharacterScene* scene = SelectScene();
  UIModelController_New* controller = _uiModelCtrller.Get();
  if (!scene || !controller) return;
  engine::VirtualCamera* camera0 = scene->VirtualCamera0();
  // The target is the scene's model centre and not a particular actor, so the same setup serves
  // whichever row's preview is visible.
  controller->Set(scene->ModelCenterTransform(), camera0 ? camera0->transform() : nullptr, engine::Vector3{},
                  UIModelController_New::ControlType::CAMERA, false);
}

// Spawns the preview for a row from its slot: equipment, model and colours go into a description
// first, then dyes and enchant level are applied to the new actor. Does nothing without the select
// scene or for a row without a character.
void UILobbyMain::UIShowModel(int index) {
  if (!SelectScene()) return;
  const KVNF::LoginPCSlot* slot = SlotOfRow(index);
  ActorItem* item = ItemOfRow(index);
  if (!slot || !item) return;
  // Each row has at most one preview actor. A repeated call only points the view controller at the
  // model centre again, and does not refresh the actor's equipment or colours.
  if (item->dummyActor != 0) {
    PointModelController();
    return;
  }
  const KVNF::LoginSlotData& data = slot->data();
  const KVNF::LoginPCCreateInfo& create = slot->create_data();
  MirelDummyActor look;
  std::vector<std::int32_t> items;
  std::vector<PackedColors> colors;
  DEZExtensions::GetItemAndColorList(data, items, colors);
  look.itemKeys.assign(items.begin(), items.end());
  std::shared_ptr<GameActorData> row = ActorDataOf(create.actor_key());
  look.actorDataKey = create.actor_key();
  look.modelPath = row ? row->GetModel() : std::string();
  look.actorType = ActorsFace::DUMMY_LOBBY;
  if (engine::SceneObject* ground = acGroundObject.Get()) look.position = ground->transform()->position();
  look.skin = MirelHelper::UInt32ToColor(create.color_skin());
  look.hair = MirelHelper::UInt32ToColor(create.color_hair());
  look.eye = MirelHelper::UInt32ToColor(create.color_eye());
  // Loading may finish after the lobby is gone, so the callback holds a reference that then yields
  // null, and not the bare pointer.
  engine::Ref<UILobbyMain> self(this);
  look.onLoaded = [self, index](std::int64_t id) {
    if (UILobbyMain* lobby = self.Get()) lobby->OnDummyActorLoadedFinish(index, id);
  };
  const std::int64_t actor = ActorsFace::Get().SpawnDummyActor(look);
  // An id of 0 means that nothing was spawned. The item stays unmarked, so a later call for this
  // row tries again.
  if (actor == 0) {
    engine::Log::Warning(kUILobbyMainTag, "no preview actor for slot {}", slot->slot_index());
    return;
  }
  std::vector<std::vector<std::uint32_t>> dyes;
  for (PackedColors& c : colors) dyes.push_back(std::move(c.list));
  ActorsFace::Get().SetEquipColors(actor, dyes);
  ActorsFace::Get().SetEnchantLevel(actor, data.enchant_lv());
  // Index and actor id are recorded together, as UIActorInfoReDraw requires both before it draws
  // the row.
  item->index = index;
  item->dummyActor = actor;
}

// Decides visibility by the selection at this moment, not at spawn time: if row 0 was spawned and
// the player has since picked row 1, row 0's model is hidden when it arrives. The id comes from
// the callback, so the item need not hold it yet.
void UILobbyMain::OnDummyActorLoadedFinish(int actorIndex, std::int64_t actor) {
  if (SelectScene()) PointModelController();
  ActorsFace& actors = ActorsFace::Get();
  const bool selected = actorIndex == _currentSelectedIndex;
  actors.SetVisible(actor, selected);
  if (selected) UncoverLoadingScreen();
}

// Shows the model of one row and hides the others. Rows without an actor are passed over, so an
// empty row simply hides every preview.
void UILobbyMain::ShowModelByIndex(int index) {
  ActorsFace& actors = ActorsFace::Get();
  for (int i = 0; i < static_cast<int>(_lstActorItem.size()); ++i) {
    const std::int64_t actor = _lstActorItem[i].dummyActor;
    if (actor == 0) continue;
    actors.SetVisible(actor, i == index);
    // A model still loading uncovers the screen from its load-finished call.
    if (i == index && actors.IsBaseModelLoaded(actor)) UncoverLoadingScreen();
  }
}

// Returns the view to the lobby after creation: the ground is shown, camera 0 is on and camera 1
// off, and the default blend time of 0 asks for no glide between cameras. Each part is skipped if
// its object is missing.
void UILobbyMain::ResetModelCamera() {
  if (UIModelController_New* controller = _uiModelCtrller.Get()) controller->ResetCamera();
  if (engine::SceneObject* ground = acGroundObject.Get()) ground->SetActive(true);
  if (MirelSelectCharacterScene* scene = SelectScene()) {
    if (engine::VirtualCamera* c = scene->VirtualCamera0()) c->sceneObject()->SetActive(true);
    if (engine::VirtualCamera* c = scene->VirtualCamera1()) c->sceneObject()->SetActive(false);
    if (SelectSceneCamera* model = scene->ModelCamera()) model->SetDefaultBlendTime(0.0f);
  }
}

engine::SceneObject* UILobbyMain::TopbarObject() const {
  UILobbyTopbar* topbar = _uiLobbyTopbar.Get();
  return topbar ? topbar->sceneObject() : nullptr;
}

void UILobbyMain::SetTopbarActive(bool active) {
  if (engine::SceneObject* topbar = TopbarObject()) topbar->SetActive(active);
}
