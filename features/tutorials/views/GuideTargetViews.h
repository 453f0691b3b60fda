#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"

class TutorialTargetItem;

namespace UI::Tutorial {
class UIDescriptionBubble;
class UIHighlight;
}  // namespace UI::Tutorial

// The guide tutorial's views: one highlight per shown target and one
// bubble per shown target whose action has bubble text, anchored on the
// target's highlight. Main thread only.
class GuideTargetViews {
 public:
  GuideTargetViews() = default;
  ~GuideTargetViews();
  GuideTargetViews(const GuideTargetViews&) = delete;
  GuideTargetViews& operator=(const GuideTargetViews&) = delete;

  // Reuses or opens the target's highlight and points it at the target;
  // with a bubble key, reuses or opens its bubble on `side` with the key's text.
  void Show(const std::shared_ptr<TutorialTargetItem>& target, const std::string& side, const std::string& bubbleKey);
  // Closes every highlight and bubble opened here and forgets them.
  void CloseAll();
  // Highlight views open now, also those opened elsewhere.
  static int OpenHighlightCount();

  UI::Tutorial::UIHighlight* HighlightOf(const std::shared_ptr<TutorialTargetItem>& target) const;
  UI::Tutorial::UIDescriptionBubble* BubbleOf(const std::shared_ptr<TutorialTargetItem>& target) const;

 private:
  std::map<std::shared_ptr<TutorialTargetItem>, engine::Ref<UI::Tutorial::UIHighlight>> _uiHighlights;
  std::map<std::shared_ptr<TutorialTargetItem>, engine::Ref<UI::Tutorial::UIDescriptionBubble>> _uiBubbles;
};
