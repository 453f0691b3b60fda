#pragma once

// Background tone of a chat view. Values are those used in data and on the wire.
enum class ChattingColorToneType : int { Dark = 0, Bright = 1 };
