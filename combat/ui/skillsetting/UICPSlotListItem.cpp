/*
 * Builds one tappable slot with an icon, a level and a selection mark, and hands its index to a
 * callback when tapped. Build makes the objects, Start hooks up the button, and SetData fills the
 * slot and may be called again to reuse it. Icons load asynchronously: _iconName holds the last
 * requested name and _iconSprite the sprite held now, so a late answer can be told from the
 * current one and a replaced sprite is given back.
 */
#include "combat/ui/skillsetting/UICPSlotListItem.h"

#include "assets/MirelAddressables.h"
#include "combat/ui/skillsetting/UISkillSettingPanel.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "services/AssetsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace {


}  // namespace

UICPSlotListItem* UICPSlotListItem::Build(engine::Transform* parent) {
  engine::SceneObject* o = UiParts::Rect(parent, "UICPSlotListItem", {100, 100}, {});
  // Inactive until the references below are set, because Start reads _selectButton.
  o->SetActive(false);
  auto* item = o->AddComponent<UICPSlotListItem>();
  item->_selectButton = UiParts::Button(o->transform(), "_selectButton", {100, 100}, {});
  item->_CPIconImage = UiParts::Image(o->transform(), "_CPIconImage", {80, 80}, {});
  // The icon, the text and the mark lie over the button; as raycast targets they would take its
  // taps.
  item->_CPIconImage->SetRaycastTarget(false);
  item->_CPLevelText = UiParts::RichLabel(o->transform(), "_CPLevelText", {300, 40}, {0, -40});
  item->_CPLevelText->SetRaycastTarget(false);
  item->_selectImage = UiParts::Image(o->transform(), "_selectImage", {100, 100}, {});
  item->_selectImage->SetRaycastTarget(false);
  item->_selectImage->sceneObject()->SetActive(false);
  o->SetActive(true);
  return item;
}

void UICPSlotListItem::Start() {
  _uiSkillSettingPanel = UISkillSettingPanel::GetDefault();
  if (engine::Button* button = _selectButton.Get()) {
    EngineEventExtensions::AddListener(button, [this] { OnClickSelect(); }, UISoundType::ButtonClick);
  }
}

void UICPSlotListItem::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  ReleaseIcon();
}

void UICPSlotListItem::ReleaseIcon() {
  if (engine::Sprite* sprite = _iconSprite.Get()) AssetsFace::Get().ReleaseAsset(sprite);
  _iconSprite = nullptr;
}

void UICPSlotListItem::SetData(int cpIndex, const std::string& iconName, int level, int selectedCPNum,
                               std::function<void(int)> callback) {
  EventOnClick = std::move(callback);
  _cpIndex = cpIndex;
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    // The step's tap goes to the row's own control.
    engine::SceneObject* tap = _selectButton ? _selectButton->sceneObject() : sceneObject();
    TutorialsFace::Get().RegisterDynamicTarget(*tap, *this, *this, kTutorialTag);
  }
  // Level 0 shows no text; level 3 shows "Lv 3".
  if (engine::RichTextLabel* text = _CPLevelText.Get()) text->SetText(level == 0 ? "" : "Lv " + std::to_string(level));
  SetCPIcon(iconName);
  SetSelectSlot(cpIndex == selectedCPNum);
}

void UICPSlotListItem::SetCPIcon(const std::string& iconName) {
  // An empty name, "0" and the name already asked for start no load and leave the shown icon as it
  // is.
  if (iconName.empty() || iconName == "0" || iconName == _iconName) return;
  _iconName = iconName;
  // The Ref, unlike a raw this, can be checked when the sprite arrives after the slot is gone.
  engine::Ref<UICPSlotListItem> self(this);
  AssetsFace::Get().LoadSpriteAsync(GetInstanceID(), iconName + ".png", [self, iconName](engine::Sprite* sprite) {
    UICPSlotListItem* item = self.Get();
    engine::Image* image = item ? item->_CPIconImage.Get() : nullptr;
    if (!sprite) return;
    // An icon overtaken by another CP's, or arriving after the item went,
    // is handed back at once.
    if (!image || item->_iconName != iconName) return AssetsFace::Get().ReleaseAsset(sprite);
    // The old sprite is released before the new one takes its place in _iconSprite; the other way
    // round ReleaseIcon would give back the new one.
    item->ReleaseIcon();
    item->_iconSprite = sprite;
    image->SetSprite(sprite);
  });
}

void UICPSlotListItem::SetSelectSlot(bool selected) {
  if (!sceneObject()->activeInHierarchy()) return;
  if (engine::Image* mark = _selectImage.Get()) UiParts::Show(mark->sceneObject(), selected);
}

void UICPSlotListItem::OnChangeSelectSlotState(int selectedIndex) { SetSelectSlot(selectedIndex == _cpIndex); }

void UICPSlotListItem::OnClickSelect() {
  if (EventOnClick) EventOnClick(_cpIndex);
}

TutorialDynamicValue UICPSlotListItem::GetTutorialDynamicItemValue(int valueType, const std::string& /*tagId*/) {
  return valueType == kValueTypeKeyInt ? _cpIndex : -1;
}
