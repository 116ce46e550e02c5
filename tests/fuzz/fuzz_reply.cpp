// libFuzzer target: server replies.
#include "fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::reply(data, size);
    return 0;
}
