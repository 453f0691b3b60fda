/*
 * Builds a record from a registration and compares and hashes it. Tag and name are copied at
 * construction, so later changes to the component do not reach them.
 */
#include "features/tutorials/targets/RegisterObject.h"

#include <functional>
#include <utility>

#include "engine/core/SceneObject.h"

RegisterObject::RegisterObject(TutorialRegister* registration, std::string path)
    : _register(registration), _path(std::move(path)) {
  // Without a registration only the path is kept; tag and name stay empty.
  if (!registration) return;
  _tagID = registration->TagID();
  if (const engine::SceneObject* object = registration->sceneObject()) _name = object->name();
}

bool RegisterObject::operator==(const RegisterObject& other) const {
  return _register.Get() == other._register.Get() && _tagID == other._tagID && _name == other._name &&
         _path == other._path;
}

// Equality also requires the same component, so equal records hash alike.
std::size_t RegisterObject::Hash() const { return std::hash<const TutorialRegister*>{}(_register.Get()); }
