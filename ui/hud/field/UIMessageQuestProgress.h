#pragma once

#include <deque>
#include <string>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "services/EMsgType.h"

namespace engine {
class RichTextLabel;
class SceneObject;
}  // namespace engine

// The one-line quest and mission progress message. Added messages wait in
// order and show one after another on the shared real-time clock: a
// mission message 2.5 s, or 0.1 s when another waits behind it; a time
// limit 5 s; any other 2.5 s. The view closes once nothing waits after the
// last message's time. Every added message waits its turn: none is
// dropped, however many arrive at once (a burst of mission messages passes
// at 0.1 s each).
class UIMessageQuestProgress : public Core::UI::BaseUIView<UIMessageQuestProgress> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/UIMessage/UIMessageQuestProgress";
  static constexpr const char* kBuilder = "UIMessageQuestProgress";
  static constexpr int defaultWidth = 600;
  static constexpr int kMissionWidth = 380;
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIMessageQuestProgress", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud,
            .isPool = true};
  }
  static void BuildTemplate(engine::SceneObject& root);

  struct QuestMessage {
    std::string msg;
    EMsgType mtype = EMsgType::eMsgQuest;
  };

  void AddMessage(const std::string& mesage, EMsgType type);

  // The message on show and how long it shows.
  std::string CurrentText() const;
  EMsgType CurrentType() const { return _curMsgType; }
  float TimeLimit() const { return m_timeLimit; }
  std::size_t WaitingCount() const { return lstQuestMessages.size(); }

  engine::Ref<engine::RichTextLabel> _label;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float DisplayTime(EMsgType type) const;
  void ShowNext();

  std::deque<QuestMessage> lstQuestMessages;
  float m_fTime = 0.0f;
  float m_timeLimit = 2.5f;
  EMsgType _curMsgType = EMsgType::eMsgQuest;
};
