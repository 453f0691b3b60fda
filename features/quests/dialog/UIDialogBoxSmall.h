#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/framework/UIWindow.h"

class NPCSceneData;

namespace engine {
class Button;
class Image;
class RichTextLabel;
class ScrollRect;
class SceneObject;
class Sprite;
}  // namespace engine

// A small dialog box that shows a short run of NPC scene lines without
// stopping play: portrait, speaker name and the text with a typewriter,
// next and skip, a page turn 3 s after a page is fully shown and an
// optional overall show time after which the box closes. Main thread only.
class UIDialogBoxSmall : public UIWindow {
 public:
  using Pages = std::vector<std::shared_ptr<NPCSceneData>>;
  static constexpr const char* kPageSound = "event:/se2d/quest/quest_page_simple";
  static constexpr float kCharSeconds = 0.01f;

  // Builds a box's parts on `root`.
  static UIDialogBoxSmall* Build(engine::SceneObject& root);

  engine::Ref<engine::RichTextLabel> _textNickName;
  engine::Ref<engine::Image> _imageProfilePhoto;
  engine::Ref<engine::ScrollRect> _scrollRectDialogue;
  engine::Ref<engine::RichTextLabel> _textDialogue;
  engine::Ref<engine::Button> _buttonSkip;
  engine::Ref<engine::RichTextLabel> _textSkip;
  engine::Ref<engine::Button> _buttonNext;
  engine::Event<> _onEndDialogue;

  UIDialogBoxSmall* SetAndStart(Pages dialogue, std::function<void()> on_end_dialogue);
  UIDialogBoxSmall* SetAndStart(Pages dialogue, bool skip_button_active, std::function<void()> on_end_dialogue,
                                float hideTime);
  UIDialogBoxSmall* SetAndStart(Pages dialogue, bool skip_button_active, bool button_next_active, float hideTime,
                                std::function<void()> on_end_dialogue);
  void NextPage();
  void Skip();
  void Close();
  void Clear();
  std::string GetText(const NPCSceneData& dialogue_page) const;
  static int GetTalkActorKey(const NPCSceneData& row, int talk_actor);

  int CurrentPage() const { return _currentPage; }
  int maxPage() const { return static_cast<int>(_dialogue.size()); }
  bool IsPageComplete() const { return _pageComplete; }
  const std::string& Text() const;

 protected:
  void Awake() override;
  void OnDisable() override;
  void Update() override;

 private:
  void StartPage();
  void ShowPageText(int shown);

  Pages _dialogue;
  std::function<void()> _onEnd;
  int _currentPage = 0;
  float _pageViewDuration = 3.0f;
  int _pageTextLength = 0;
  int _pageTextCurrentIndex = 0;
  std::string _pageText;
  bool _pageRunning = false;
  bool _pageComplete = false;
  float _pageClock = 0.0f;
  std::string _hideTimerHash;
  float _hideTime = 0.0f;
};
