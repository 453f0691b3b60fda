/*
 * Shows one offer at a time, an item or a skill, and turns the apply button into the matching
 * request. Show stores the offer and fills the card, ManualUpdate runs the countdown, and Apply
 * branches on whether the offer holds a skill. The close button, the countdown, a foreign tutorial
 * step and a finished apply all end in Hide, which empties the stored offer and then raises
 * FastEquipState's Hidden event. An item can be applied only after SetChangeControl has supplied
 * the control that sends the request.
 */
#include "features/items/fastequip/UIFastEquipPopup.h"

#include <cmath>

#include "assets/MirelAddressables.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameSystemValueData.h"
#include "data/strings/GameStringCommon.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/widgets/itemicon/UIInvenItemTemplate.h"
#include "features/items/fastequip/FastEquipState.h"
#include "features/items/model/MirelItemChangeControl.h"
#include "net/session/model/DEZExtensions.h"
#include "services/ActorsFace.h"
#include "services/ClientCoreFace.h"
#include "services/CollectionsFace.h"
#include "services/CombatFace.h"
#include "services/EquipmentMode.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "util/ResourcePathExtensions.h"

namespace {

constexpr float kScaleFrom = 0.8f;
constexpr float kScaleSeconds = 0.2f;
constexpr int kTradeTypeTradeable = 2;

// Accepts null and leaves an object alone that is already in the wanted state, so callers can
// state the result they want without checking first.
void SetShown(engine::Component* c, bool shown) {
  if (c && c->sceneObject()->activeSelf() != shown) c->sceneObject()->SetActive(shown);
}

// Attribution milestones of the first equipment pieces.
void WriteMilestone(int itemKey) {
  static constexpr std::pair<int, int> kMilestones[] = {
      {700101001, 16}, {700102001, 15}, {700103001, 17}, {750160015, 27}, {700104001, 28}};
  for (const auto& [key, manualKey] : kMilestones) {
    if (key == itemKey) PlatformFace::Get().WriteDefaultManualKey(manualKey);
  }
}

}  // namespace

void UIFastEquipPopup::Start() {
  // The listeners hold a Ref and not the bare pointer, so a click that arrives after the view is
  // gone finds null and does nothing.
  engine::Ref<UIFastEquipPopup> self(this);
  if (engine::Button* close = _closeBtn.Get()) {
    EngineEventExtensions::AddListener(
        close->onClick,
        [self] {
          if (UIFastEquipPopup* view = self.Get()) view->Hide();
        },
        UISoundType::PopupClose);
  }
  if (engine::Button* apply = _applyBtn.Get()) {
    EngineEventExtensions::AddListener(
        apply->onClick,
        [self] {
          if (UIFastEquipPopup* view = self.Get()) view->Apply();
        },
        UISoundType::ButtonClick);
  }
}

void UIFastEquipPopup::OnEnable() {
  engine::Ref<UIFastEquipPopup> self(this);
  // The handle is kept because OnDisable needs it to take this same listener off again.
  _tutorialHandle = TutorialsFace::Get().AddTutorialEvent([self](int key, int state) {
    if (UIFastEquipPopup* view = self.Get()) view->OnTutorialEvent(key, state);
  });
}

void UIFastEquipPopup::OnDisable() {
  TutorialsFace::Get().RemoveTutorialEvent(_tutorialHandle);
  _tutorialHandle = 0;
}

void UIFastEquipPopup::OnDestroy() {
  // Assets were loaded under this instance id in ShowSkill, so the same id gives them back here,
  // before the base class tears the view down.
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  MirelTimerEvent::Stop(this, false);
  BaseUIView<UIFastEquipPopup>::OnDestroy();
}

void UIFastEquipPopup::SetHideTime() {
  // The negative start value marks the time as not read yet, so the table is consulted once per
  // view. The row is in milliseconds: 5000 becomes 5 seconds.
  if (_hideTime < 0.0f) _hideTime = static_cast<float>(GameSystemValueData::GetValueById(kHideTimeId)) * 0.001f;
}

bool UIFastEquipPopup::IsShow() const { return sceneObject()->activeSelf(); }

