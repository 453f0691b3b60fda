#pragma once

#include <cstddef>
#include <cstdint>

// Reads one input as a row record: the first byte picks a row class (the
// fixture classes, which hold every member shape of the format, and a few
// of the client's tables) and the string form to write back, the rest is
// the record. A record that decodes, into a new row and into the row
// already there, is written, read and written again: the three writes must
// be equal. Aborts on a broken invariant; returns 1 when the record decoded.
std::size_t RowRecordFuzzOne(const std::uint8_t* data, std::size_t size);
