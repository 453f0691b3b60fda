#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/hud/target/LevelUpStatInfo.h"
#include "util/MirelObjectPool.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

class UILevelUpStatInfo;

// The stats an actor gained between two levels, revealed a page of lines
// at a time after a start delay; the view closes after the last page. Only
// stats that grew are listed.
class UILevelUpStat : public Core::UI::BaseUIView<UILevelUpStat> {
 public:
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/LevelUp/UILevelUpStat", .Layer = Core::UI::Layer::Directing};
  }
  static constexpr int kPoolSize = 9;
  static void BuildTemplate(engine::SceneObject& root);

  // The stat keys in display order, each naming its column of the level
  // stat row.
  static const std::array<const char*, 8> _showStatList;

  UILevelUpStat* SetStat(int actorKey, int curLevel, int preLevel);
  UILevelUpStat* Show();

  const std::vector<engine::Ref<UILevelUpStatInfo>>& Lines() const { return _uiLevelUpStatInfoList; }
  const std::vector<LevelUpStatInfo>& Stats() const { return _statInfoList; }

  engine::Ref<engine::RectTransform> _transformStatRoot;
  engine::Ref<UILevelUpStatInfo> _uiviewStatInfo;
  int _onceShowStatCount = 3;
  float _startDelayTime = 2.5f;
  float _statAppearInterval = 0.2f;
  float _nextStatPageDelayTime = 1.0f;

 private:
  void SetUpOnce();
  void Clear();
  void ListStats(int actorKey, int curLevel, int preLevel);
  void ShowStatRoot(bool show);
  engine::Routine Reveal();

  bool _isInit = false;
  std::unique_ptr<MirelObjectPool<engine::Ref<UILevelUpStatInfo>>> _statInfoPool;
  std::vector<engine::Ref<UILevelUpStatInfo>> _uiLevelUpStatInfoList;
  std::vector<LevelUpStatInfo> _statInfoList;
};
