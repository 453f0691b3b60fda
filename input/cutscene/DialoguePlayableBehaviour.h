#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Ref.h"
#include "engine/timeline/ClipBehaviour.h"

class UICutsceneDialogue;

// A cut-scene clip that shows a scenario line in the template's dialogue
// box: at once when the clip starts, or typed out over the clip, one
// visible character (markup not counted) per hundredth of it at speed 1.
// The box hides when the clip ends and when the graph stops.
class DialoguePlayableBehaviour : public engine::ClipBehaviour {
 public:
  static constexpr const char* kAssetType = "DialoguePlayableAsset";
  static constexpr float typingInterval = 0.01f;

  struct Asset {
    engine::Ref<UICutsceneDialogue> uiDialogue;
    std::string dialogKey;
    bool useTypingAnimation = false;
    float speed = 1.0f;
  };
  explicit DialoguePlayableBehaviour(Asset asset);

  void OnGraphStop() override;
  void OnClipStart(const Frame& frame) override;
  void OnClipStop(const Frame& frame) override;
  void PrepareFrame(const Frame& frame) override;

  // The count of visible characters of a rich text, and its prefix that
  // shows `count` of them with every markup tag kept.
  static std::size_t VisibleLength(const std::string& richText);
  static std::string VisiblePrefix(const std::string& richText, std::size_t count);

  std::string dialogKey;
  engine::Ref<UICutsceneDialogue> uiDialogue;
  bool useTypingAnimation = false;
  float speed = 1.0f;
  std::string sourceText;
  std::size_t richTextLength = 0;
  bool isFinished = false;

 private:
  void Hide();
};
