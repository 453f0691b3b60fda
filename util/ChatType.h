#pragma once

// Kind of a chat message. Values are those used in data and on the wire.
enum class ChatType : int { NONE = 0, COMMON = 1, SYSTEM = 2, SPEECH_BUBBLE = 3, EMOTION = 4, MAX = 5 };
