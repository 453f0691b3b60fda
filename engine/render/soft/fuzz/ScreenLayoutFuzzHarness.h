#pragma once

#include <cstddef>
#include <cstdint>

// Reads one input as a screen layout's JSON (ScreenLayout::FromJson). What
// it reads, written back with ToJson, reads again to the same items when
// every box is finite. Aborts on a broken invariant; returns 1 when the
// input gave items.
std::size_t ScreenLayoutFuzzOne(const std::uint8_t* data, std::size_t size);
