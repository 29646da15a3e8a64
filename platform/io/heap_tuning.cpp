#include "platform/io/heap_tuning.h"

#include <malloc.h>

namespace glora {

void TuneHeapForImageWork() {
#if defined(__GLIBC__)
    // Blocks below 8 MB come from the heap, and up to 32 MB free at its top stays mapped.
    mallopt(M_MMAP_THRESHOLD, 8 << 20);
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
#endif
}

}  // namespace glora
