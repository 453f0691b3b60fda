/*
 * Builds the floating edit buttons, wires them to their actions and keeps them in step with the
 * selected housing object. OnEnable makes two subscriptions: a TargetPlacementControl update runs
 * RefreshPlacementControl, and the view's OnPlacementChange runs RefreshButtonState. Both go
 * through SetSelectObject, which caches the selected record and its ObjectView, and then
 * ApplyButtonState works out from that cache which buttons can be pressed. A direction button or a
 * d-pad step ends in ObjectMove or ObjectPaste, depending on the mode toggle. These publish to
 * data sources or send a request through Main, and do not write a position into the view
 * themselves.
 */
#include "features/privateland/edit/UIPlacementController.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/ExtensionPrivateLandObject.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/SourcePlacementObjecChange.h"
#include "features/privateland/data/SourcePrivateLandObjectCreate.h"
#include "features/privateland/data/SourcePrivateLandObjectSelect.h"
#include "features/privateland/data/StructureCapsule.h"
#include "features/privateland/data/TargetPlacementControl.h"
#include "features/privateland/scene/geometry/TileRounding.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/View.h"
#include "features/privateland/ui/ContextPopupMachineSetting.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "net/session/model/DataObserver.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "ui/framework/ElementFollow3dObject.h"
#include "ui/framework/ElementSaveColor.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/UIPopupOpen.h"
#include "util/EngineEventExtensions.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand::Editing {

namespace {

using Data::PrivateLand::Main;
using ::PrivateLand::ObjectView;
using ::PrivateLand::View;
using UI::PrivateLand::PrivateLandPieces;

constexpr const char* kUIPlacementControllerClick = "event:/se2d/housing/click";

// Accepts null, so a refresh can pass on a Ref whose element was not built or is already gone.
void Show(engine::Component* component, bool shown) {
  if (component) UiParts::Show(component->sceneObject(), shown);
}

// The image's saved colours, one per controller mode.
Core::UI::View::Element::ElementSaveColor* ModeColors(engine::Image* image, std::vector<engine::Color> colors) {
  // A null image yields null, which still takes a slot in the colour lists;
  // RefreshButtonModeChange skips such entries.
  if (!image) return nullptr;
  auto* element = image->sceneObject()->AddComponent<Core::UI::View::Element::ElementSaveColor>();
  element->colors = std::move(colors);
  return element;
}

void Interactable(engine::Button* button, bool interactable) {
  if (button) button->SetInteractable(interactable);
}

// Walks up through all the parents without stopping at the first match, so the result is the
// outermost RectTransform, taken as the canvas. It is null when no node on the way up has one.
engine::RectTransform* CanvasOf(engine::Transform* transform) {
  engine::RectTransform* canvas = nullptr;
  for (engine::Transform* t = transform; t != nullptr; t = t->parent()) {
    if (auto* rect = engine::RectTransform::Of(t->sceneObject())) canvas = rect;
  }
  return canvas;
}

}  // namespace

