/*
 * Lays out and fills one transcript line, and lets a line wait for its speaker's portrait.
 * SetDialogMessage applies side, display type and texts, then either shows the portrait at once or
 * joins the speaker's callback list. NPCInfo::SetSprite later runs that list, and OnRefreshIcon
 * puts the sprite on the image and leaves the list. Lines of one speaker share its NPCInfo, so a
 * single load serves them all.
 */
#include "features/quests/dialog/UIQuestDialogMessage.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/framework/UiParts.h"

namespace {

constexpr int kNameInset = 30;

// A layout group that places its children at their own sizes.
template <class Group>
Group* PlainGroup(engine::SceneObject& object, float spacing) {
  auto* group = object.AddComponent<Group>();
  group->SetChildControlWidth(false);
  group->SetChildControlHeight(false);
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
  group->SetSpacing(spacing);
  return group;
}

}  // namespace

// The message row holds the portrait and the text column (name over
// message); the speaker's side decides the rows' alignment and order.
UIQuestDialogMessage* UIQuestDialogMessage::Build(engine::SceneObject& root) {
  engine::Transform* t = root.transform();
  auto* line = root.AddComponent<UIQuestDialogMessage>();
  line->_messageRow = PlainGroup<engine::HorizontalLayoutGroup>(root, 10.0f);
  engine::SceneObject* background = UiParts::Rect(t, "_portraitBackground", {90, 90}, {0, 0});
  background->AddComponent<engine::Image>();
  line->_portraitBackground = background;
  line->_portrait =
      UiParts::Image(background->transform(), "_portrait", {80, 80}, {0, 0});
  engine::SceneObject* column = UiParts::Rect(t, "_textColumn", {560, 90}, {0, 0});
  line->_textColumn = PlainGroup<engine::VerticalLayoutGroup>(*column, 0.0f);
  engine::SceneObject* holder = UiParts::Rect(column->transform(), "_nameHolder", {400, 30}, {0, 0});
  line->_nameHolder = holder;
  line->_nameLabel = UiParts::RichLabel(holder->transform(), "_nameLabel", {400, 30}, {0, 0}, 22);
  line->_messageLabel = UiParts::RichLabel(column->transform(), "_messageLabel", {560, 60}, {0, 0}, 22);
  // These defaults reach the widgets through the Refs set above, so they come last; earlier they
  // would find null Refs and change nothing.
  line->SetAlignment(DialogAlignment::RIGHT);
  line->SetDisplay(DialogDisplayType::ALL);
  return line;
}

// Right: children to the upper right in normal order; left: upper left, reversed.
void UIQuestDialogMessage::SetAlignment(DialogAlignment alignment) {
  const bool left = alignment == DialogAlignment::LEFT;
  const engine::TextAnchor anchor = left ? engine::TextAnchor::UpperLeft : engine::TextAnchor::UpperRight;
  if (engine::HorizontalLayoutGroup* row = _messageRow.Get()) {
    row->SetChildAlignment(anchor);
    row->SetReverseArrangement(left);
  }
  if (engine::VerticalLayoutGroup* column = _textColumn.Get()) column->SetChildAlignment(anchor);
}

// The name line takes the top inset of the row; a message alone has none.
void UIQuestDialogMessage::SetDisplay(DialogDisplayType displayType) {
  const bool all = displayType == DialogDisplayType::ALL;
  if (engine::HorizontalLayoutGroup* row = _messageRow.Get()) {
    // Only the top changes; the other three sides are read and written back as they were.
    engine::RectOffset padding = row->padding();
    padding.top = all ? kNameInset : 0;
    row->SetPadding(padding);
  }
  if (engine::SceneObject* holder = _nameHolder.Get()) holder->SetActive(all);
  if (engine::SceneObject* background = _portraitBackground.Get()) background->SetActive(all);
}

// Reads the inset back from the layout: 30 with a name, 0 for a message alone or without a row.
float UIQuestDialogMessage::TopInset() const {
  const engine::HorizontalLayoutGroup* row = _messageRow.Get();
  return row ? static_cast<float>(row->padding().top) : 0.0f;
}

bool UIQuestDialogMessage::Reversed() const {
  const engine::HorizontalLayoutGroup* row = _messageRow.Get();
  return row && row->reverseArrangement();
}

void UIQuestDialogMessage::SetDialogMessage(const DialogInfo& info) {
  // The handle belongs to the old speaker's list, so it must be removed before _dialogInfo is
  // overwritten; otherwise a reused line would still get the old speaker's portrait callback.
  if (_refreshHandle != 0 && _dialogInfo.npcInfo) _dialogInfo.npcInfo->RemoveAsyncLoadCompletedEvent(_refreshHandle);
  _refreshHandle = 0;
  _dialogInfo = info;
  // Without a speaker the line keeps the side it had, and its name is emptied below.
  if (info.npcInfo) SetAlignment(info.npcInfo->Alignment);
  SetDisplay(info.displayType);
  if (engine::RichTextLabel* name = _nameLabel.Get()) name->SetText(info.npcInfo ? info.npcInfo->Name : std::string());
  if (engine::RichTextLabel* message = _messageLabel.Get()) message->SetText(info.message);
  // A message-only line has its portrait background switched off, so it neither sets a sprite nor
  // waits for one.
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
  // The speaker's list can outlive the line, so the callback holds a Ref and does nothing once the
  // line is gone.
  const engine::Ref<UIQuestDialogMessage> self(this);
  _refreshHandle = info.npcInfo->AddAsyncLoadCompletedEvent([self] {
    if (UIQuestDialogMessage* line = self.Get()) line->OnRefreshIcon();
  });
}

// Runs from the speaker's SetSprite, which has stored the sprite by then.
void UIQuestDialogMessage::OnRefreshIcon() {
  const std::shared_ptr<NPCInfo>& speaker = _dialogInfo.npcInfo;
  if (!speaker) return;
  if (engine::Image* portrait = _portrait.Get()) {
    portrait->SetEnabled(true);
    portrait->SetSprite(speaker->IconSprite);
  }
  // One arrival is all the line waits for; handle 0 tells the next SetDialogMessage that there is
  // nothing to remove.
  speaker->RemoveAsyncLoadCompletedEvent(_refreshHandle);
  _refreshHandle = 0;
}

void UIQuestDialogMessage::NPCInfo::SetSprite(engine::Sprite* icon) {
  // Stored before the callbacks run, because OnRefreshIcon reads it from here.
  IconSprite = icon;
  // A callback may remove itself while the list runs.
  const auto waiting = _asyncLoadCompeltedEvent;
  // With handles 1 and 2 waiting, the first callback erases entry 1 from the member list, yet the
  // copy still goes on to 2.
  for (const auto& [handle, callback] : waiting) {
    if (callback) callback();
  }
}

// Handles count up from 1 and are not reused within a speaker, which leaves 0 free to mean "not
// waiting" in the lines.
int UIQuestDialogMessage::NPCInfo::AddAsyncLoadCompletedEvent(std::function<void()> callback) {
  const int handle = _nextHandle++;
  _asyncLoadCompeltedEvent.emplace_back(handle, std::move(callback));
  return handle;
}

// A handle that is no longer in the list removes nothing, so a repeated call does no harm.
void UIQuestDialogMessage::NPCInfo::RemoveAsyncLoadCompletedEvent(int handle) {
  std::erase_if(_asyncLoadCompeltedEvent, [handle](const auto& entry) { return entry.first == handle; });
}