// Replaces whatever was shown before, so it can be called on a view that is already open. The hide
// time has to be known before the countdown is set, and _invenItem has to be stored before
// ShowItem, which reads the member.
void UIFastEquipPopup::Show(const EquipItemData& itemData, bool isShowHideDuration) {
  SetHideTime();
  sceneObject()->SetActive(true);
  MirelTimerEvent::Stop(this, false);
  _invenItem = itemData._equipItem;
  if (engine::SceneObject* timer = _closeTimer.Get()) timer->SetActive(isShowHideDuration);
  _curEquipItemData = itemData;
  // Zero stands for no countdown: ManualUpdate returns at once on it, which keeps a forced offer
  // open until something else closes it.
  _accHideTick = isShowHideDuration ? _hideTime : 0.0f;
  if (engine::RichTextLabel* desc = _descText.Get()) desc->SetText(std::string());
  const bool isItem = itemData._equipItem != nullptr;
  SetShown(_uiInvenItem.Get(), isItem);
  UiParts::Show(_uiAbilityLevelOption.Get(), isItem);
  SetShown(_skillIconImage.Get(), !isItem);
  SetShown(_applyBtnIconImg.Get(), false);
  // The skill is tested first, as in Apply, so the card and the button agree on what the offer is.
  if (itemData._skillData) {
    ShowSkill(*itemData._skillData, itemData.IsCanEquipSkill());
  } else if (isItem) {
    ShowItem(itemData);
  }
  if (engine::RectTransform* root = _root.Get()) {
    // A scale still running from an earlier Show would go on writing to the card, so it is
    // cancelled before the new one starts from 0.8.
    engine::Tween::Cancel(root);
    root->SetLocalScale({kScaleFrom, kScaleFrom, kScaleFrom});
    engine::Tween::Scale(root, {1.0f, 1.0f, 1.0f}, kScaleSeconds).SetEase(engine::Ease::OutBack);
  }
}

// Needs _invenItem to be set, since it is dereferenced without a check; Show calls this only for
// an offer with an item.
void UIFastEquipPopup::ShowItem(const EquipItemData& itemData) {
  if (engine::RichTextLabel* title = _applyBtnTitleText.Get()) {
    title->SetText(GameStringCommon::getDefault()->Common_inven_equip());
  }
  if (UIInvenItem* icon = _uiInvenItem.Get()) {
    icon->SetData(_invenItem, InvenItemIconPreset::InventoryNormal, false, false);
    icon->SetViewArrow(true);
    icon->SetUseTooltip2(true, _tooltipParent.Get(), false);
  }
  SetLevelOption(*_invenItem, itemData._equipedAbillityValue);
  const auto row = _invenItem->itemData();
  if (engine::RichTextLabel* name = _nameText.Get()) {
    // An item without a table row gets an empty name, which also wipes the name of the previous
    // offer.
    name->SetText(row ? StringsFace::Get().Find2(row->GetItemNameKey()) : std::string());
  }
  if (engine::Image* attribute = _attributeImage.Get()) {
    // Elements 1 to 5 by their name; an item without one shows the "none"
    // element's icon.
    const int element = _invenItem->attribute();
    // The item's own element text is used only for 1 to 5, so 0 or an unknown number falls back to
    // "none". If the core has no sprite for the name, the image is hidden and does not stay up
    // empty.
    engine::Sprite* sprite =
        ClientCoreFace::Get().GetAttributeSprite(element >= 1 && element <= 5 ? _invenItem->attributeText() : "none");
    attribute->SetSprite(sprite);
    SetShown(attribute, sprite != nullptr);
  }
}

// Fills in the texts at once, while the icon arrives later through the asynchronous load. With no
// free slot the button's title announces the setting screen that ApplySkill will open.
void UIFastEquipPopup::ShowSkill(const GameSkillData& skill, bool canEquip) {
  SetShown(_attributeImage.Get(), false);
  if (engine::RichTextLabel* title = _applyBtnTitleText.Get()) {
    title->SetText(canEquip ? GameStringCommon::getDefault()->Common_inven_equip()
                            : StringsFace::Get().Find2(kSlotsFullTitleKey));
  }
  if (engine::RichTextLabel* desc = _descText.Get()) desc->SetText(StringsFace::Get().Find2(kSkillDescKey));
  if (engine::RichTextLabel* name = _nameText.Get()) name->SetText(StringsFace::Get().Find2(skill.skillNameString.str()));
  engine::Ref<UIFastEquipPopup> self(this);
  MirelAddressables::LoadAssetAsync<engine::Sprite>(
      GetInstanceID(), ResourcePathExtensions::GetSkillThumbnailPath(skill), [self](engine::Sprite* sprite) {
        UIFastEquipPopup* view = self.Get();
        engine::Image* image = view ? view->_skillIconImage.Get() : nullptr;
        // The view may have been destroyed while the sprite was loading, and a failed load gives
        // null; both leave the image as it is.
        if (!image || !sprite) return;
        // The earlier sprite is released only if it differs, because releasing the one just loaded
        // would take it away from the image about to show it.
        if (engine::Sprite* previous = image->sprite(); previous && previous != sprite) {
          MirelAddressables::ReleaseAsset(previous);
        }
        image->SetSprite(sprite);
      });
}

