#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

// A reflection probe: its baked texture, kept as set.
class ReflectionProbe : public Behaviour {
 public:
  Object* bakedTexture() const { return baked_.Get(); }
  void SetBakedTexture(Object* texture) { baked_ = texture; }

 private:
  Ref<Object> baked_;
};

}  // namespace engine
