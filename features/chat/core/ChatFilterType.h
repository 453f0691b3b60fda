#pragma once

// The two word lists of the slang filter: names and chat.
enum class ChatFilterType : int { ID = 0, Chat = 1 };
