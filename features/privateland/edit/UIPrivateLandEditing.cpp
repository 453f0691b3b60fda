/*
 * Assembles the land edit panel and routes its buttons, ability changes and information updates to
 * the sub-views. BuildTemplate creates the parts, Awake writes captions and binds buttons, and
 * OnEnable and OnDisable open and close the subscriptions. From then on UpdateInformation is the
 * refresh path: it reads the current state from View and Main and brings the caption, both lists
 * and the information box in line. The button handlers mostly send requests through Main or change
 * the editing object. Eraser mode is the panel's own state and is changed through SetEraserMode
 * alone.
 */
#include "features/privateland/edit/UIPrivateLandEditing.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/StructureCapsule.h"
#include "features/privateland/data/TargetInformation.h"
#include "features/privateland/edit/UIPlacementController.h"
#include "features/privateland/edit/UIPlacementObjectList.h"
#include "features/privateland/edit/UIViewAbility.h"
#include "features/privateland/edit/UIViewCameraController.h"
#include "features/privateland/edit/UIViewObjectInformation.h"
#include "features/privateland/edit/UIViewOwnedObjectList.h"
#include "features/privateland/scene/view/CapsuleView.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/View.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "net/session/model/DataObserver.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "ui/framework/ContextPopupButton.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/UIPopupOpen.h"
#include "util/EngineEventExtensions.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand::Editing {

namespace {

using Data::PrivateLand::Main;
using Data::PrivateLand::TargetInformation;
using ::PrivateLand::ObjectView;
using ::PrivateLand::View;
using UI::PrivateLand::PrivateLandPieces;

constexpr const char* kUIPrivateLandEditingClick = "event:/se2d/housing/click";
constexpr const char* kCancel = "event:/se2d/housing/ui_cancel";

}  // namespace

// False both when nothing is being edited and when the root object is. The exit button's caption
// and its action both depend on this answer.
bool UIPrivateLandEditing::IsEditingHouse() {
  const ObjectView* editing = View::EditingObject();
  return editing != nullptr && !editing->IsRootObject();
}

void UIPrivateLandEditing::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // Kept inactive until every field is set, since Awake and OnEnable use the sub-views, labels and
  // buttons. The earlier active state is put back at the end, so a template that came in inactive
  // stays so.
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* view = root.AddComponent<UIPrivateLandEditing>();
  engine::Transform* top = root.transform();
  UIPlacementController* controller = nullptr;
  UIPlacementController::Build(top, controller);
  view->_uiViewPlacementController = controller;
  view->_uiViewOwnedObjectList = UIViewOwnedObjectList::Build(top);
  view->_uiViewPlacementObjectList = UIPlacementObjectList::Build(top);
  view->_uiViewIncreaseOrDecreaseAbility = UIViewAbility::Build(top);
  view->_uiViewObjectInformation = UIViewObjectInformation::Build(top);
  view->_uiViewCameraController = UIViewCameraController::Build(top);
  // The owned list is built before the camera controller, so the link between them can only be
  // made here.
  view->_uiViewOwnedObjectList->_uiViewCameraController = view->_uiViewCameraController;
  // One variable serves all four buttons: each CaptionButton call writes its label here, so it
  // must be copied to its field before the next call.
  engine::RichTextLabel* caption = nullptr;
  view->_buttonExit = UiParts::CaptionButton(top, "_buttonExit", {150, 60}, {540, 320}, UITheme::kLandPress, "_buttonExitLabel", UITheme::kFontBody, &caption);
  view->_labelExit = caption;
  view->_buttonRemoveMode = UiParts::CaptionButton(top, "_buttonRemoveMode", {150, 60}, {380, 320}, UITheme::kLandPress, "_buttonRemoveModeLabel", UITheme::kFontBody, &caption);
  view->_labelRemoveMode = caption;
  view->_buttonRemoveAll = UiParts::CaptionButton(top, "_buttonRemoveAll", {150, 60}, {220, 320}, UITheme::kLandPress, "_buttonRemoveAllLabel", UITheme::kFontBody, &caption);
  view->_labelRemoveAll = caption;
  view->_buttonPlacementInformation =
      UiParts::CaptionButton(top, "_buttonPlacementInformation", {150, 60}, {-540, 320}, UITheme::kLandPress, "_buttonPlacementInformationLabel", UITheme::kFontBody, &caption);
  view->_labelPlacementInformation = caption;
  root.SetActive(wasActive);
}

void UIPrivateLandEditing::ShowObjectInformation(
    const std::shared_ptr<Data::PrivateLand::DataPrivateLandOwnedObjectItem>& item) {
  if (_uiViewObjectInformation) _uiViewObjectInformation->Set(item);
}

