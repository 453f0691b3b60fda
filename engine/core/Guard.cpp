/*
 * Turns an exception caught in a callback into one error line that names the callback, the object
 * it ran for, if known, and the message.
 */
#include "engine/core/Guard.h"

#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/DemangledName.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

std::string TypeName(const std::type_info& type) { return DemangledName(type); }

std::string Describe(const Object* who) {
  if (!who) return {};
  if (auto* c = dynamic_cast<const Component*>(who)) {
    // A component without a scene object is logged with an empty name, and name() is not called on
    // it.
    const std::string& objectName = c->sceneObject() ? c->name() : std::string();
    return fmt::format(" on '{}' ({})", objectName, TypeName(typeid(*c)));
  }
  if (auto* o = dynamic_cast<const SceneObject*>(who)) return fmt::format(" on '{}'", o->name());
  if (auto* s = dynamic_cast<const Scene*>(who)) return fmt::format(" in scene '{}'", s->name());
  return {};
}

}  // namespace

void Guard::Report(std::string_view what, const Object* who, std::exception_ptr error) {
  std::string message = "unknown exception";
  try {
    // Rethrowing gives access to the message. A null pointer, or a type not derived from
    // std::exception, keeps the default text.
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
  }
  Log::Error("engine", "{}{} threw: {}", what, Describe(who), message);
}

}  // namespace engine
