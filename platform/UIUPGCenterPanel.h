#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RecyclingListItem.h"

namespace engine {
class Button;
class RecyclingListView;
class RichTextLabel;
class Toggle;
class ToggleGroup;
class Transform;
}  // namespace engine

// The creator support view's center panel: its title, the creator list,
// the creator-list and program-list toggles (one group) with their
// captions, the description and the exit button. Its elements only.
class UIUPGCenterPanel : public engine::RecyclingListItem {
 public:
  // The panel's objects under `parent`.
  static UIUPGCenterPanel* Build(engine::Transform* parent);

  engine::Ref<engine::RichTextLabel> _textTitle;
  engine::Ref<engine::RecyclingListView> _creatorListView;
  engine::Ref<engine::ToggleGroup> _toggleGroup;
  engine::Ref<engine::Toggle> _toggleCreatorList;
  engine::Ref<engine::RichTextLabel> _textCreatorList;
  engine::Ref<engine::Toggle> _toggleProgramList;
  engine::Ref<engine::RichTextLabel> _textProgramList;
  engine::Ref<engine::RichTextLabel> _textDescription;
  engine::Ref<engine::Button> _buttonExit;
};
