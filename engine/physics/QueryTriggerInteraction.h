#pragma once

namespace engine {

// Whether a cast or overlap query meets trigger colliders.
enum class QueryTriggerInteraction { Ignore, Collide };

}  // namespace engine
