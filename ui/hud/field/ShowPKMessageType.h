#pragma once

// Whose side of a PK item steal a message tells: the actor that gains the
// items or the one that loses them.
enum class ShowPKMessageType : int { PK_Kill = 0, PK_Died = 1 };
