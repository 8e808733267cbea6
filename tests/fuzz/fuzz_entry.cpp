// The libFuzzer entry of one target; PD_FUZZ_CHECK names its check function.
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    PD_FUZZ_CHECK(data, size);
    return 0;
}
