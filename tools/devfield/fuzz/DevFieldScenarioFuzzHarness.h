#pragma once

#include <cstddef>
#include <cstdint>

// Reads one input as a --scenario file. A refusal says why; in an accepted
// scenario every character is found by its id and among its account's
// characters, and every answer body is JSON text. Aborts on a broken
// invariant; returns 1 when the file was accepted.
std::size_t DevFieldScenarioFuzzOne(const std::uint8_t* data, std::size_t size);
