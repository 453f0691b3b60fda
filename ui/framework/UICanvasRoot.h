#pragma once

#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/framework/UICanvasDepth.h"

// The root object "UICanvasRoot" of the play scene: it names its child
// canvases by depth (each child's name is a depth name).
class UICanvasRoot : public engine::Behaviour {
 public:
  // The canvas of the depth; the first registered one when the depth is
  // missing; none when nothing is registered.
  engine::Canvas* GetCanvas(UICanvasDepth canvasDepth) const;
  // The input raycaster of the depth's canvas; none when the depth is missing.
  engine::Behaviour* GetGraphicsRaycaster(UICanvasDepth canvasDepth) const;
  void SetCanvasScalerPortrait();
  void SetCanvasScalerLandScape();
  const std::vector<engine::Ref<engine::CanvasScaler>>& CanvasScalers() const { return lstCanvasScaler; }
  int CanvasCount() const { return static_cast<int>(m_CanvasDic.size()); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<std::pair<UICanvasDepth, engine::Ref<engine::Canvas>>> m_CanvasDic;
  std::vector<engine::Ref<engine::CanvasScaler>> lstCanvasScaler;
};
