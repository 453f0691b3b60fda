#pragma once

namespace engine {
class Transform;
}

// What the particle helpers of MirelUtil use of the effect layer's particle
// systems, one per object. The render layer installs an implementation; while
// none is installed no object has a particle system.
class ParticleService {
 public:
  // How a system's start lifetime is set.
  struct StartLifetime {
    enum class Mode { Constant, TwoConstants, Curve, TwoCurves } mode = Mode::Constant;
    float constantMin = 0.0f;
    float constant = 0.0f;  // the constant, or the larger of two
  };

  virtual ~ParticleService() = default;
  virtual bool HasParticleSystem(const engine::Transform* t) = 0;
  // Play, or stop emitting (particles in the air live on), with the systems
  // below it.
  virtual void Play(engine::Transform* t) = 0;
  virtual void StopEmitting(engine::Transform* t) = 0;
  virtual StartLifetime GetStartLifetime(const engine::Transform* t) = 0;

  static void Install(ParticleService* service) { installed_ = service; }
  static ParticleService* Get() { return installed_; }

 private:
  static inline ParticleService* installed_ = nullptr;
};
