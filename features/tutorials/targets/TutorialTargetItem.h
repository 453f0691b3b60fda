#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "features/tutorials/data/DataAction.h"
#include "features/tutorials/targets/TutorialRegister.h"

// A target found for one step action: the registration it was found
// through, its object, rectangle and nearest canvas, and the guide's check
// flags.
class TutorialTargetItem {
 public:
  TutorialTargetItem() = default;
  TutorialTargetItem(std::shared_ptr<Data::Tutorial::DataAction> data_action, TutorialRegister* tutorial_register);

  TutorialTargetItem& Initialize(std::shared_ptr<Data::Tutorial::DataAction> data_action,
                                 TutorialRegister* tutorial_register);
  void Clear();

  const std::shared_ptr<Data::Tutorial::DataAction>& DataAction() const { return _dataAction; }
  TutorialRegister* Register() const { return _tutorialRegister.Get(); }
  engine::SceneObject* Target() const { return _target.Get(); }
  engine::RectTransform* TargetRectFrame() const { return _targetRectFrame.Get(); }
  engine::Canvas* TargetCanvas() const { return _targetCanvas.Get(); }
  TutorialRegister::RegisterType TargetRegisterType = TutorialRegister::RegisterType::DEFAULT;
  engine::SceneObject* SocketCenter() const { return _socket_center_obj.Get(); }

  bool IsReverseCheck = false;
  bool IsOnClick = false;

  bool IsExistTarget() const { return Target() != nullptr; }
  bool IsCanvasEnabled() const;
  bool IsActive() const;
  // Still answers its action: same tag id and, for a dynamic item, no
  // selector mismatch.
  bool IsValidation() const;

 private:
  std::shared_ptr<Data::Tutorial::DataAction> _dataAction;
  engine::Ref<TutorialRegister> _tutorialRegister;
  engine::Ref<engine::SceneObject> _target;
  engine::Ref<engine::RectTransform> _targetRectFrame;
  engine::Ref<engine::Canvas> _targetCanvas;
  bool _hadCanvas = false;
  engine::Ref<engine::SceneObject> _socket_center_obj;
};
