#pragma once

// GLORA_ROW_LOOP marks a function that is one loop over rows of plain pixel memory. On x86-64
// such a function is compiled twice, for the baseline instruction set and for AVX2 (whose byte
// shuffles and wider registers make these loops about twice as fast), and the loader picks the
// copy the processor runs. Sanitizer builds keep one copy: the loader's choice runs before the
// sanitizer's run time is set up.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define GLORA_NO_ROW_CLONES 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define GLORA_NO_ROW_CLONES 1
#endif

#if defined(__x86_64__) && defined(__ELF__) && !defined(GLORA_NO_ROW_CLONES) && \
    (defined(__GNUC__) || defined(__clang__))
#define GLORA_ROW_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define GLORA_ROW_LOOP
#endif
