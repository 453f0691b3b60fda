/*
 * Shows one mannequin's equipment: its model dressed in the worn items beside a preset of item
 * slots, with buttons to change or take off the equipment. BuildTemplate creates the objects and
 * fills the view's fields, Awake then writes the texts and connects the buttons, and
 * ShowMannequinPopup supplies the actor and items for each showing. The popup changes no equipment
 * itself: the two action buttons call functions set from outside, and a new item list has to come
 * back in through RefreshItemList. While enabled it also holds the shared tooltip position.
 */
#include "features/privateland/ui/UIActorInfoPopup.h"

#include <string>

#include "data/rows/GameActorData.h"
#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ActorsFace.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"
#include "util/EngineEventExtensions.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand {

void UIActorInfoPopup::BuildTemplate(engine::SceneObject& root) {
  // The root is kept inactive while it is built, so that Awake and OnEnable run after the fields
  // they read are filled. The earlier state comes back at the end, so a template that was inactive
  // stays so.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* view = root.AddComponent<UIActorInfoPopup>();
  engine::Transform* top = root.transform();
  // Covers the whole 1280 x 720 frame and is created before the panel, so it lies behind it: a
  // press beside the 640 x 520 panel reaches this button and closes the popup.
  view->_backgroundBtn = UiParts::CaptionButton(top, "_backgroundBtn", {1280, 720}, {0, 0}, UITheme::kLandPress, "_backgroundBtnLabel", UITheme::kFontBody);
  engine::Transform* panel = UiParts::Panel(top, "_Root", {640, 520}, {0, 0}, UITheme::kLandFill)->sceneObject()->transform();
  view->_titleText = UiParts::RichLabel(panel, "_titleText", {500, 40}, {0, 230}, UITheme::kFontBody);
  view->_closeBtn = UiParts::CaptionButton(panel, "_closeBtn", {50, 50}, {290, 230}, UITheme::kLandPress, "_closeBtnLabel", UITheme::kFontBody);
  engine::SceneObject* model = UiParts::Rect(panel, "_uiActorModelViewPanel", {260, 360}, {-160, 10});
  UIActorModelViewPanel::BuildTemplate(*model);
  view->_uiActorModelViewPanel = model->GetComponent<UIActorModelViewPanel>();
  view->_uiEquipGroupItemPreset = ItemsFace::Get().BuildEquipPreset("_uiEquipGroupItemPreset", panel, 150);
  // One variable serves both buttons, so each caption has to be stored in its field before the
  // next call overwrites it.
  engine::RichTextLabel* caption = nullptr;
  view->_changeEquipItemBtn =
      UiParts::CaptionButton(panel, "_changeEquipItemBtn", {220, 60}, {-130, -220}, UITheme::kLandPress, "_changeEquipItemBtnLabel", UITheme::kFontBody, &caption);
  view->_changeEquipItemBtnText = caption;
  view->_detachAllItemBtn = UiParts::CaptionButton(panel, "_detachAllItemBtn", {220, 60}, {130, -220}, UITheme::kLandPress, "_detachAllItemBtnLabel", UITheme::kFontBody, &caption);
  view->_detachAllItemBtnText = caption;
  view->_toolTipPosTransform = UiParts::Rect(panel, "_toolTipPosTransform", {10, 10}, {160, 0});
  root.SetActive(wasActive);
}

void UIActorInfoPopup::Awake() {
  UiParts::Write(_titleText.Get(), "mannequin_ui_title");
  UiParts::Write(_changeEquipItemBtnText.Get(), "mannequin_change_equip");
  UiParts::Write(_detachAllItemBtnText.Get(), "mannequin_all_unequip");
  // Until the first RefreshItemList the list holds one blank, unequipped item per slot. That call
  // clears them, and from then on the length follows the items given, so code must not count on
  // kSlotCount entries.
  for (int i = 0; i < kSlotCount; ++i) {
    auto empty = std::make_shared<KVNFCopyClass::InvenItem>();
    empty->set_equipped(false);
    _lstEquipItemCopies.push_back(std::move(empty));
  }
  if (engine::SceneObject* preset = _uiEquipGroupItemPreset.Get()) ItemsFace::Get().InitMannequinEquipPreset(*preset);
  // The handlers hold a Ref and not `this`, and look it up at each press, so a press that arrives
  // after the popup is destroyed does nothing.
  engine::Ref<UIActorInfoPopup> self(this);
  const auto close = [self] {
    if (UIActorInfoPopup* view = self.Get()) view->Hide(false);
  };
  EngineEventExtensions::AddListener(_closeBtn.Get(), close, UISoundType::PopupClose);
  EngineEventExtensions::AddListener(_backgroundBtn.Get(), close, UISoundType::PopupClose);
  // The outside function is looked up at the press, so it may be set or replaced after Awake;
  // while none is set the press has no further effect.
  EngineEventExtensions::AddListener(_changeEquipItemBtn.Get(), [self] {
    UIActorInfoPopup* view = self.Get();
    if (view && view->_onClickChangeEquipItem) view->_onClickChangeEquipItem();
  }, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_detachAllItemBtn.Get(), [self] {
    UIActorInfoPopup* view = self.Get();
    if (view && view->_onClickDetachAllItem) view->_onClickDetachAllItem();
  }, UISoundType::ButtonClick);
}

