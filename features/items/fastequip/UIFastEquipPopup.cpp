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
#include "features/items/model/MirelItemChangeControl.h"
#include "features/items/use/ItemsTemplateParts.h"
#include "net/session/model/DEZExtensions.h"
#include "services/ClientCoreFace.h"
#include "services/EquipmentMode.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/TutorialsFace.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"

namespace {

constexpr float kScaleFrom = 0.8f;
constexpr float kScaleSeconds = 0.2f;
constexpr int kTradeTypeTradeable = 2;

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
  _tutorialHandle = TutorialsFace::Get().AddTutorialEvent([self](int key, int state) {
    if (UIFastEquipPopup* view = self.Get()) view->OnTutorialEvent(key, state);
  });
}

void UIFastEquipPopup::OnDisable() {
  TutorialsFace::Get().RemoveTutorialEvent(_tutorialHandle);
  _tutorialHandle = 0;
}

void UIFastEquipPopup::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  MirelTimerEvent::Stop(this, false);
  BaseUIView<UIFastEquipPopup>::OnDestroy();
}

void UIFastEquipPopup::SetHideTime() {
  if (_hideTime < 0.0f) _hideTime = static_cast<float>(GameSystemValueData::GetValueById(kHideTimeId)) * 0.001f;
}

bool UIFastEquipPopup::IsShow() const { return sceneObject()->activeSelf(); }

void UIFastEquipPopup::Show(const EquipItemData& itemData, bool isShowHideDuration) {
  SetHideTime();
  sceneObject()->SetActive(true);
  MirelTimerEvent::Stop(this, false);
  _invenItem = itemData._equipItem;
  if (engine::SceneObject* timer = _closeTimer.Get()) timer->SetActive(isShowHideDuration);
  _curEquipItemData = itemData;
  _accHideTick = isShowHideDuration ? _hideTime : 0.0f;
  if (engine::RichTextLabel* desc = _descText.Get()) desc->SetText(std::string());
  SetShown(_uiInvenItem.Get(), _invenItem != nullptr);
  SetShown(_levelText.Get(), _invenItem != nullptr);
  SetShown(_applyBtnIconImg.Get(), false);
  if (engine::RichTextLabel* title = _applyBtnTitleText.Get()) {
    title->SetText(GameStringCommon::getDefault()->Common_inven_equip());
  }
  if (_invenItem) {
    if (UIInvenItem* icon = _uiInvenItem.Get()) {
      icon->SetData(_invenItem, InvenItemIconPreset::InventoryNormal, false, false);
      icon->SetViewArrow(true);
      icon->SetUseTooltip2(true, _tooltipParent.Get(), false);
    }
    SetLevelOption(*_invenItem, itemData._equipedAbillityValue);
    const auto row = _invenItem->itemData();
    if (engine::RichTextLabel* name = _nameText.Get()) {
      name->SetText(row ? StringsFace::Get().Find2(row->stringIdx.str() + "_name") : std::string());
    }
    if (engine::Image* attribute = _attributeImage.Get()) {
      engine::Sprite* sprite = ClientCoreFace::Get().GetAttributeSprite(_invenItem->attributeText());
      attribute->SetSprite(sprite);
      SetShown(attribute, sprite != nullptr);
    }
  }
  if (engine::RectTransform* root = _root.Get()) {
    engine::Tween::Cancel(root);
    root->SetLocalScale({kScaleFrom, kScaleFrom, kScaleFrom});
    engine::Tween::Scale(root, {1.0f, 1.0f, 1.0f}, kScaleSeconds).SetEase(engine::Ease::OutBack);
  }
}

void UIFastEquipPopup::SetLevelOption(const KVNFCopyClass::InvenItem& item, double equipedAbillityValue) {
  const double level = MirelFastEquipPopup::ItemLevel(item);
  engine::RichTextLabel* text = _levelText.Get();
  if (!text || level <= 0.0) return;
  const double diff = level - equipedAbillityValue;
  std::string line = StringsFace::Get().Find2(kLevelStatKey) + " " + CompositeFormat::Format("{0}", {level});
  if (diff > 0) line += " (+" + CompositeFormat::Format("{0}", {diff}) + ")";
  if (diff < 0) line += " (" + CompositeFormat::Format("{0}", {diff}) + ")";
  text->SetText(line);
}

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

