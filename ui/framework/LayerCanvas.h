#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/Layer.h"
#include "ui/framework/LayerCanvasEnableType.h"
#include "ui/framework/LayerOptionAttribute.h"

namespace Core::UI {

// One layer of the view manager: a child object of the manager named after
// the layer, stretched over it, with an overlay canvas that sorts at the
// layer's order + 1 and its own raycaster. The layer is enabled while all
// four reason bits are set and shown while, in addition, one of its
// children is active; its canvases (the view templates' nested ones
// included) follow the shown state.
class LayerCanvas {
 public:
  LayerCanvas(Core::UI::Layer layer, engine::Transform* managerTransform, engine::Behaviour* rootRaycaster);

  Core::UI::Layer Layer;
  LayerOptionAttribute Option;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::SceneObject> Root;
  engine::Ref<engine::Behaviour> Raycaster;
  int enableType = ALL;

  bool IsEnable() const { return (enableType & ALL) == ALL; }
  bool IsView() const;
  bool HasChildren() const;
  engine::Transform* transform() const;
  void Refresh();
};

}  // namespace Core::UI
