#pragma once
// What the fuzz targets feed their input to. The replay test runs every
// saved case through the same functions, so a case that once crashed a
// fuzz target stays a test.

#include <cstddef>
#include <cstdint>

namespace fuzzing {

// The first two bytes are the HTTP status, the rest the body of a reply:
// parsed, then taken apart the way the game reads sign-in, queue and
// profile data.
void reply(const std::uint8_t* data, std::size_t size);

// A settings file: parsed, written back, parsed again; the second text
// must equal the first (traps otherwise).
void config_file(const std::uint8_t* data, std::size_t size);

}  // namespace fuzzing
