#pragma once

#include <cstddef>
#include <cstdint>

// Reads one input as a skimlet stage file and checks what an accepted file
// promises; returns 1 when the file was accepted.
std::size_t SkimletStageFileFuzzOne(const std::uint8_t* data, std::size_t size);
