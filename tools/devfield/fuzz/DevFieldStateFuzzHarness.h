#pragma once

#include <cstddef>
#include <cstdint>

// Reads one input as the field server's --state file, with the checks of
// every built-in feature. A refusal says why in a short reason; an accepted
// state is written as Save writes it, reads back the same, and finds each
// of its characters by id. Aborts on a broken invariant; returns 1 when the
// file was accepted.
std::size_t DevFieldStateFuzzOne(const std::uint8_t* data, std::size_t size);
