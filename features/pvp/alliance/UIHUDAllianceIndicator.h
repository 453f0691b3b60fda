#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "util/MirelObjectPool.h"

namespace engine {
class SceneObject;
}

// A pool of enemy indicator marks over the war map's HUD: marks are taken
// in index order, placed, and given back from the last. Released when the
// player leaves the war map. Main thread only.
class UIHUDAllianceIndicator : public KVUI::UITemplateBehaviour<UIHUDAllianceIndicator> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/AllianceBattle/UIHUDAllianceIndicator";
  static constexpr const char* kBuilder = "UIHUDAllianceIndicator";
  static constexpr int kPoolSize = 15;
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  // The mark at index placed at (x, y); index may be the count in use, which
  // takes a new mark, and is refused beyond it.
  void SetEnemyPostion(int index, float x, float y);
  // Gives back the marks from count - 1 down to 0; count is cut to the marks
  // in use.
  void SetEnemyCount(int count);
  int ActiveCount() const { return static_cast<int>(_activeEnemyIndicators.size()); }

  engine::Ref<engine::SceneObject> enemyIndicator;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::SceneObject> NewMark();

  std::unique_ptr<MirelObjectPool<engine::Ref<engine::SceneObject>>> _enemyIndicatorPool;
  std::vector<engine::Ref<engine::SceneObject>> _activeEnemyIndicators;
  std::vector<engine::Ref<engine::SceneObject>> _releasePools;
  bool _isInit = false;
};
