#pragma once

#include <cstdint>

// The currencies and counted resources, whose values are also their item
// keys. The enumeration is defined by the client core; the rows only pass
// its value on, so they need no more than its declaration.
enum class MoneyType : std::int32_t;