// Hands the controller back through the reference parameter right after adding the component, then
// fills its fields. The buttons that act on the object hang under _placementOrderRoot, which
// carries the follow element and so moves with the object; _labelDescription hangs under the root
// and stays at a fixed place on the screen.
void UIPlacementController::Build(engine::Transform* parent, UIPlacementController*& controller) {
  engine::SceneObject* root = UiParts::Rect(parent, "_uiViewPlacementController", {1280, 720}, {0, 0});
  controller = root->AddComponent<UIPlacementController>();
  engine::SceneObject* order = UiParts::Rect(root->transform(), "_placementOrderRoot", {420, 300}, {0, 40});
  controller->_placementOrderRoot = order;
  controller->_elementFollow3dObject = order->AddComponent<Core::UI::View::Element::ElementFollow3dObject>();
  engine::Transform* t = order->transform();
  controller->_buttonLeft = UiParts::CaptionButton(t, "_buttonLeft", {60, 60}, {-170, 0}, UITheme::kLandPress, "_buttonLeftLabel", UITheme::kFontBody);
  controller->_buttonRight = UiParts::CaptionButton(t, "_buttonRight", {60, 60}, {170, 0}, UITheme::kLandPress, "_buttonRightLabel", UITheme::kFontBody);
  controller->_buttonForward = UiParts::CaptionButton(t, "_buttonForward", {60, 60}, {0, 120}, UITheme::kLandPress, "_buttonForwardLabel", UITheme::kFontBody);
  controller->_buttonBack = UiParts::CaptionButton(t, "_buttonBack", {60, 60}, {0, -120}, UITheme::kLandPress, "_buttonBackLabel", UITheme::kFontBody);
  controller->_buttonUp = UiParts::CaptionButton(t, "_buttonUp", {60, 60}, {-170, 120}, UITheme::kLandPress, "_buttonUpLabel", UITheme::kFontBody);
  controller->_buttonDown = UiParts::CaptionButton(t, "_buttonDown", {60, 60}, {-170, -120}, UITheme::kLandPress, "_buttonDownLabel", UITheme::kFontBody);
  controller->_buttonRotation = UiParts::CaptionButton(t, "_buttonRotation", {60, 60}, {170, 120}, UITheme::kLandPress, "_buttonRotationLabel", UITheme::kFontBody);
  // One pointer serves the three caption buttons in turn, so each result has to be stored before
  // the next call overwrites it. Only these three captions are kept, because Awake writes their
  // texts.
  engine::RichTextLabel* caption = nullptr;
  controller->_buttonApply = UiParts::CaptionButton(t, "_buttonApply", {110, 50}, {100, -190}, UITheme::kLandPress, "_buttonApplyLabel", UITheme::kFontBody, &caption);
  controller->_labelApply = caption;
  controller->_buttonCancel = UiParts::CaptionButton(t, "_buttonCancel", {110, 50}, {-20, -190}, UITheme::kLandPress, "_buttonCancelLabel", UITheme::kFontBody, &caption);
  controller->_labelCancel = caption;
  controller->_buttonInEdit = UiParts::CaptionButton(t, "_buttonInEdit", {110, 50}, {-140, -190}, UITheme::kLandPress, "_buttonInEditLabel", UITheme::kFontBody, &caption);
  controller->_labelInEdit = caption;
  controller->_buttonGameMachine = UiParts::CaptionButton(t, "_buttonGameMachine", {60, 60}, {170, -120}, UITheme::kLandPress, "_buttonGameMachineLabel", UITheme::kFontBody);
  controller->_elementToggleGameLockUnlock =
      PrivateLandPieces::Switch(t, "_elementToggleGameLockUnlock", {60, 40}, {100, -120});
  controller->_progress = UiParts::Rect(t, "_progress", {60, 20}, {100, -90});
  controller->_labelCoin = UiParts::RichLabel(t, "_labelCoin", {160, 30}, {100, 170}, UITheme::kFontFine);
  controller->_elementToggleControllerMode =
      PrivateLandPieces::Switch(t, "_elementToggleControllerMode", {120, 50}, {0, 190});
  controller->_labelMode = UiParts::RichLabel(t, "_labelMode", {160, 30}, {0, 230}, UITheme::kFontFine);
  // The order of the two colours matters: ModeColorIndex picks entry 0 in move mode and entry 1 in
  // paste mode, here and for the ring below.
  controller->_elementSaveColorBackground.emplace_back(
      ModeColors(UiParts::Panel(t, "_imageModeBackground", {52, 52}, {0, 0}, UITheme::kLandFill),
                 {engine::Color(0.1f, 0.2f, 0.4f, 0.6f), engine::Color(0.4f, 0.22f, 0.05f, 0.6f)}));
  controller->_elementSaveColorRing.emplace_back(
      ModeColors(UiParts::Panel(t, "_imageModeRing", {40, 40}, {0, 0}, UITheme::kLandFill),
                 {engine::Color(0.25f, 0.55f, 0.95f, 1.0f), engine::Color(0.95f, 0.6f, 0.2f, 1.0f)}));
  controller->_labelDescription = UiParts::RichLabel(root->transform(), "_labelDescription", {600, 30}, {0, 300}, UITheme::kFontFine);
}

