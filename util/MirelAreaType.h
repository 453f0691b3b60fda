#pragma once

// Kind of a map area, as it travels in data. Values are those used in data and on the wire.
enum class MirelAreaType : int { None = 0, Union = 1, Field = 2, Tower = 3, World = 4, Max = 5 };
