// Pixel buffers carved from an arena: only the reserved size, once, on the
// reserving thread; the rest from the heap; the mapping kept while any
// buffer carved from it lives and given back after the last.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include "assets/pixel_arena.h"

namespace vm::assets {
namespace {

using Buffer = std::vector<std::uint32_t, PixelAllocator<std::uint32_t>>;

constexpr std::size_t kHugePage = 2 * 1024 * 1024;

const auto kPage = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));

void* pageOf(const void* p) { return reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(p) & ~(kPage - 1)); }

// Whether the page holding `p` is mapped in this process.
bool mapped(const void* p) { return msync(pageOf(p), kPage, MS_ASYNC) == 0 || errno != ENOMEM; }

// A page mapped afresh where `p` lay reads as zeros, and carries none of the
// arena's bookkeeping (under AddressSanitizer, no poison: reading it would
// stop the test).
void expectFreshPageReadable(const void* p)
{
    void* again =
        mmap(pageOf(p), kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    if (again == MAP_FAILED)
        return;  // something else took the address first
    const auto* bytes = static_cast<const volatile std::uint8_t*>(again);
    EXPECT_EQ(bytes[kPage / 2], 0);
    munmap(again, kPage);
}

Buffer sized(std::size_t words)
{
    Buffer b;
    b.reserve(words);
    return b;
}

TEST(PixelArena, OnlyTheReservedSizeOnceOnTheReservingThread)
{
    const std::vector<std::size_t> sizes{4000, 100'000, 40};
    PixelArena arena(sizes);
    ASSERT_FALSE(arena.empty());

    struct Case {
        const char* what;
        std::size_t reserved;  // bytes, 0: no reservation
        std::size_t asked;     // words
        bool carved;
    };
    // clang-format off
    const Case cases[] = {
        {"the reserved size",            4000,    1000,  true},
        {"another size than reserved",   100'000, 1000,  false},
        {"no reservation",               0,       1000,  false},
        {"a size of a few bytes",        40,      10,    true},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::optional<ArenaReservation> share;
        if (c.reserved > 0)
            share.emplace(arena, c.reserved);
        const Buffer first = sized(c.asked);
        EXPECT_EQ(arena.holds(first.data()), c.carved) << c.what;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first.data()) % 64, 0u) << c.what;
        const Buffer second = sized(c.asked);
        EXPECT_FALSE(arena.holds(second.data())) << c.what << ": a reservation serves one buffer";
    }

    // Another thread's buffers never take this thread's reservation.
    const ArenaReservation share(arena, 100'000);
    const void* elsewhere = nullptr;
    Buffer there;
    std::thread([&] { there = sized(25'000); }).join();
    elsewhere = there.data();
    EXPECT_FALSE(arena.holds(elsewhere));
    EXPECT_TRUE(arena.holds(sized(25'000).data()));
}

TEST(PixelArena, ABufferWiderThanTheRoomLeftComesFromTheHeap)
{
    const std::vector<std::size_t> sizes{4096};
    PixelArena arena(sizes);
    Buffer fits;
    {
        const ArenaReservation share(arena, 4096);
        fits = sized(1024);
    }
    EXPECT_TRUE(arena.holds(fits.data()));
    const ArenaReservation again(arena, 4096);
    const Buffer full = sized(1024);
    EXPECT_FALSE(arena.holds(full.data())) << "the arena had room for one";
    EXPECT_TRUE(PixelArena(std::vector<std::size_t>{0, 0}).empty());
}

// Pictures outlive the batch that made them: the mapping stays as long as a
// buffer carved from it does, and goes with the last one, the arena first
// or last. Copies and growth move values into buffers of their own.
TEST(PixelArena, TheMappingGoesWithTheLastOfArenaAndBuffers)
{
    const std::vector<std::size_t> sizes{3 * kHugePage, 8000};
    for (const bool arenaFirst : {true, false}) {
        auto arena = std::make_unique<PixelArena>(sizes);
        Buffer large, small;
        {
            const ArenaReservation share(*arena, 3 * kHugePage);
            large.assign(3 * kHugePage / 4, 0x11223344u);
        }
        {
            const ArenaReservation share(*arena, 8000);
            small = sized(2000);
            small.resize(2000, 7u);
        }
        ASSERT_TRUE(arena->holds(large.data()));
        ASSERT_TRUE(arena->holds(small.data()));
        // The first buffer lies right behind its header at the mapping's
        // start, which is a huge-page boundary.
        EXPECT_EQ((reinterpret_cast<std::uintptr_t>(large.data()) - 64) % kHugePage, 0u);

        const Buffer copy = large;
        EXPECT_FALSE(arena->holds(copy.data()));
        EXPECT_EQ(copy, std::vector<std::uint32_t>(3 * kHugePage / 4, 0x11223344u));

        const std::uint32_t* kept = small.data();
        if (arenaFirst)
            arena.reset();
        large = Buffer();
        EXPECT_TRUE(mapped(kept));
        EXPECT_EQ(small[1999], 7u);
        small = Buffer();
        if (!arenaFirst) {
            EXPECT_TRUE(mapped(kept)) << "the arena still holds its mapping";
            arena.reset();
        }
        EXPECT_FALSE(mapped(kept));
        expectFreshPageReadable(kept);
    }
}

}  // namespace
}  // namespace vm::assets
