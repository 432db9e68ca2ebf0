// The CSV birth-data file form.
#include "fuzz/natal_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::NatalFileRoundTrip(data, size, true);
    return 0;
}
