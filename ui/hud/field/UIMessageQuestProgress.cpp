/*
 * Queues messages and shows them one at a time, resizing the view for each. AddMessage only
 * appends; OnEnable or Update takes the front message through ShowNext, which fixes its time
 * limit, and Update moves on or closes the view once that limit has passed.
 */
#include "ui/hud/field/UIMessageQuestProgress.h"

#include <utility>

#include "core/MirelClock.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "util/RectFrameExtensions.h"

// The root is inactive while it is built, so the new component is not enabled before its label
// exists. The earlier state is put back at the end.
void UIMessageQuestProgress::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) {
    rect->SetSizeDelta({static_cast<float>(defaultWidth), 60.0f});
    rect->SetAnchoredPosition({0.0f, 180.0f});
  }
  auto* view = root.AddComponent<UIMessageQuestProgress>();
  engine::SceneObject* label = UiParts::Rect(root.transform(), "Message");
  engine::RectTransform::Of(label)->SetSizeDelta({static_cast<float>(defaultWidth), 60.0f});
  view->_label = label->AddComponent<engine::RichTextLabel>();
  root.SetActive(wasActive);
}

void UIMessageQuestProgress::AddMessage(const std::string& mesage, EMsgType type) {
  lstQuestMessages.push_back({mesage, type});
}

std::string UIMessageQuestProgress::CurrentText() const {
  const engine::RichTextLabel* label = _label.Get();
  return label ? label->text() : std::string();
}

void UIMessageQuestProgress::OnEnable() {
  if (lstQuestMessages.empty()) return;
  m_fTime = MirelClock::RealtimeSinceStartup();
  ShowNext();
}

void UIMessageQuestProgress::Update() {
  const float now = MirelClock::RealtimeSinceStartup();
  // With m_fTime at 0, a message added after an empty OnEnable shows at the first update where the
  // clock has reached the limit.
  if (now - m_fTime < m_timeLimit) return;
  if (lstQuestMessages.empty()) {
    m_fTime = 0.0f;
    Close();
    return;
  }
  m_fTime = now;
  ShowNext();
}

// Fixed when the message shows: later arrivals do not shorten it.
float UIMessageQuestProgress::DisplayTime(EMsgType type) const {
  switch (type) {
    // ShowNext has already removed the message itself, so an empty queue means nothing waits
    // behind it.
    case EMsgType::eMsgMission: return lstQuestMessages.empty() ? 2.5f : 0.1f;
    case EMsgType::eMsgQuestTimeLimit: return 5.0f;
    default: return 2.5f;
  }
}

// The queue must not be empty; both callers check first.
void UIMessageQuestProgress::ShowNext() {
  QuestMessage next = std::move(lstQuestMessages.front());
  lstQuestMessages.pop_front();
  _curMsgType = next.mtype;
  m_timeLimit = DisplayTime(next.mtype);
  const float width = static_cast<float>(next.mtype == EMsgType::eMsgMission ? kMissionWidth : defaultWidth);
  if (engine::RectTransform* rect = engine::RectTransform::Of(sceneObject())) RectFrameExtensions::SetWidth(rect, width);
  if (engine::RichTextLabel* label = _label.Get()) label->SetText(next.msg);
}
