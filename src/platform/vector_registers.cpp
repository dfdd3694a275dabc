/*
 * On x86-64 with GCC or Clang, clears the AVX upper halves when the processor has AVX; on other
 * builds it does nothing.
 */
#include "platform/vector_registers.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#include <immintrin.h>

namespace {

// The target attribute permits the AVX instruction in a build made without AVX.
__attribute__((target("avx"))) void zeroUpper()
{
    _mm256_zeroupper();
}

bool hasAvx()
{
    static const bool avx = (__builtin_cpu_init(), __builtin_cpu_supports("avx"));
    return avx;
}

} // namespace

void platform::clearVectorUpperHalves()
{
    if (hasAvx())
        zeroUpper();
}

#else

void platform::clearVectorUpperHalves() {}

#endif
