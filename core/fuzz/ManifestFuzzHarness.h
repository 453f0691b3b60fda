#pragma once

#include <cstddef>
#include <cstdint>

// Reads one input as the texts the client downloads and trusts only after
// checking: the first byte picks the versions file, a patch manifest or a
// bundle's table of contents, the rest is the text. A file that reads is
// written back and read again, and must give the same text. Aborts on a
// broken invariant; returns 1 when the text was accepted.
std::size_t ManifestFuzzOne(const std::uint8_t* data, std::size_t size);
