#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Material;
class Object;
class Projector;
}  // namespace engine

// A texture projector of a template that may spin about its forward axis,
// with a colour written into its (shared) material when it changes, a
// sector angle ("_ConeDgree") and an orthographic size.
class AnimatedProjector : public engine::Behaviour {
 public:
  engine::Ref<engine::Projector> projector;
  engine::Ref<engine::Object> texture;
  bool rotate = false;
  float rotationSpeed = 0.0f;  // turns per second
  engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};

  // "_ShadowTex" of the projector's material; none without one.
  engine::Object* Texture() const;
  void SetTexture(engine::Object* value);
  // Stored; written at the next physics step.
  void SetColor(const engine::Color& value) { color = value; }
  float GetAlpha() const { return color.a; }
  void SetAlpha(float value) { color.a = value; }
  void SetSize(float size);
  void SetInnerDgree(float degrees);
  void SetMaterial(std::shared_ptr<engine::Material> material);
  void Initialize();
  void SetRotateY(float degrees);
  void SetRotateZ(float degrees);
  // The world position, only while active.
  void SetPosition(const engine::Vector3& position);
  void SetLocalPosition(const engine::Vector3& position);
  void Show();
  void Hide();

 protected:
  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  engine::Material* Material() const;
  void WriteColor();

  engine::Color prevColor{0.0f, 0.0f, 0.0f, 0.0f};
};