// Toggle on means move and off means paste. Without a toggle the controller falls back to move
// mode, so a direction button then shifts the object and creates no copies.
bool UIPlacementController::IsMove() const {
  return _elementToggleControllerMode ? _elementToggleControllerMode->IsToggle() : true;
}

// Starts in move mode. The mode refresh is called directly at the end, so labels, colours and
// buttons are set even if setting the toggle raises no change event.
void UIPlacementController::Awake() {
  UiParts::Write(_labelCancel.Get(), "housing_config_57");
  UiParts::Write(_labelInEdit.Get(), "housing_config_59");
  UiParts::Write(_labelApply.Get(), "housing_config_54");
  Bind();
  if (_elementToggleControllerMode) _elementToggleControllerMode->SetToggle(true, false);
  RefreshButtonModeChange();
}

// Attaches the listeners once, from Awake. Each callback that needs the controller holds a Ref and
// checks it when it fires, so a click that arrives after the controller is gone does nothing.
void UIPlacementController::Bind() {
  engine::Ref<UIPlacementController> self(this);
  // Takes a member function pointer, so the simple buttons share one guarded callback and differ
  // only in sound and action.
  const auto bind = [self](engine::Ref<engine::Button>& button, const char* sound,
                           void (UIPlacementController::*action)()) {
    EngineEventExtensions::AddListener(button.Get(), [self, action] {
      if (UIPlacementController* controller = self.Get()) (controller->*action)();
    }, sound);
  };
  if (_elementToggleControllerMode) {
    _elementToggleControllerMode->OnToggleChange.Add([self](bool) {
      PlatformFace::PlayIfPresent(kUIPlacementControllerClick);
      if (UIPlacementController* controller = self.Get()) controller->RefreshButtonModeChange();
    });
  }
  bind(_buttonApply, kUIPlacementControllerClick, &UIPlacementController::OnClickApply);
  // Cancel needs no state from the controller: it drops the selection through Main, so its
  // callback captures nothing.
  EngineEventExtensions::AddListener(_buttonCancel.Get(), [] { Main::SelectDissolve(); }, "event:/se2d/housing/ui_cancel");
  bind(_buttonInEdit, kUIPlacementControllerClick, &UIPlacementController::OnClickInEdit);
  bind(_buttonRotation, "event:/se2d/housing/ui_change_direction", &UIPlacementController::OnClickRotation);
  bind(_buttonGameMachine, kUIPlacementControllerClick, &UIPlacementController::OnClickGameMachine);
  if (_elementToggleGameLockUnlock) {
    // The toggle's new value is ignored. The record is what gets switched, and
    // RefreshPlacementControl later sets the toggle from the record's state again, so the record
    // stays the authority.
    _elementToggleGameLockUnlock->OnToggleChange.Add([self](bool) {
      PlatformFace::PlayIfPresent(kUIPlacementControllerClick);
      UIPlacementController* controller = self.Get();
      if (controller && controller->_selectObjectData)
        Data::PrivateLand::ExtensionPrivateLandObject::GameMachineOnOff(controller->_selectObjectData);
    });
  }
  BindDirection(_buttonLeft.Get(), {-1, 0, 0});
  BindDirection(_buttonRight.Get(), {1, 0, 0});
  BindDirection(_buttonForward.Get(), {0, 0, 1});
  BindDirection(_buttonBack.Get(), {0, 0, -1});
  BindDirection(_buttonUp.Get(), {0, 1, 0});
  BindDirection(_buttonDown.Get(), {0, -1, 0});
}

// The mode is read when the button is pressed, not when it is bound, so the same six buttons serve
// both modes without being bound again. The direction is captured by value because the callers
// pass temporaries.
void UIPlacementController::BindDirection(engine::Button* button, const engine::Vector3Int& direction) {
  engine::Ref<UIPlacementController> self(this);
  EngineEventExtensions::AddListener(button, [self, direction] {
    UIPlacementController* controller = self.Get();
    if (!controller) return;
    if (controller->IsMove()) {
      controller->ObjectMove(direction);
    } else {
      controller->ObjectPaste(direction);
    }
  }, "event:/se2d/housing/move");
}

