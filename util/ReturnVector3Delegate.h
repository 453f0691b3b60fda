#pragma once

#include <functional>

#include "engine/math/Vector3.h"

// A callback that yields a position (the touch pad reports its origin).
using ReturnVector3Delegate = std::function<engine::Vector3()>;