void UIFastEquipPopup::SetLevelOption(const KVNFCopyClass::InvenItem& item, double equipedAbillityValue) {
  // The level comes from the queue's own ItemLevel, so the row shows the same number the offer was
  // judged by.
  const double level = MirelFastEquipPopup::ItemLevel(item);
  engine::SceneObject* row = _uiAbilityLevelOption.Get();
  if (!row || level <= 0.0) return;
  // The tooltips' stat row: the new level, and the difference to the worn
  // piece's with its up or down mark.
  TooltipsFace::Get().ShowAbilityComparison(*row, kLevelStatKey, level, equipedAbillityValue);
}

// Draws first and subtracts afterwards, so the first frame shows the full time. With 5 seconds and
// steps of 0.1 the gauge reads 1.0 and the text 5, then 0.98 and 4, since the cast drops the
// fraction.
void UIFastEquipPopup::ManualUpdate(float deltaTime) {
  if (_accHideTick <= 0.0f) return;
  if (engine::Image* gauge = _closeTimerGaugeImage.Get()) {
    gauge->SetFillAmount(_hideTime > 0.0f ? _accHideTick / _hideTime : 0.0f);
  }
  if (engine::RichTextLabel* text = _closeTimerText.Get()) {
    text->SetText(CompositeFormat::Format("{0}", {static_cast<int>(_accHideTick)}));
  }
  _accHideTick -= deltaTime;
  if (_accHideTick <= 0.0f) {
    _accHideTick = 0.0f;
    Hide();
  }
}

// The offer is emptied before Close and before Hidden is raised, so a listener that looks at the
// view finds IsActive false.
void UIFastEquipPopup::Hide() {
  if (engine::RectTransform* root = _root.Get()) engine::Tween::Cancel(root);
  MirelTimerEvent::Stop(this, false);
  sceneObject()->SetActive(false);
  _invenItem.reset();
  _curEquipItemData = EquipItemData{};
  _accHideTick = 0.0f;
  if (TooltipsFace::Get().IsTwinTooltipShow()) TooltipsFace::Get().HideTwinTooltip();
  Close();
  FastEquipState::getDefault()->Hidden.Invoke();
}

// Works only while the apply mark is lit and puts it out first, so a second call does nothing
// until the mark is lit again.
void UIFastEquipPopup::DoClickApplyBtn() {
  engine::Image* marker = _applyBtnIconImg.Get();
  if (!marker || !marker->sceneObject()->activeSelf()) return;
  marker->sceneObject()->SetActive(false);
  Apply();
}

bool UIFastEquipPopup::IsTradeAble() const {
  const auto row = _invenItem ? _invenItem->itemData() : nullptr;
  // A row proves that there is an item, so the badge test after it can dereference _invenItem.
  // Without an offer the answer is false.
  return row && !DEZExtensions::IsBadge(_invenItem->record(), kNotTradeableBadge) && row->tradeType == kTradeTypeTradeable;
}

void UIFastEquipPopup::OnTutorialEvent(int tutorialKey, int eventStatus) {
  // The IsActive test keeps a tutorial step from raising Hidden when there is no offer to close.
  if (eventStatus == kTutorialSetStep && tutorialKey != _tutorialKey && IsActive()) Hide();
}

void UIFastEquipPopup::Apply() {
  if (_curEquipItemData._skillData) {
    ApplySkill(_curEquipItemData);
    return;
  }
  // A copy of the shared pointer, because the callback below may run Hide, which resets _invenItem
  // while the item is still in use here.
  const auto item = _invenItem;
  if (!item || !changeControl_) return;
  // Written on the click, before the request goes out, so it does not depend on the answer.
  WriteMilestone(item->Key());
  engine::Ref<UIFastEquipPopup> self(this);
  changeControl_->NetSendItemEquipRequest(*item, EquipmentMode::NORMAL, [self] {
    UIFastEquipPopup* view = self.Get();
    // The countdown or the close button may have hidden the popup before this runs; the test
    // avoids hiding it, and raising Hidden, a second time.
    if (view && view->IsShow()) view->Hide();
  });
}