// The _subscribed flag pairs this with OnDisable: a second enable without a disable in between
// adds no second listener, which would lose the first one's token and leave it attached.
void UIPlacementController::OnEnable() {
  if (_subscribed) return;
  engine::Ref<UIPlacementController> self(this);
  _controlToken = Core::DataObserver::DataObserver::SubscribeTargetUpdate<Data::PrivateLand::TargetPlacementControl>(
      [self](Data::PrivateLand::TargetPlacementControl&) {
        if (UIPlacementController* controller = self.Get()) controller->RefreshPlacementControl();
      },
      true);
  // The housing view the edit flow made; the controller never makes one.
  // It stops listening to that same view, which a later one may replace.
  _placementView = View::Existing();
  // There may be no view yet. Then only the control subscription exists, and OnDisable finds
  // _placementView empty and skips the removal.
  if (View* view = _placementView.Get()) {
    _placementToken = view->OnPlacementChange.Add([self] {
      if (UIPlacementController* controller = self.Get()) controller->RefreshButtonState();
    });
  }
  _subscribed = true;
}

// Undoes OnEnable with the tokens stored there. The listener is removed from the remembered view
// and not from View::Existing(), since the token belongs to the view it was issued by.
void UIPlacementController::OnDisable() {
  if (!_subscribed) return;
  Core::DataObserver::DataObserver::UnsubscribeTargetUpdate<Data::PrivateLand::TargetPlacementControl>(_controlToken);
  if (View* view = _placementView.Get()) view->OnPlacementChange.Remove(_placementToken);
  _placementView = nullptr;
  _subscribed = false;
  // Forgetting the held state lets the first push after the next enable step at once instead of
  // waiting out an old repeat delay.
  _dpadHeld = false;
}

// Brings everything that depends on the mode up to date: both labels, the ring and background
// colours, and the buttons. The buttons must follow because IsButtonInteractable asks a different
// question in each mode, so a direction open to a move may be closed to a copy.
void UIPlacementController::RefreshButtonModeChange() {
  const bool move = IsMove();
  UiParts::Write(_labelMode.Get(), move ? "housing_edit_succession" : "housing_config_55");
  UiParts::Write(_labelDescription.Get(), move ? "housing_edit_state_move" : "housing_edit_state_succession");
  for (const auto& elements : {&_elementSaveColorRing, &_elementSaveColorBackground}) {
    for (const auto& element : *elements) {
      if (element) element->Set(ModeColorIndex());
    }
  }
  RefreshButtonState();
}

ObjectView* UIPlacementController::SelectView() const { return _selectObjectView.Get(); }

// Caches the selection only when both halves exist, the data record and its view in the scene;
// either can be missing while the other is there. On failure the controls are hidden and the
// earlier cache is left as it was, so a caller must test the result before using the cached
// fields.
bool UIPlacementController::SetSelectObject() {
  const auto& selected = Main::SelectPlacement();
  View* view = View::Existing();
  ObjectView* selectedView = view ? view->CurrentSelectObject() : nullptr;
  const bool result = selected && selectedView != nullptr;
  if (result) {
    _selectObjectData = selected;
    _selectObjectView = selectedView;
  }
  UiParts::Show(_placementOrderRoot.Get(), result);
  Show(_elementFollow3dObject.Get(), result);
  Show(_labelDescription.Get(), result);
  Show(_buttonGameMachine.Get(), result && _selectObjectData && _selectObjectData->IsGameMachine());
  return result;
}

// Asks for the view as well as the record, so a machine whose view has gone is no longer treated
// as one.
bool UIPlacementController::IsGameMachine() const {
  return _selectObjectData && SelectView() != nullptr && _selectObjectData->IsGameMachine();
}

// With no record the answer is kMachineOpen, the state in which a machine's buttons are locked, so
// the default does not permit a step.
int UIPlacementController::MachineState() const {
  return _selectObjectData ? _selectObjectData->ViewGameMachineState : kMachineOpen;
}

