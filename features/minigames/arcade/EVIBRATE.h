#pragma once

// Strengths of a vibration (the arcade sound does not vibrate).
enum class EVIBRATE { eVIBRATE_LOW = 1, eVIBRATE_MID = 2, eVIBRATE_HIGH = 3 };
