#pragma once

#include <cstddef>
#include <cstdint>

// Reads one input as a ladder stage file, each of its first stages. Every
// stage accepted keeps to the game's bounds (slots, board, map). Aborts on
// a broken invariant; returns 1 when a stage was accepted.
std::size_t LadderStageFileFuzzOne(const std::uint8_t* data, std::size_t size);