// The full refresh, run when the placement control data changes. It places the controls over the
// object, shows the parts that suit its kind and ends with ApplyButtonState, which needs the
// selection cached by the first line. Without a main camera it stops early, after the selection
// has been cached and shown.
void UIPlacementController::RefreshPlacementControl() {
  if (!SetSelectObject()) return;
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  // The view to follow is looked up by id inside the object being edited. If it is not found
  // there, the follow element is given null as its target.
  ObjectView* editing = View::EditingObject();
  ObjectView* target = editing ? editing->GetObjectViewByObjectId(_selectObjectData->ObjectId) : nullptr;
  if (_elementFollow3dObject) {
    _elementFollow3dObject->Set(target ? target->sceneObject() : nullptr, camera, CanvasOf(transform()));
  }
  Show(_buttonInEdit.Get(), _selectObjectData->IsEditable());
  // This first setting looks only at wall decoration. ApplyButtonState at the end sets the same
  // button again and adds the rule for game machines.
  Interactable(_buttonRotation.Get(), !_selectObjectData->IsWalldeco());
  const bool machine = IsGameMachine();
  Show(_buttonGameMachine.Get(), machine);
  Show(_elementToggleGameLockUnlock.Get(), machine);
  if (machine) {
    const int state = MachineState();
    if (_elementToggleGameLockUnlock) {
      // The toggle is on while the machine is closed. During a game it cannot be switched at all,
      // and the progress node is shown instead.
      _elementToggleGameLockUnlock->SetToggle(state == kMachineClosed, false);
      _elementToggleGameLockUnlock->Interactable = state != kMachineInGame;
    }
    UiParts::Show(_progress.Get(), state == kMachineInGame);
    const std::int64_t coins = _selectObjectData->ViewGameMachineCurrentCoin;
    UiParts::SetText(_labelCoin.Get(),
                     std::to_string(coins) + "/" + std::to_string(_selectObjectData->GameMachineDefaultCoin()));
    if (_labelCoin) {
      // Red means fewer coins than the machine's minimum; exactly the minimum is already green.
      // With a minimum of 100, 99 is red and 100 is green.
      _labelCoin->SetColor(coins < _selectObjectData->GameMachineMinCoin() ? engine::Color(1, 0, 0, 1)
                                                                            : engine::Color(0, 1, 0, 1));
    }
  } else {
    UiParts::Show(_progress.Get(), false);
  }
  Show(_labelCoin.Get(), machine);
  ApplyButtonState();
}

void UIPlacementController::RefreshButtonState() {
  if (SetSelectObject()) ApplyButtonState();
}

// The buttons of the selection SetSelectObject has just cached.
void UIPlacementController::ApplyButtonState() {
  // The record is used without a check, so this may run only after SetSelectObject has returned
  // true, as both callers ensure.
  const bool walldeco = _selectObjectData->IsWalldeco();
  // A wall decoration cannot be turned. A game machine can be turned only while closed: in state 0
  // or 2 the button is off, in state 1 it is on unless the machine is also a wall decoration.
  Interactable(_buttonRotation.Get(),
               IsGameMachine() ? !walldeco && MachineState() == kMachineClosed : !walldeco);
  Interactable(_buttonLeft.Get(), IsButtonInteractable({-1, 0, 0}));
  Interactable(_buttonRight.Get(), IsButtonInteractable({1, 0, 0}));
  Interactable(_buttonForward.Get(), IsButtonInteractable({0, 0, 1}));
  Interactable(_buttonBack.Get(), IsButtonInteractable({0, 0, -1}));
  Interactable(_buttonUp.Get(), IsButtonInteractable({0, 1, 0}));
  Interactable(_buttonDown.Get(), IsButtonInteractable({0, -1, 0}));
  const ObjectView* view = SelectView();
  // Apply and the inside-edit button share this condition, because OnClickInEdit may also send the
  // pending change. An object standing where it cannot attach therefore cannot be confirmed by
  // either.
  const bool canAttach = view != nullptr && view->IsCanAttach();
  Interactable(_buttonApply.Get(), canAttach);
  Interactable(_buttonInEdit.Get(), canAttach);
}

