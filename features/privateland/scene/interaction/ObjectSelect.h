#pragma once

#include "engine/core/Ref.h"
#include "features/privateland/scene/interaction/BaseInteractionSingle.h"

namespace PrivateLand {
class ObjectView;
}

namespace PrivateLand::Interaction {

struct EditModeHooks;

// A tap in edit mode: selects the tapped object (a pending change of the
// selected one is saved for the time being first), or in eraser mode takes
// it back; a tap on nothing ends eraser mode. Ending the tap centres the
// camera on the selected object.
class ObjectSelect : public BaseInteractionSingle {
 public:
  explicit ObjectSelect(const EditModeHooks& hooks) : hooks_(hooks) {}

  void SetSelectObject(ObjectView* object);
  ObjectView* SelectObject() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsEraserMode() const;
  void Erase(ObjectView& object);

  const EditModeHooks& hooks_;
  engine::Ref<ObjectView> _selectObject;
};

}  // namespace PrivateLand::Interaction
