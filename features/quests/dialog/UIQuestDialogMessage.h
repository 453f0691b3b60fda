#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/framework/MirelImage.h"

namespace engine {
class RichTextLabel;
class SceneObject;
}  // namespace engine

// One line of the quest dialog popup's transcript: the speaker's portrait
// and name beside the first of a run of lines, the message alone after it.
class UIQuestDialogMessage : public engine::Behaviour {
 public:
  enum class DialogAlignment : int { RIGHT = 0, LEFT = 1 };
  enum class DialogDisplayType : int { ALL = 0, MESSAGE = 1 };

  struct NPCInfo {
    DialogAlignment Alignment = DialogAlignment::RIGHT;
    int ActorKey = 0;
    std::string Name;
    std::string IconPath;
  };
  struct DialogInfo {
    std::shared_ptr<NPCInfo> npcInfo;
    DialogDisplayType displayType = DialogDisplayType::ALL;
    std::string message;
  };

  static UIQuestDialogMessage* Build(engine::SceneObject& root);

  engine::Ref<engine::SceneObject> _nameHolder;
  engine::Ref<engine::RichTextLabel> _nameLabel;
  engine::Ref<engine::RichTextLabel> _messageLabel;
  engine::Ref<engine::SceneObject> _portraitBackground;
  MirelImage _portrait;

  void SetDialogMessage(const DialogInfo& info);
  void SetAlignment(DialogAlignment alignment);
  void SetDisplay(DialogDisplayType displayType);

  const DialogInfo& Info() const { return _dialogInfo; }
  float TopInset() const { return _topInset; }
  bool Reversed() const { return _reversed; }

 private:
  DialogInfo _dialogInfo;
  float _topInset = 30.0f;
  bool _reversed = false;
};
