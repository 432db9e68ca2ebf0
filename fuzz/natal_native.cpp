// The native birth-data file form (count line, fixed columns).
#include "fuzz/natal_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::NatalFileRoundTrip(data, size, false);
    return 0;
}
