#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/hud/target/BuffIconAttribute.h"
#include "util/MirelObjectPool.h"
#include "services/MirelPlayerOpposition.h"

namespace engine {
class Canvas;
class SceneObject;
}  // namespace engine

class UIBuffIcon;

// The buff row of one actor: icons keyed by buff instance id, one icon per
// buff key with a stack counter, at most showIconMaxCnt icons shown and a
// "more" marker past them. The row's canvas is off while it holds no buff.
class UIBuffState : public engine::Behaviour {
 public:
  enum class ShowType : int { NORMAL = 0, HIGHLIGHT = 1 };
  using DetailOpener = std::function<void(std::int64_t ownerAid, const std::vector<BuffIconAttribute>& buffs,
                                          int tabIndex)>;

  static constexpr const char* kIconTemplate = "GUI/Templates/HUD/UIBuffIcon.template";
  static constexpr const char* kHighLightIconTemplate = "GUI/Templates/HUD/UIBuffHighLightIcon.template";
  static constexpr int kPoolBatch = 10;

  // Builds the row's parts under `root` and puts the row on it.
  static UIBuffState* BuildTemplate(engine::SceneObject& root);

  // ---- settings ----
  engine::Ref<engine::SceneObject> acBuffMaxImg;
  bool bClickViewBuffIconToolTip = false;
  bool bShowBuffDetailWnd = false;
  ShowType _showType = ShowType::NORMAL;
  int showIconMaxCnt = 5;
  // Opens the buff detail window for OnShowBuffDetailWnd (the HUD's own
  // UIBuffDetailWnd without one).
  DetailOpener detailOpener;

  void AddBuffIcon(std::int64_t owner_aid, int buffKey, std::int64_t buffId, float time_out, int buffEffectCount,
                   MirelPlayerOpposition opposition);
  void UpdateBuffIcon(std::int64_t buffId, float time_out, int buffEffectCount);
  void RemoveBuffIcon(std::int64_t buffId);
  void RemoveAllBuffIcon();
  // Removes the first buff of the map (the party list's test hook).
  void TestRemoveBuffIcon();
  void OnShowBuffDetailWnd(int tabIndex);
  void InitControl();

  int GetBuffCount() const { return static_cast<int>(dicBuffIcon.size()); }
  std::int64_t GetOwnerAid() const { return _ownerAid; }
  const std::map<std::int64_t, BuffIconAttribute>& Buffs() const { return dicBuffIcon; }
  // The icon objects in use, in the order they were added.
  const std::vector<engine::Ref<engine::SceneObject>>& ShowingIcons() const { return _showingBuffIcon; }
  int IdleIconCount() const { return _uiBuffIconPool ? _uiBuffIconPool->Count() : 0; }
  bool IsMoreShown() const;

 protected:
  void Awake() override { InitControl(); }
  void OnDestroy() override;

 private:
  engine::SceneObject* MakeIcon();
  void ApplyVisibility();

  engine::Ref<engine::Canvas> _canvas;
  std::map<std::int64_t, BuffIconAttribute> dicBuffIcon;
  std::unique_ptr<MirelObjectPool<engine::Ref<engine::SceneObject>>> _uiBuffIconPool;
  std::vector<engine::Ref<engine::SceneObject>> _showingBuffIcon;
  // Every icon object the pool made, released with the row.
  std::vector<engine::Ref<engine::SceneObject>> _madeIcons;
  int _showBuffIconCount = 0;
  std::int64_t _ownerAid = -1;
};
