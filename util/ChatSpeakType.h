#pragma once

// The chat channel a message is spoken in. Values are those used in data and on the wire.
enum class ChatSpeakType : int { COMMON = 0, WORLD = 1, CHANNEL = 2, DIMENSION = 3, ALLIANCE = 4, PARTY = 5, WHISPER = 6, GUILD = 7, SYSTEM = 8, NOTICE = 9, MAX = 10 };
