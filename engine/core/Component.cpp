/*
 * Answers a component's questions about its scene object, with fallbacks while it has none, as in
 * its constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// Outlives the references that name() and tag() return; a temporary would dangle.
const std::string kEmpty;

}  // namespace

Transform* Component::transform() const { return object_ ? object_->transform() : nullptr; }

const std::string& Component::name() const { return object_ ? object_->name() : kEmpty; }

const std::string& Component::tag() const { return object_ ? object_->tag() : kEmpty; }

bool Component::CompareTag(std::string_view tag) const { return object_ && object_->CompareTag(tag); }

}  // namespace engine
