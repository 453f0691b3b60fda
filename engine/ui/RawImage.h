#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A graphic showing a texture as it is (a loaded Texture2D or a render
// target), through a UV rectangle.
class RawImage : public Graphic {
 public:
  Object* texture() const { return texture_.Get(); }
  void SetTexture(Object* texture);
  const Rect& uvRect() const { return uvRect_; }
  void SetUvRect(const Rect& rect);

  // Sizes the rect to a Texture2D's pixel size times the UV rect's size.
  void SetNativeSize() override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  Ref<Object> texture_;
  Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
