/*
 * Declares a view that is filled by a call to Set after BuildTemplate has attached its label, and
 * that remembers which quest it is showing.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Text;
}

namespace UI::Message {

// The title of a newly accepted quest: shown for 2.5 seconds, then closed,
// after which its close action runs.
class UIMessageQuestTitle : public Core::UI::BaseUIView<UIMessageQuestTitle> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/UIMessage/UIMessageQuestTitle";
  static constexpr const char* kAcceptSound = "event:/se2d/quest/quest_accept";
  static constexpr float kShowSeconds = 2.5f;
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "MessageQuestTitle", .Path = kTemplatePath, .Layer = Core::UI::Layer::Contents};
  }
  static void BuildTemplate(engine::SceneObject& root);

  // Returns this view, so calls can be chained; quest_id is copied into _questId.
  UIMessageQuestTitle* Set(const std::string& quest_id, std::function<void()> onClose);
  // A reference to the stored id: empty before the first Set and changed by the next one.
  const std::string& QuestId() const { return _questId; }

  engine::Ref<engine::Text> _titleText;

 private:
  engine::Routine CloseLater(std::function<void()> onClose);

  std::string _questId;
};

}  // namespace UI::Message
