#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class RichTextLabel;
class SceneObject;
}  // namespace engine
class GameStringGroupData;

// The guide panel on the loading screen, one template per text group: up to
// twenty tagged text slots filled from the group's row, and one set of
// pictures and captions per language of which only the current language's
// is shown.
class UILoadingAttachScreen : public UIWindow {
 public:
  static constexpr int kTextCount = 20;
  // The builder that guide templates name.
  static constexpr const char* kBuilderName = "UILoadingAttachScreen";
  using Objects = std::vector<engine::Ref<engine::SceneObject>>;

  // Builds a guide panel: the twenty tagged labels ("Text01".."Text20") and
  // one object per language ("KOR", "ENG", "JPN", "CHN", "TWN", "BRPT").
  static void BuildTemplate(engine::SceneObject& root);
  // Registers the builder (idempotent).
  static void RegisterTemplate();

  // Hides every label, shows the current language's objects, then fills and
  // shows each label whose key in the row is not "null" (no row: all hidden).
  void Set(const GameStringGroupData* data);
  void InvisibleAllText();
  void SetObjectEnableControl();
  // Every object of the list active or not; no list: nothing.
  static void SetActiveObjects(Objects* objets, bool value);

  std::array<engine::Ref<engine::RichTextLabel>, kTextCount> _textStringTagIds;
  Objects _korObjects;
  Objects _engObjects;
  Objects _jpnObjects;
  Objects _chnObjects;
  Objects _twnObjects;
  Objects _brptObjects;
};
