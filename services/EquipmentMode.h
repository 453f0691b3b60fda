#pragma once

// The equipment view of screens, tooltips and requests.
enum class EquipmentMode : int { NONE = -1, NORMAL = 0, LOOK = 1, ORB = 2 };
