/*
 * Builds one map entry for a recycling list and switches it between open and locked. The title is
 * the caption of the map button, so both are made in one call. Awake connects the lock's message,
 * while the map button gets no handler here; whoever fills the list has to add it.
 */
#include "features/pvp/alliance/UIAllianceBattleMapItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RichTextLabel.h"
#include "services/HudFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

engine::SceneObject* UIAllianceBattleMapItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, kTemplateName, {280, 56});
  // Off while the parts are added, then always handed back active, as the object is new and has no
  // earlier state to restore.
  root->SetActive(false);
  auto* item = root->AddComponent<UIAllianceBattleMapItem>();
  root->AddComponent<engine::RecyclingListItem>();
  engine::RichTextLabel* title = nullptr;
  item->_clickBtn = UiParts::CaptionButton(root->transform(), "_clickBtn", {280, 50}, {0, 0}, UITheme::kWineButton,
                                           "_titleText", UITheme::kFontBody, &title);
  item->_titleText = title;
  item->_lockButton = UiParts::CaptionButton(root->transform(), "_lockButton", {40, 40}, {170, 0},
                                             UITheme::kWineButton, "_lockButtonLabel", UITheme::kFontBody);
  root->SetActive(true);
  return root;
}

void UIAllianceBattleMapItem::Awake() {
  // The handler captures nothing of the item, so it needs no Ref to guard it.
  if (engine::Button* lock = _lockButton.Get())
    lock->onClick.Add([] { HudFace::Get().OpenTopMessageByKey("party_board_msg_05"); });
}

void UIAllianceBattleMapItem::SetTitleText(const std::string& text) { UiParts::SetText(_titleText.Get(), text); }

void UIAllianceBattleMapItem::ShowLock(bool locked) {
  // Each button is checked on its own, so an entry with only one of them wired still follows the
  // lock.
  if (engine::Button* lock = _lockButton.Get()) UiParts::Show(lock->sceneObject(), locked);
  if (engine::Button* button = _clickBtn.Get()) button->SetInteractable(!locked);
}