// The anchor's position is read once per enabling, so tooltips do not follow if the popup is moved
// while open. OnDisable gives the position up again.
void UIActorInfoPopup::OnEnable() {
  if (engine::SceneObject* anchor = _toolTipPosTransform.Get()) {
    TooltipsFace::Get().SetTooltipPosition(anchor->transform()->position());
  }
}

// Also when the scene goes down at exit, after the faces may have gone.
void UIActorInfoPopup::OnDisable() {
  if (FaceSlot<TooltipsFace>::IsProvided()) TooltipsFace::Get().ClearTooltipPosition();
}

// Fills the popup but does not activate it. The actor must be stored before RefreshItemList, which
// ends in ShowModel and reads it there; the other way round the previous mannequin's model would
// appear. For another player's mannequin the items and model still show, and just the two action
// buttons are disabled.
void UIActorInfoPopup::ShowMannequinPopup(std::int64_t actor, const std::vector<KVNF::InvenItem>& lstItem,
                                          bool isMine) {
  _targetActor = actor;
  RefreshItemList(lstItem);
  if (_changeEquipItemBtn) _changeEquipItemBtn->SetInteractable(isMine);
  if (_detachAllItemBtn) _detachAllItemBtn->SetInteractable(isMine);
}

// Replaces the earlier function; passing an empty one disconnects the button's action.
void UIActorInfoPopup::SetOnClickChangeEquipItemBtn(std::function<void()> call) {
  _onClickChangeEquipItem = std::move(call);
}

void UIActorInfoPopup::SetOnClickDetachAllItemBtn(std::function<void()> call) {
  _onClickDetachAllItem = std::move(call);
}

// Also usable alone to redraw the same mannequin after its items change. An empty list is valid
// and leaves the model with no item keys.
void UIActorInfoPopup::RefreshItemList(const std::vector<KVNF::InvenItem>& lstItem) {
  // Two forms are kept in step: the messages, from which ShowModel takes the item keys, and
  // converted copies for the preset, which works with the other item class.
  _lstEquipItem = lstItem;
  _lstEquipItemCopies.clear();
  for (const KVNF::InvenItem& item : _lstEquipItem) {
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(item);
    _lstEquipItemCopies.push_back(std::move(copy));
  }
  if (engine::SceneObject* preset = _uiEquipGroupItemPreset.Get()) {
    ItemsFace::Get().SetEquipPresetItems(*preset, _lstEquipItemCopies);
  }
  ShowModel();
}

// The mannequin's own actor row and model, dressed in the worn items.
void UIActorInfoPopup::ShowModel() {
  UIActorModelViewPanel* view = _uiActorModelViewPanel.Get();
  if (!view) return;
  // The old model is dropped first, and the yaw goes back to 0, so each refresh starts facing the
  // same way however the model was turned before.
  view->UnloadActorModel();
  view->SetModelYaw(0)->SetNpcTypeStringKey(kModelNpcTypeKey);
  UIActorModelViewPanel::Context context;
  std::vector<int> keys;
  for (const KVNF::InvenItem& item : _lstEquipItem) keys.push_back(item.item().key());
  context.SetItemKeys(keys);
  const std::optional<MirelActorInfo> actor = ActorsFace::Get().GetActor(_targetActor);
  // An actor that is not found, or that has no row, leaves ActorData null and the template unset;
  // ApplyModel is still called, with the item keys alone.
  context.ActorData = actor ? GameActorData::Find(actor->gameActorDataKey) : nullptr;
  if (context.ActorData) context.ModelTemplate = context.ActorData->GetModel();
  view->ApplyModel(context);
}

// Takes the parents into account, so it is false while a parent is inactive even if the popup
// itself is switched on.
bool UIActorInfoPopup::IsShow() const { return sceneObject()->activeInHierarchy(); }

// The flag is inverted on the way: the close buttons pass false, which reaches CloseAll as true.
void UIActorInfoPopup::Hide(bool isWhisper) { CloseAll(!isWhisper); }

}  // namespace UI::PrivateLand