// The offer passed in is the view's own _curEquipItemData, which Hide resets. Hide therefore comes
// last, and neither offer nor skill may be read after it.
void UIFastEquipPopup::ApplySkill(const EquipItemData& offer) {
  if (!ActorsFace::Get().HasControlActor()) return;
  const GameSkillData& skill = *offer._skillData;
  const int slot = offer.SkillSlotIndex();
  // A positive slot is the free one to save to: with 1 and 3 taken it is 2. Otherwise there is no
  // room and the setting screen opens instead.
  if (slot > 0) {
    if (engine::Image* icon = _skillAttributeIcon.Get()) {
      engine::Sprite* sprite = ClientCoreFace::Get().GetAttributeSprite(skill.Attribute.str());
      icon->SetSprite(sprite);
      SetShown(icon, sprite != nullptr);
    }
    // Without a weapon-type row nothing is sent.
    const int weaponIndex = CombatFace::Get().SkillWeaponTypeIndex(offer.weaponItemType);
    // Index 0 is a valid row, so only a negative one skips the save.
    if (weaponIndex >= 0) CollectionsFace::Get().SendSkillSlotSave(skill.key, slot, weaponIndex);
  } else {
    CombatFace::Get().OpenSkillSettingPanel();
  }
  Hide();
}

// ---- the template ----

namespace {

using engine::Vector2;

}  // namespace

// A card at the right of the screen: icon and texts, the apply button
// below them, the close button in the corner, the countdown under it all.
void UIFastEquipPopup::BuildTemplate(engine::SceneObject& root) {

  engine::RectTransform* frame = engine::RectTransform::Of(&root);
  frame->SetSizeDelta({360, 200});
  // Both anchors sit at the middle of the right edge, so the card keeps its distance from that
  // edge whatever the screen width.
  frame->SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
  frame->SetAnchoredPosition({-200, 0});
  auto* view = root.AddComponent<UIFastEquipPopup>();
  engine::RectTransform* card = engine::RectTransform::Of(UiParts::Rect(root.transform(), "Root", {360, 200}, {}));
  UiParts::WithoutTouches(UiParts::Image(card, "Back", {360, 200}, {}))->SetColor({0.1f, 0.1f, 0.15f, 0.85f});
  // Show scales this inner card and not the frame, so the tooltip anchor, which hangs on the outer
  // root, stays still during the animation.
  view->_root = card;
  engine::RectTransform* iconFrame =
      engine::RectTransform::Of(UiParts::Rect(card, "UIInvenItem", {96, 96}, {-120, 30}));
  view->_uiInvenItem = UIInvenItemTemplate::BuildTemplate(*iconFrame->sceneObject());
  // Takes the same place and size as the item icon, which works because Show turns on one of the
  // two and turns off the other.
  view->_skillIconImage = UiParts::WithoutTouches(UiParts::Image(card, "SkillIcon", {96, 96}, {-120, 30}));
  // A child of the skill icon, so it disappears together with it for item offers.
  view->_skillAttributeIcon =
      UiParts::WithoutTouches(UiParts::Image(view->_skillIconImage->transform(), "SkillAttribute", {28, 28}, {34, 34}));
  view->_skillAttributeIcon->sceneObject()->SetActive(false);
  view->_nameText = UiParts::WithoutTouches(UiParts::RichLabel(card, "Name", {220, 26}, {50, 60}));
  view->_attributeImage = UiParts::WithoutTouches(UiParts::Image(card, "Attribute", {24, 24}, {150, 60}));
  view->_uiAbilityLevelOption = UiParts::Rect(card, "AbilityLevelOption", {220, 26}, {50, 25});
  view->_descText = UiParts::WithoutTouches(UiParts::RichLabel(card, "Desc", {220, 26}, {50, -5}));
  view->_applyBtn = UiParts::Button(card, "ApplyBtn", {160, 44}, {50, -55});
  view->_applyBtnTitleText =
      UiParts::WithoutTouches(UiParts::RichLabel(view->_applyBtn->transform(), "Title", {150, 26}, {}));
  view->_applyBtnIconImg =
      UiParts::WithoutTouches(UiParts::Image(view->_applyBtn->transform(), "ApplyMark", {20, 20}, {70, 18}));
  view->_applyBtnIconImg->sceneObject()->SetActive(false);
  view->_closeBtn = UiParts::Button(card, "CloseBtn", {32, 32}, {160, 80});
  engine::RectTransform* timer = engine::RectTransform::Of(UiParts::Rect(card, "CloseTimer", {340, 12}, {0, -90}));
  // Show switches this one object; the gauge and the seconds are its children and follow it.
  view->_closeTimer = timer->sceneObject();
  engine::Image* gauge = UiParts::WithoutTouches(UiParts::Image(timer, "Gauge", {340, 8}, {}));
  // The fill amount set in ManualUpdate takes effect only on an image of the filled type.
  gauge->SetType(engine::Image::Type::Filled);
  view->_closeTimerGaugeImage = gauge;
  view->_closeTimerText = UiParts::WithoutTouches(UiParts::RichLabel(timer, "Seconds", {40, 26}, {150, 14}));
  view->_tooltipParent = engine::RectTransform::Of(UiParts::Rect(root.transform(), "TooltipParent", {1, 1}, {-380, 0}));
}
