/*
 * Shows one notice entry as a row with an icon, a text line and two buttons. BuildTemplate creates
 * the parts, Awake wires the buttons to the two event members, and SetData fills in the entry.
 * Rows are reused and icons load asynchronously, so _iconSpritePath records which icon the row
 * wants now, and a finished load is checked against it. The row owns the sprite it shows and gives
 * it back when it is replaced or the row is destroyed.
 */
#include "ui/hud/notice/UIIntegratedAlarmItem.h"

#include "assets/MirelAddressables.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/PlatformFace.h"
#include "util/EngineEventExtensions.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/notice/MirelIntegratedAlarmData.h"
#include "ui/framework/UIRichText.h"
#include "util/CompositeFormat.h"

UIIntegratedAlarmItem* UIIntegratedAlarmItem::BuildTemplate(engine::SceneObject& root) {
  engine::RectTransform::Of(&root)->SetSizeDelta({600, 80});
  auto* row = root.AddComponent<UIIntegratedAlarmItem>();
  root.AddComponent<engine::Image>();
  row->_clickBtn = root.AddComponent<engine::Button>();
  row->_iconImage = UiParts::Image(root.transform(), "_iconImage", {64, 64}, {-260, 0});
  row->_nameText = UiParts::Rect(root.transform(), "_nameText", {420, 60}, {-20, 0})->AddComponent<engine::RichTextLabel>();
  engine::SceneObject* close = UiParts::Rect(root.transform(), "_closeBtn", {60, 60}, {260, 0});
  close->AddComponent<engine::Image>();
  row->_closeBtn = close->AddComponent<engine::Button>();
  return row;
}

void UIIntegratedAlarmItem::Awake() {
  engine::Ref<UIIntegratedAlarmItem> self(this);
  // The row runs its action and then closes its entry for a while, with the
  // common click.
  EngineEventExtensions::AddListener(
      _clickBtn.Get(),
      [self] {
        // The action has to come before the close, which acts on the same entry. The row is tested
        // again for the second call because the first handler may have destroyed it.
        if (self && self->OnClickBtnEvent) self->OnClickBtnEvent();
        if (self && self->OnCloseBtnEvent) self->OnCloseBtnEvent();
      },
      UISoundType::ButtonClick);
  // Wired without a click sound, since OnClickClose plays the popup-close sound itself.
  if (engine::Button* button = _closeBtn.Get())
    button->onClick.Add([self] {
      if (self) self->OnClickClose();
    });
}

void UIIntegratedAlarmItem::OnClickClose() {
  EngineEventExtensions::Play(UISoundType::PopupClose);
  if (OnCloseBtnEvent) OnCloseBtnEvent();
}

void UIIntegratedAlarmItem::SetData(const MirelIntegratedAlarmData& alarmData) {
  SetIcon(alarmData.IconStr());
  std::string text = StringsFace::Text(alarmData.DescStrKey());
  // The parameter (a product name, ...) comes from outside: shown as written.
  if (alarmData.ParamValue()) text = CompositeFormat::Format(text, {UIRichText::Escape(*alarmData.ParamValue())});
  if (engine::RichTextLabel* label = _nameText.Get()) label->SetText(text);
}

void UIIntegratedAlarmItem::SetIcon(const std::string& spritePath) {
  engine::Image* image = _iconImage.Get();
  if (!image) return;
  if (spritePath.empty()) {
    // A load still on its way for the entry the row showed before must not
    // put that entry's icon on this one.
    _iconSpritePath.clear();
    image->sceneObject()->SetActive(false);
    return;
  }
  // Set before the load starts, because the callback compares against it even if the load finishes
  // at once.
  _iconSpritePath = spritePath;
  engine::Ref<UIIntegratedAlarmItem> self(this);
  MirelAddressables::LoadAssetAsync<engine::Sprite>(
      GetInstanceID(), spritePath + ".png", [self, spritePath](engine::Sprite* sprite) {
        // If the row went from icon A to icon B while A was loading, A's callback finds B's path
        // here. It returns the loaded sprite, which nobody else would release, and leaves the
        // image alone.
        if (!self || !self->_iconImage || self->_iconSpritePath != spritePath) {
          if (sprite) MirelAddressables::ReleaseAsset(sprite);
          return;
        }
        engine::Image* icon = self->_iconImage.Get();
        if (!sprite) {
          icon->sceneObject()->SetActive(false);
          return;
        }
        // The old sprite must go back before SetSprite overwrites the only pointer to it.
        self->ReleaseSprite();
        icon->SetSprite(sprite);
        icon->SetNativeSize();
        icon->sceneObject()->SetActive(true);
      });
}

// Clearing the image after the release keeps a second call from releasing the same sprite twice.
void UIIntegratedAlarmItem::ReleaseSprite() {
  engine::Image* image = _iconImage.Get();
  if (!image || !image->sprite()) return;
  MirelAddressables::ReleaseAsset(image->sprite());
  image->SetSprite(nullptr);
}

void UIIntegratedAlarmItem::OnDestroy() {
  // Uses the same instance id under which SetIcon requested its loads.
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  ReleaseSprite();
}
