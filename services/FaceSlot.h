#pragma once

#include <string_view>

// Logs that the face was asked for while nothing provides it, then aborts:
// the client's context provides every built subsystem, and a test provides
// the real class or a double.
[[noreturn]] void ReportUnprovidedFace(std::string_view faceName);

// Where the client's context puts the implementation of one subsystem's
// face. A face must be provided before its first use. Main thread only; the
// provider keeps the object alive while provided.
template <class Face>
class FaceSlot {
 public:
  static Face& Get() {
    if (provided_) return *provided_;
    ReportUnprovidedFace(Face::kFaceName);
  }
  // Null leaves the face unprovided.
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
