#pragma once
// The implementations of one kernel as one table: each path's name, the
// features it needs and its entry, slowest first. The first path needs
// nothing and is the reference the others are proven equal to; the kernel
// runs the last one this CPU can, chosen once, and tests and benchmarks walk
// the same table, so a path cannot be added without being checked.
//
//     constexpr std::array kPaths = std::to_array<cpu::Path<Fn>>({
//         {"scalar", 0, scalarFn},
//         {"avx2", cpu::avx2, avx2Fn},
//     });
//     static_assert(cpu::referenceFirst(kPaths));
//     void kernel(...) { static const Fn best = cpu::best(kPaths); best(...); }

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "assets/cpu/features.h"

namespace vm::cpu {

template <class Entry>
struct Path {
    std::string_view name;
    Features needs = 0;
    Entry entry;
};

template <class Entry>
bool runs(const Path<Entry>& path)
{
    return has(path.needs);
}

// For a static_assert beside each table: not empty, the first path runs
// anywhere, and no two paths share a name.
template <class Entry, std::size_t N>
constexpr bool referenceFirst(const std::array<Path<Entry>, N>& paths)
{
    if (N == 0 || paths[0].needs != 0)
        return false;
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (paths[i].name == paths[j].name)
                return false;
    return true;
}

// The fastest path this CPU runs: the last that runs.
template <class Entry>
Entry best(std::span<const Path<Entry>> paths)
{
    for (std::size_t i = paths.size(); i-- > 1;)
        if (runs(paths[i]))
            return paths[i].entry;
    return paths[0].entry;
}

// Every path this CPU runs, the reference first.
template <class Entry>
std::vector<Path<Entry>> runnable(std::span<const Path<Entry>> paths)
{
    std::vector<Path<Entry>> out;
    for (const Path<Entry>& path : paths)
        if (runs(path))
            out.push_back(path);
    return out;
}

}  // namespace vm::cpu
