#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class HorizontalLayoutGroup;
class Image;
class RichTextLabel;
class SceneObject;
class Sprite;
class VerticalLayoutGroup;
}  // namespace engine

// One line of the quest dialog popup's transcript: the speaker's portrait
// and name beside the first of a run of lines, the message alone after it.
class UIQuestDialogMessage : public engine::Behaviour {
 public:
  enum class DialogAlignment : int { RIGHT = 0, LEFT = 1 };
  enum class DialogDisplayType : int { ALL = 0, MESSAGE = 1 };

  // A speaker: its side, name and portrait. The portrait is loaded once per
  // speaker by the popup; the lines waiting for it join its callbacks.
  struct NPCInfo {
    DialogAlignment Alignment = DialogAlignment::RIGHT;
    int ActorKey = 0;
    std::string Name;
    std::string IconPath;
    // Null until the portrait arrives; owned by the popup.
    engine::Sprite* IconSprite = nullptr;

    // Stores the portrait and runs the waiting callbacks in the order they
    // joined.
    void SetSprite(engine::Sprite* icon);
    // The callback's handle, for RemoveAsyncLoadCompletedEvent.
    int AddAsyncLoadCompletedEvent(std::function<void()> callback);
    void RemoveAsyncLoadCompletedEvent(int handle);
    void ClearEvent() { _asyncLoadCompeltedEvent.clear(); }
    std::size_t WaitingCount() const { return _asyncLoadCompeltedEvent.size(); }

   private:
    std::vector<std::pair<int, std::function<void()>>> _asyncLoadCompeltedEvent;
    int _nextHandle = 1;
  };
  struct DialogInfo {
    std::shared_ptr<NPCInfo> npcInfo;
    DialogDisplayType displayType = DialogDisplayType::ALL;
    std::string message;
  };

  static UIQuestDialogMessage* Build(engine::SceneObject& root);

  // The row of portrait and text column, and the column of name and message.
  engine::Ref<engine::HorizontalLayoutGroup> _messageRow;
  engine::Ref<engine::VerticalLayoutGroup> _textColumn;
  engine::Ref<engine::SceneObject> _nameHolder;
  engine::Ref<engine::RichTextLabel> _nameLabel;
  engine::Ref<engine::RichTextLabel> _messageLabel;
  engine::Ref<engine::SceneObject> _portraitBackground;
  engine::Ref<engine::Image> _portrait;

  void SetDialogMessage(const DialogInfo& info);
  void SetAlignment(DialogAlignment alignment);
  void SetDisplay(DialogDisplayType displayType);
  // The speaker's portrait arrived: the image shows it.
  void OnRefreshIcon();

  const DialogInfo& Info() const { return _dialogInfo; }
  float TopInset() const;
  bool Reversed() const;

 private:
  DialogInfo _dialogInfo;
  int _refreshHandle = 0;
};