void UIPrivateLandEditing::Awake() {
  // Has to come before SetEraserMode below, which returns at once while this flag is set.
  _isApplicationQuit = false;
  if (_uiViewObjectInformation) _uiViewObjectInformation->Hide();
  if (UIViewOwnedObjectList* list = _uiViewOwnedObjectList.Get()) {
    list->sceneObject()->SetActive(true);
    list->InformationRequested.Add(this, &UIPrivateLandEditing::ShowObjectInformation);
  }
  // Starts with the remove-all button hidden; it is shown only in eraser mode.
  SetEraserMode(false);
  UiParts::Write(_labelExit.Get(), "housing_config_25");
  UiParts::Write(_labelRemoveAll.Get(), "housing_config_52");
  UiParts::Write(_labelRemoveMode.Get(), "housing_config_56");
  UiParts::Write(_labelPlacementInformation.Get(), "housing_config_63");
  Bind();
}

void UIPrivateLandEditing::Bind() {
  engine::Ref<UIPrivateLandEditing> self(this);
  // Each listener keeps a Ref and a member pointer, and the panel is looked up at the click, so a
  // click after the panel is gone does nothing.
  const auto bind = [self](engine::Ref<engine::Button>& button, const char* sound,
                           void (UIPrivateLandEditing::*action)()) {
    EngineEventExtensions::AddListener(button.Get(), [self, action] {
      if (UIPrivateLandEditing* panel = self.Get()) (panel->*action)();
    }, sound);
  };
  bind(_buttonExit, kUIPrivateLandEditingClick, &UIPrivateLandEditing::OnClickExit);
  bind(_buttonRemoveMode, "", &UIPrivateLandEditing::OnClickRemoveMode);
  bind(_buttonRemoveAll, kUIPrivateLandEditingClick, &UIPrivateLandEditing::OnClickRemoveAll);
  bind(_buttonPlacementInformation, kUIPrivateLandEditingClick, &UIPrivateLandEditing::OnClickPlacementInformation);
}

void UIPrivateLandEditing::OnEnable() {
  // The flag pairs each subscription with one release in OnDisable, so enabling twice in a row
  // does not subscribe twice or lose the token.
  if (!_subscribed) {
    engine::Ref<UIPrivateLandEditing> self(this);
    _informationToken = Core::DataObserver::DataObserver::SubscribeTargetUpdate<TargetInformation>(
        [self](TargetInformation& information) {
          if (UIPrivateLandEditing* panel = self.Get()) panel->UpdateInformation(information);
        },
        true);
    _subscribed = true;
    Main::SetOnAbilityChange([self](bool isIncrease, const std::vector<std::int64_t>& itemIds) {
      if (UIPrivateLandEditing* panel = self.Get()) panel->SetIncreaseOrDecreaseAbility(isIncrease, itemIds);
    });
  }
  // Every enabling starts afresh: eraser off, the owned list on view mode 0 and the placed list on
  // filter 0.
  SetEraserMode(false);
  if (_uiViewOwnedObjectList) _uiViewOwnedObjectList->SetViewMode(0);
  if (UIPlacementObjectList* placed = _uiViewPlacementObjectList.Get()) {
    // The placed list makes its tabs in its Awake and ignores a filter index before that, so it is
    // activated before the filter is chosen.
    placed->sceneObject()->SetActive(true);
    placed->SetSelectFiter(0);
  }
}

void UIPrivateLandEditing::OnDisable() {
  SetEraserMode(false);
  if (_subscribed) {
    Core::DataObserver::DataObserver::UnsubscribeTargetUpdate<TargetInformation>(_informationToken);
    // Main would otherwise keep calling the handler set in OnEnable while the panel is disabled.
    Main::SetOnAbilityChange(nullptr);
  }
  _subscribed = false;
}

// Shows the remove-all button together with the mode. Turning the mode on also calls
// SelectDissolve, because UpdateInformation switches the mode off whenever the view reports a
// selected object.
void UIPrivateLandEditing::SetEraserMode(bool on) {
  if (_isApplicationQuit) return;
  _isEraserMode = on;
  if (_buttonRemoveAll) UiParts::Show(_buttonRemoveAll->sceneObject(), on);
  if (on) Main::SelectDissolve();
}

UIPrivateLandEditing* UIPrivateLandEditing::SetPlacementControllerActive(bool active) {
  if (_uiViewPlacementController) _uiViewPlacementController->sceneObject()->SetActive(active);
  return this;
}

void UIPrivateLandEditing::SetIncreaseOrDecreaseAbility(bool isIncrease, const std::vector<std::int64_t>& itemIds) {
  if (_uiViewIncreaseOrDecreaseAbility) _uiViewIncreaseOrDecreaseAbility->Set(isIncrease, itemIds);
}

// The argument is not read; the update only signals that something changed, and the state is
// fetched anew.
void UIPrivateLandEditing::UpdateInformation(TargetInformation& /*information*/) {
  // Without an editing object the exit caption keeps its last text.
  if (View::EditingObject() != nullptr)
    UiParts::Write(_labelExit.Get(), IsEditingHouse() ? "housing_config_29" : "housing_config_25");
  View* view = View::Existing();
  if (view != nullptr && view->CurrentSelectObject() != nullptr) SetEraserMode(false);
  if (_uiViewOwnedObjectList) _uiViewOwnedObjectList->Refresh();
  if (_uiViewPlacementObjectList) _uiViewPlacementObjectList->Refresh();
  if (UIViewObjectInformation* box = _uiViewObjectInformation.Get()) {
    // The box follows Main's selection, so an item put there by ShowObjectInformation lasts only
    // until the next update, which replaces or hides it.
    if (const auto& selected = Main::SelectPlacement()) {
      box->Set(selected);
    } else {
      box->Hide();
    }
  }
}

