#pragma once

#include <cstddef>
#include <cstdint>

// Reads one input as a protocol record: the first two bytes (little-endian)
// pick a record type of the catalogue, the rest are its bytes. A record that
// decodes is encoded, decoded and encoded again: both encodings must be
// equal. Aborts on a broken invariant; returns 1 when the bytes decoded.
std::size_t RecordCodecFuzzOne(const std::uint8_t* data, std::size_t size);
