#include "features/quests/dialog/UIQuestDialogMessage.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"

UIQuestDialogMessage* UIQuestDialogMessage::Build(engine::SceneObject& root) {
  engine::Transform* t = root.transform();
  auto* line = root.AddComponent<UIQuestDialogMessage>();
  engine::SceneObject* background = UiParts::Rect(t, "_portraitBackground", {90, 90}, {-330, 0});
  background->AddComponent<engine::Image>();
  line->_portraitBackground = background;
  line->_portrait =
      UiParts::Image(background->transform(), "_portrait", {80, 80}, {0, 0});
  engine::SceneObject* holder = UiParts::Rect(t, "_nameHolder", {400, 30}, {0, 30});
  line->_nameHolder = holder;
  line->_nameLabel = UiParts::RichLabel(holder->transform(), "_nameLabel", {400, 30}, {0, 0}, 22);
  line->_messageLabel = UiParts::RichLabel(t, "_messageLabel", {560, 60}, {40, -10}, 22);
  return line;
}

void UIQuestDialogMessage::SetAlignment(DialogAlignment alignment) {
  // Right: children to the upper right in normal order; left: upper left, reversed.
  _reversed = alignment == DialogAlignment::LEFT;
}

void UIQuestDialogMessage::SetDisplay(DialogDisplayType displayType) {
  const bool all = displayType == DialogDisplayType::ALL;
  _topInset = all ? 30.0f : 0.0f;
  if (engine::SceneObject* holder = _nameHolder.Get()) holder->SetActive(all);
  if (engine::SceneObject* background = _portraitBackground.Get()) background->SetActive(all);
}

void UIQuestDialogMessage::SetDialogMessage(const DialogInfo& info) {
  if (_refreshHandle != 0 && _dialogInfo.npcInfo) _dialogInfo.npcInfo->RemoveAsyncLoadCompletedEvent(_refreshHandle);
  _refreshHandle = 0;
  _dialogInfo = info;
  if (info.npcInfo) SetAlignment(info.npcInfo->Alignment);
  SetDisplay(info.displayType);
  if (engine::RichTextLabel* name = _nameLabel.Get()) name->SetText(info.npcInfo ? info.npcInfo->Name : std::string());
  if (engine::RichTextLabel* message = _messageLabel.Get()) message->SetText(info.message);
  if (info.displayType != DialogDisplayType::ALL || !info.npcInfo) return;
  engine::Image* portrait = _portrait.Get();
  if (!portrait) return;
  if (info.npcInfo->IconSprite) {
    portrait->SetSprite(info.npcInfo->IconSprite);
    portrait->SetEnabled(true);
    return;
  }
  // Until the portrait arrives (a portrait that never loads leaves the
  // image disabled).
  portrait->SetEnabled(false);
  const engine::Ref<UIQuestDialogMessage> self(this);
  _refreshHandle = info.npcInfo->AddAsyncLoadCompletedEvent([self] {
    if (UIQuestDialogMessage* line = self.Get()) line->OnRefreshIcon();
  });
}

void UIQuestDialogMessage::OnRefreshIcon() {
  const std::shared_ptr<NPCInfo>& speaker = _dialogInfo.npcInfo;
  if (!speaker) return;
  if (engine::Image* portrait = _portrait.Get()) {
    portrait->SetEnabled(true);
    portrait->SetSprite(speaker->IconSprite);
  }
  speaker->RemoveAsyncLoadCompletedEvent(_refreshHandle);
  _refreshHandle = 0;
}

void UIQuestDialogMessage::NPCInfo::SetSprite(engine::Sprite* icon) {
  IconSprite = icon;
  // A callback may remove itself while the list runs.
  const auto waiting = _asyncLoadCompeltedEvent;
  for (const auto& [handle, callback] : waiting) {
    if (callback) callback();
  }
}

int UIQuestDialogMessage::NPCInfo::AddAsyncLoadCompletedEvent(std::function<void()> callback) {
  const int handle = _nextHandle++;
  _asyncLoadCompeltedEvent.emplace_back(handle, std::move(callback));
  return handle;
}

void UIQuestDialogMessage::NPCInfo::RemoveAsyncLoadCompletedEvent(int handle) {
  std::erase_if(_asyncLoadCompeltedEvent, [handle](const auto& entry) { return entry.first == handle; });
}
