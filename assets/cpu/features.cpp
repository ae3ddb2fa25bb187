/*
 * Asks the CPU once which instruction sets it has and keeps the answer as a set of bits, which
 * stays 0 off x86.
 */
#include "assets/cpu/features.h"

namespace vm::cpu {

namespace {

Features probe()
{
    Features found = 0;
#if defined(__x86_64__) || defined(__i386__)
    // Needed when a call comes before the static constructors have run, as the CPU data may not be
    // filled in yet.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("sse2"))
        found |= sse2;
    if (__builtin_cpu_supports("ssse3"))
        found |= ssse3;
    if (__builtin_cpu_supports("sse4.1"))
        found |= sse41;
    if (__builtin_cpu_supports("avx2"))
        found |= avx2;
    if (__builtin_cpu_supports("pclmul"))
        found |= pclmul;
    if (__builtin_cpu_supports("vpclmulqdq"))
        found |= vpclmulqdq;
#endif
    return found;
}

}  // namespace

Features detected()
{
    static const Features features = probe();
    return features;
}

}  // namespace vm::cpu
