#pragma once

#include <cstddef>
#include <cstdint>

// Reads one input as a ZIP archive: opens it, checks and reads every entry
// and extracts the whole archive into a scratch folder. Aborts when
// extraction writes anything outside its target folder, when it extracts
// an archive with an unsafe entry, or when an entry read whole differs from
// the extracted file. Returns the number of entries read.
std::size_t ZipFuzzOne(const std::uint8_t* data, std::size_t size);