void UIFastEquipPopup::Hide() {
  if (engine::RectTransform* root = _root.Get()) engine::Tween::Cancel(root);
  MirelTimerEvent::Stop(this, false);
  sceneObject()->SetActive(false);
  _invenItem.reset();
  _curEquipItemData = EquipItemData{};
  _accHideTick = 0.0f;
  if (TooltipsFace::Get().IsTwinTooltipShow()) TooltipsFace::Get().HideTwinTooltip();
  Close();
  if (OnHideEvent) OnHideEvent();
}

void UIFastEquipPopup::DoClickApplyBtn() {
  engine::Image* marker = _applyBtnIconImg.Get();
  if (!marker || !marker->sceneObject()->activeSelf()) return;
  marker->sceneObject()->SetActive(false);
  Apply();
}

bool UIFastEquipPopup::IsTradeAble() const {
  const auto row = _invenItem ? _invenItem->itemData() : nullptr;
  return row && !DEZExtensions::IsBadge(_invenItem->record(), kNotTradeableBadge) && row->tradeType == kTradeTypeTradeable;
}

void UIFastEquipPopup::OnTutorialEvent(int tutorialKey, int eventStatus) {
  if (eventStatus == kTutorialSetStep && tutorialKey != _tutorialKey && IsActive()) Hide();
}

void UIFastEquipPopup::Apply() {
  const auto item = _invenItem;
  if (!item || !changeControl_) return;
  WriteMilestone(item->Key());
  engine::Ref<UIFastEquipPopup> self(this);
  changeControl_->NetSendItemEquipRequest(*item, EquipmentMode::NORMAL, [self] {
    UIFastEquipPopup* view = self.Get();
    if (view && view->IsShow()) view->Hide();
  });
}

// ---- the template ----

namespace {

using engine::Vector2;

engine::RichTextLabel* Label(const std::string& name, engine::Transform* parent, Vector2 centre, float width) {
  return ItemsTemplateParts::Label(name, parent, centre, {width, 26});
}

}  // namespace

// A card at the right of the screen: icon and texts, the apply button
// below them, the close button in the corner, the countdown under it all.
void UIFastEquipPopup::BuildTemplate(engine::SceneObject& root) {

  engine::RectTransform* frame = engine::RectTransform::Of(&root);
  frame->SetSizeDelta({360, 200});
  frame->SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
  frame->SetAnchoredPosition({-200, 0});
  auto* view = root.AddComponent<UIFastEquipPopup>();
  engine::RectTransform* card = ItemsTemplateParts::Frame("Root", root.transform(), {}, {360, 200});
  ItemsTemplateParts::Picture("Back", card, {}, {360, 200})->SetColor({0.1f, 0.1f, 0.15f, 0.85f});
  view->_root = card;
  engine::RectTransform* iconFrame = ItemsTemplateParts::Frame("UIInvenItem", card, {-120, 30}, {96, 96});
  view->_uiInvenItem = UIInvenItemTemplate::BuildTemplate(*iconFrame->sceneObject());
  view->_nameText = Label("Name", card, {50, 60}, 220);
  view->_attributeImage = ItemsTemplateParts::Picture("Attribute", card, {150, 60}, {24, 24});
  view->_levelText = Label("ItemLevel", card, {50, 25}, 220);
  view->_descText = Label("Desc", card, {50, -5}, 220);
  view->_applyBtn = ItemsTemplateParts::ButtonAt("ApplyBtn", card, {50, -55}, {160, 44});
  view->_applyBtnTitleText = Label("Title", view->_applyBtn->transform(), {}, 150);
  view->_applyBtnIconImg = ItemsTemplateParts::Picture("ApplyMark", view->_applyBtn->transform(), {70, 18}, {20, 20});
  view->_applyBtnIconImg->sceneObject()->SetActive(false);
  view->_closeBtn = ItemsTemplateParts::ButtonAt("CloseBtn", card, {160, 80}, {32, 32});
  engine::RectTransform* timer = ItemsTemplateParts::Frame("CloseTimer", card, {0, -90}, {340, 12});
  view->_closeTimer = timer->sceneObject();
  engine::Image* gauge = ItemsTemplateParts::Picture("Gauge", timer, {}, {340, 8});
  gauge->SetType(engine::Image::Type::Filled);
  view->_closeTimerGaugeImage = gauge;
  view->_closeTimerText = Label("Seconds", timer, {150, 14}, 40);
  view->_tooltipParent = ItemsTemplateParts::Frame("TooltipParent", root.transform(), {-380, 0}, {1, 1});
}
