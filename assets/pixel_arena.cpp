#include "assets/pixel_arena.h"

#include <atomic>
#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>  // poisoning is a no-op without AddressSanitizer
#else
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

namespace vm::assets {

namespace {

// A buffer's header takes this much in front of it, and every buffer starts
// on a multiple of it, as wide as the widest vector the blend paths load.
constexpr std::size_t kAlign = 64;
constexpr std::size_t kHugePage = 2 * 1024 * 1024;

std::size_t roundUp(std::size_t n, std::size_t unit) { return (n + unit - 1) / unit * unit; }

// What one buffer takes of an arena: its header and its bytes, rounded up
// so the next one starts aligned.
std::size_t footprint(std::size_t bytes) { return kAlign + roundUp(bytes, kAlign); }

// In front of every buffer: the arena it was carved from, or none.
struct Header {
    PixelArena::Mapping* mapping;
};
static_assert(sizeof(Header) <= kAlign);

std::byte* withHeader(std::byte* block, PixelArena::Mapping* mapping)
{
    ::new (static_cast<void*>(block)) Header{mapping};
    return block + kAlign;
}

}  // namespace

struct PixelArena::Mapping {
    std::byte* base = nullptr;
    std::size_t size = 0;      // bytes mapped
    std::size_t capacity = 0;  // bytes buffers may take, at most `size`
    std::atomic<std::size_t> used{0};
    std::atomic<std::size_t> owners{1};  // the arena, and each buffer carved and not yet freed

    // A buffer of `bytes` bytes, or null when the arena has no room left.
    void* carve(std::size_t bytes)
    {
        const std::size_t need = footprint(bytes);
        std::size_t at = used.load(std::memory_order_relaxed);
        do {
            if (need > capacity - at)
                return nullptr;
        } while (!used.compare_exchange_weak(at, at + need, std::memory_order_relaxed));
        owners.fetch_add(1, std::memory_order_relaxed);
        ASAN_UNPOISON_MEMORY_REGION(base + at, need);
        return withHeader(base + at, this);
    }

    void drop()
    {
        if (owners.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            // The next mapping made at these addresses must not inherit
            // the poison.
            ASAN_UNPOISON_MEMORY_REGION(base, size);
            munmap(base, size);
            delete this;
        }
    }
};

PixelArena::PixelArena(std::span<const std::size_t> bufferBytes)
{
    std::size_t capacity = 0;
    for (const std::size_t bytes : bufferBytes)
        if (bytes > 0)
            capacity += footprint(bytes);
    if (capacity == 0)
        return;
    static const auto kPage = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t size = roundUp(capacity, kPage);
    // A huge page's worth to spare, so the mapping can start on a huge-page
    // boundary once its ends are trimmed; an arena smaller than a huge page
    // gains nothing from that.
    const std::size_t spare = size >= kHugePage ? kHugePage : 0;
    void* mapped = mmap(nullptr, size + spare, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return;
    auto* base = static_cast<std::byte*>(mapped);
    if (spare > 0) {
        auto* aligned = reinterpret_cast<std::byte*>((reinterpret_cast<std::uintptr_t>(base) + kHugePage - 1) &
                                                     ~std::uintptr_t{kHugePage - 1});
        if (aligned > base)
            munmap(base, static_cast<std::size_t>(aligned - base));
        if (aligned + size < base + size + spare)
            munmap(aligned + size, static_cast<std::size_t>(base + size + spare - (aligned + size)));
        base = aligned;
#ifdef MADV_HUGEPAGE
        // Only the whole stretches: the rest stays in small pages, so
        // nothing past the last buffer is ever mapped in. A hint: where
        // the kernel refuses it, the pages fault in one by one as before.
        madvise(base, size / kHugePage * kHugePage, MADV_HUGEPAGE);
#endif
    }
    ASAN_POISON_MEMORY_REGION(base, size);  // until a buffer is carved there
    mapping_ = new Mapping;
    mapping_->base = base;
    mapping_->size = size;
    mapping_->capacity = capacity;
}

PixelArena::~PixelArena()
{
    if (mapping_)
        mapping_->drop();
}

bool PixelArena::holds(const void* p) const
{
    const auto* b = static_cast<const std::byte*>(p);
    return mapping_ && b >= mapping_->base && b < mapping_->base + mapping_->size;
}

namespace {

// The reservation this thread holds: one buffer of `bytes` from `mapping`.
struct Reserved {
    PixelArena::Mapping* mapping = nullptr;
    std::size_t bytes = 0;
};
thread_local Reserved reserved;

}  // namespace

ArenaReservation::ArenaReservation(PixelArena& arena, std::size_t bytes) { reserved = {arena.mapping_, bytes}; }

ArenaReservation::~ArenaReservation() { reserved = {}; }

void* allocatePixels(std::size_t bytes)
{
    if (reserved.mapping && bytes > 0 && bytes == reserved.bytes) {
        PixelArena::Mapping* mapping = std::exchange(reserved.mapping, nullptr);  // once
        if (void* p = mapping->carve(bytes))
            return p;
    }
    auto* block = static_cast<std::byte*>(::operator new (kAlign + bytes, std::align_val_t{kAlign}));
    return withHeader(block, nullptr);
}

void freePixels(void* p, std::size_t bytes) noexcept
{
    if (!p)
        return;
    std::byte* block = static_cast<std::byte*>(p) - kAlign;
    PixelArena::Mapping* mapping = std::launder(reinterpret_cast<Header*>(block))->mapping;
    if (!mapping) {
        ::operator delete (block, std::align_val_t{kAlign});
        return;
    }
    ASAN_POISON_MEMORY_REGION(block, footprint(bytes));
    mapping->drop();
}

}  // namespace vm::assets
