#pragma once

#include <cstddef>
#include <cstdint>

// Reads one input as a pack's action file. When the file is accepted, every
// action keeps to the reader's bounds, a copy of it matches it, and a main
// core runs objects made of every action for a few steps and composes the
// screen. Aborts on a broken invariant; returns 1 when the file was accepted.
std::size_t ArcadeActionFileFuzzOne(const std::uint8_t* data, std::size_t size);