// Asks the view whether a step, or in paste mode a copy, is possible in that direction. For a game
// machine the answer also needs the closed state, so an open or running one has all six directions
// off.
bool UIPlacementController::IsButtonInteractable(const engine::Vector3Int& direction) const {
  const ObjectView* view = SelectView();
  if (view == nullptr || !_selectObjectData) return false;
  const bool possible = IsMove() ? view->IsCanMove(direction) : view->IsCanPaste(direction);
  if (IsGameMachine()) return possible && MachineState() == kMachineClosed;
  return possible;
}

// Asks the view for the target tile and publishes it with a turn of 0, so the object keeps its
// rotation. Without a target tile the player gets a message and nothing is published.
void UIPlacementController::ObjectMove(const engine::Vector3Int& direction) {
  ObjectView* view = SelectView();
  if (view == nullptr || !_selectObjectData) return;
  const std::optional<engine::Vector3Int> tile = view->GetMovePosition(direction);
  if (!tile) {
    HudFace::Get().OpenTopMessageByKey("housing_sysmsg_35");
    return;
  }
  Data::PrivateLand::SourcePlacementObjecChange::Get().Set(_selectObjectData->ObjectId, *tile, 0).Update();
}

// Checks that a copy fits and may be created, then either copies at once or first sends the object
// being copied. Nothing is published or sent until both checks have passed.
void UIPlacementController::ObjectPaste(const engine::Vector3Int& direction) {
  if (SelectView() == nullptr || !_selectObjectData) return;
  // No copy fits there (a copy needs the object's own place valid): nothing
  // is saved, so a new object standing on another's tiles is not sent.
  if (!SelectView()->GetPastePosition(direction)) return;
  if (!View::IsCanCreate(_selectObjectData->ItemId, false)) return;
  // A record still marked IsLocalCreate is sent first, and the copy is made from the reply's
  // callback. Any other record can be copied right away.
  if (!_selectObjectData->IsLocalCreate) {
    ObjectPasteCreate(direction);
    return;
  }
  engine::Ref<UIPlacementController> self(this);
  // The direction is a reference into the caller, which may have returned by the time the reply
  // comes, so the callback keeps its own copy of it. The Ref covers a controller that goes away
  // meanwhile.
  Main::SendTempApply(false, [self, direction](const KVNF::sc_housing_action_res&) {
    if (UIPlacementController* controller = self.Get()) controller->ObjectPasteCreate(direction);
  });
}

// Looks up the view, the record and the free tile again instead of taking them from ObjectPaste,
// because this can run after a reply and the selection or its surroundings may have changed while
// waiting.
void UIPlacementController::ObjectPasteCreate(const engine::Vector3Int& direction) {
  ObjectView* view = SelectView();
  if (view == nullptr || !_selectObjectData) return;
  const std::optional<engine::Vector3Int> tile = view->GetPastePosition(direction);
  auto capsule = Main::CurrentCapsule();
  if (!tile || !capsule) return;
  const std::int32_t id = capsule->CreateObjectUniqueId();
  // Creation and selection carry the same new id and go out in one UpdateSources call. With the
  // copy selected, the next press in paste mode continues from it, which lets the player lay a row
  // by pressing the same direction repeatedly.
  auto& create = Data::PrivateLand::SourcePrivateLandObjectCreate::Get().Set(id, *tile, *_selectObjectData);
  auto& select = Data::PrivateLand::SourcePrivateLandObjectSelect::Get().Set(id);
  Core::DataObserver::DataObserver::UpdateSources({&create, &select});
}