// Leaving goes in steps. While a house is edited, the first click only returns to the root object;
// it takes another click to leave the editor itself.
void UIPrivateLandEditing::OnClickExit() {
  if (IsEditingHouse()) {
    View* view = View::Existing();
    ::PrivateLand::CapsuleView* capsule = view ? view->CurrentCapsule() : nullptr;
    // With no view or no capsule the editing object becomes null, which also makes IsEditingHouse
    // false for the next click.
    View::SetEditingObject(capsule ? capsule->GetObjectViewByObjectId(Data::PrivateLand::DataPlacementObject::kRootObjectId)
                                   : nullptr);
    Main::SelectDissolve();
    return;
  }
  // With no temporary save there is nothing to ask about, so the cancel is sent without a popup.
  if (!Main::IsTempSave()) {
    Main::SendEditCancel();
    return;
  }
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSizeByKey("housing_sysmsg_44");
  // This button does more than dismiss the popup: it sends the same edit cancel as the path above,
  // while Confirm sends the save.
  node->AddButton(UI::Common::PopupWindow::UIPopupButtonType::Cancel)
      ->SetTextByKey("party_btn_no")
      ->SetClickSound(kCancel)
      ->SetOnClick([] { Main::SendEditCancel(); });
  node->AddButton(UI::Common::PopupWindow::UIPopupButtonType::Confirm)
      ->SetTextByKey("housing_config_26")
      ->SetClickSound("event:/se2d/housing/save")
      ->SetOnClick([] { Main::SendEditSave(); });
  node->Execute();
}

// The button has two uses. With nothing selected it toggles eraser mode; with a selection it asks
// for that one object to be removed and leaves the mode alone.
void UIPrivateLandEditing::OnClickRemoveMode() {
  const auto& selected = Main::SelectPlacement();
  if (!selected) {
    SetEraserMode(!_isEraserMode);
    // The flag is read again after the call, since SetEraserMode may have left it unchanged.
    if (_isEraserMode) {
      HudFace::Get().OpenTopMessageInfinityByKey("housing_sysmsg_47");
    } else {
      HudFace::Get().CloseTopMessages();
    }
    PlatformFace::PlayIfPresent("event:/se2d/housing/ui_erase");
    return;
  }
  // A game machine in the open state is not removed: the player gets a message and no request is
  // sent.
  if (selected->IsGameMachine() && selected->ViewGameMachineState == UIPlacementController::kMachineOpen) {
    HudFace::Get().OpenTopMessageByKey("housing_sysmsg_49");
    return;
  }
  // The shared removal request takes a list, so the single id is wrapped in one. The list is
  // local, and its address holds only until this function returns.
  const std::vector<std::int32_t> ids{selected->ObjectId};
  Main::SendRemoveAll(&ids);
}

// Nothing is removed until Confirm is clicked; Cancel has no action of its own here.
void UIPrivateLandEditing::OnClickRemoveAll() {
  engine::Ref<UIPrivateLandEditing> self(this);
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSizeByKey("housing_sysmsg_45");
  node->AddButton(UI::Common::PopupWindow::UIPopupButtonType::Cancel)->SetTextByKey("party_btn_no")->SetClickSound(kCancel);
  node->AddButton(UI::Common::PopupWindow::UIPopupButtonType::Confirm)
      ->SetTextByKey("skUI_skResetBtnText")
      ->SetClickSound("event:/se2d/housing/ui_withdraw")
      ->SetOnClick([self] {
        // The popup can still be up when the panel is gone, so the panel is looked up at the
        // click.
        if (UIPrivateLandEditing* panel = self.Get()) panel->RemoveAll();
      });
  node->Execute();
}

void UIPrivateLandEditing::RemoveAll() {
  // The ids come from Main's capsule, while the editing object below comes from the view's. The
  // two are tested separately, and either step can run without the other.
  if (auto capsule = Main::CurrentCapsule()) {
    const std::vector<std::int32_t> ids = capsule->GetCreateObjectsId();
    Main::SendRemoveAll(&ids);
  }
  View* view = View::Existing();
  ::PrivateLand::CapsuleView* capsule = view ? view->CurrentCapsule() : nullptr;
  // Editing returns to the root object, as the one being edited may be among those just sent for
  // removal. Unlike in OnClickExit, a missing capsule leaves the editing object as it is.
  if (capsule) View::SetEditingObject(capsule->GetObjectViewByObjectId(Data::PrivateLand::DataPlacementObject::kRootObjectId));
}

void UIPrivateLandEditing::OnClickPlacementInformation() {
  // The placed list decides the direction itself from its last slide, so the panel keeps no open
  // state for it.
  if (_uiViewPlacementObjectList) _uiViewPlacementObjectList->OnOpenClose();
}

}  // namespace UI::PrivateLand::Editing
