#pragma once

// Where the client's context puts the implementation of one subsystem's
// face. Until one is provided, Get answers with the face's null
// implementation, which behaves as if the subsystem were absent.
// Main thread only; the provider keeps the object alive while provided.
template <class Face>
class FaceSlot {
 public:
  static Face& Get() { return provided_ ? *provided_ : Face::Null(); }
  // Null puts the null implementation back.
  static void Provide(Face* impl) { provided_ = impl; }
  static bool IsProvided() { return provided_ != nullptr; }
  static Face* Provided() { return provided_; }

 private:
  static inline Face* provided_ = nullptr;
};

// Provides an implementation for the life of the object and then puts back
// what was there before (tests, and the context's scoped set-up).
template <class Face>
class ScopedFace {
 public:
  explicit ScopedFace(Face* impl) : previous_(FaceSlot<Face>::Provided()) { FaceSlot<Face>::Provide(impl); }
  ~ScopedFace() { FaceSlot<Face>::Provide(previous_); }
  ScopedFace(const ScopedFace&) = delete;
  ScopedFace& operator=(const ScopedFace&) = delete;

 private:
  Face* previous_;
};
