#pragma once

#include <cstddef>
#include <cstdint>

// Reads one input as one of the stand-in store's files, the first byte
// picking which (the rest is the file): 0 the script, 1 the pending-purchase
// state, 2 a receipt as the game server checks it. A state file that is
// read never leads to a transaction id handed out twice; a receipt that
// verifies signs back to one that verifies the same. Aborts on a broken
// invariant; returns 1 when the input was accepted.
std::size_t StoreFilesFuzzOne(const std::uint8_t* data, std::size_t size);
