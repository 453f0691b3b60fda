#pragma once

// Options of the arcade timer: its number of slots.
enum class ETIMEROPTION { eMAX_TIMER_CNT = 5 };
