#pragma once

#include <memory>

#include "core/ClientScenes.h"

// Puts the client together, once per run: registers the scene chain and
// each screen's scene, owns the implementation of every subsystem that is
// built and provides it behind that subsystem's face (services/); the
// start-up check logs a face left unprovided. Destroying the context puts
// every face back as it was.
class ClientContext {
 public:
  explicit ClientContext(const ClientScenes::Settings& settings);
  ~ClientContext();
  ClientContext(const ClientContext&) = delete;
  ClientContext& operator=(const ClientContext&) = delete;

  // Logs each face left unprovided as an error.
  static void LogUnprovidedFaces();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};
