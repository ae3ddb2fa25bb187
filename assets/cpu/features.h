#pragma once
// What this CPU offers beyond the build's baseline, read once for the whole
// engine. Every kernel with a faster path names the features it needs here.

#include <cstdint>

// Set where the x86 paths are built (each kernel compiles them with per-function
// target attributes and runs them only where detected() has their features).
#if defined(__x86_64__) || defined(__i386__)
#define VM_CPU_X86 1
#endif

namespace vm::cpu {

// One bit per instruction set a kernel may ask for.
enum Feature : std::uint32_t {
    sse2 = 1u << 0,
    ssse3 = 1u << 1,
    sse41 = 1u << 2,
    avx2 = 1u << 3,
    pclmul = 1u << 4,
    vpclmulqdq = 1u << 5,
};

// A set of Feature bits; 0 is none.
using Features = std::uint32_t;

// The features this CPU has, probed on the first call (none off x86).
Features detected();

// Whether this CPU has every feature in `needs`.
inline bool has(Features needs) { return (detected() & needs) == needs; }

}  // namespace vm::cpu
