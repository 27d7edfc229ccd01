// Loops over megabytes of text: where the compiler can make a copy of a function for wider
// vector units, the program picks the one the processor has when it starts.
#pragma once

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__ELF__)
#define QUORVANE_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define QUORVANE_WIDE_VECTORS
#endif