// Takes the selection straight from the view and not from the cache. A quarter turn is tried with
// no shift, and the view supplies the tile that belongs to the turned object; if it finds none,
// nothing is played or published.
void UIPlacementController::OnClickRotation() {
  View* view = View::Existing();
  ObjectView* selected = view ? view->CurrentSelectObject() : nullptr;
  if (selected == nullptr || !selected->ObjectData()) return;
  engine::Vector3Int tile;
  bool height = false;
  if (!selected->TryGetMovePositionByDeltaPosition(tile, height, {0, 0, 0}, 90.0f)) return;
  selected->AnimationPlay(ObjectView::kAnimController, ObjectView::kAnimFixRotPov, nullptr);
  // The last argument is the turn to add, in degrees: 90 here, against 0 in ObjectMove.
  Data::PrivateLand::SourcePlacementObjecChange::Get().Set(selected->ObjectId(), tile, 90).Update();
}

void UIPlacementController::OnClickApply() {
  if (!_selectObjectData) return;
  // A copy of the shared pointer keeps the record alive and the same to the end of the function,
  // even if the calls below lead to a refresh that replaces _selectObjectData.
  const auto record = _selectObjectData;
  // A new object that may no longer be created is dropped by dissolving the selection, and no
  // request is sent.
  if (record->IsLocalCreate && !View::IsCanCreate(record->ItemId, true)) {
    Main::SelectDissolve();
    return;
  }
  Main::SendTempApply(true, nullptr);
  // The notice about a closed machine is shown as soon as the request has been handed over,
  // without waiting for the reply.
  if (record->IsGameMachine() && record->ViewGameMachineState == kMachineClosed)
    HudFace::Get().OpenTopMessageByKey("housing_minigame_closemsg");
}

// Works in two stages. If the root object is being edited, the selected object becomes the one
// being edited and the controls are refreshed for it. Then, in either case, a changed record is
// sent, while an unchanged one only has its selection dissolved.
void UIPlacementController::OnClickInEdit() {
  ObjectView* editing = View::EditingObject();
  ObjectView* selected = SelectView();
  if (editing != nullptr && editing->IsRootObject() && selected != nullptr) {
    View::SetEditingObject(selected);
    RefreshPlacementControl();
  }
  if (_selectObjectData && _selectObjectData->IsChange()) {
    Main::SendTempApply(true, nullptr);
  } else {
    Main::SelectDissolve();
  }
}

void UIPlacementController::OnClickGameMachine() {
  if (!_selectObjectData) return;
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->SetTitleTextByKey("roulette_ui_msg08");
  node->AddContens<UI::Common::PopupWindow::ContextPopupMachineSetting>()->Set(_selectObjectData);
  node->Execute();
}

// Turns the stick into a tile step and limits how often it repeats. The stick's y becomes the
// tile's y and z stays 0, so the pad reaches left, right, up and down but not forward or back. A
// deflection that rounds to zero on both axes counts as a release.
bool UIPlacementController::Dpad(const engine::Vector2& direction, float deltaTime) {
  const engine::Vector3Int tile(::PrivateLand::TileRounding::ToInt(direction.x),
                                ::PrivateLand::TileRounding::ToInt(direction.y), 0);
  if (tile == engine::Vector3Int(0, 0, 0)) {
    _dpadHeld = false;
    return false;
  }
  // The first push skips this wait. With frames of 0.125 s the wait runs 0.3, 0.175, 0.05, -0.075,
  // so the next step comes on the third frame after the first. Changing direction without
  // releasing does not restart it.
  if (_dpadHeld) {
    _dpadWait -= deltaTime;
    if (_dpadWait > 0.0f) return false;
  }
  _dpadHeld = true;
  // The wait is reset before the selection is checked, so an attempt that is refused below also
  // uses up its turn and is not tried again every frame.
  _dpadWait = kDpadRepeatSeconds;
  // The selection is cached afresh before the step, so the pad does not act on an object selected
  // earlier.
  if (!Main::SelectPlacement() || !SetSelectObject()) return false;
  // A game machine that is open or in a game stays where it is, as its
  // buttons do.
  if (IsGameMachine() && MachineState() != kMachineClosed) return false;
  if (IsMove()) {
    ObjectMove(tile);
  } else {
    ObjectPaste(tile);
  }
  return true;
}

}  // namespace UI::PrivateLand::Editing
