#pragma once
// Pixel buffers of pictures made together, packed into one mapping.
//
// The first write to each 4 KiB page a process gets costs a fault, and under
// virtualisation a fault costs microseconds: the window's pictures, megabytes
// in a few dozen buffers of their own, cost thousands of them at start, more
// than decoding them. Packed side by side into one mapping that starts on a
// 2 MiB boundary, their whole 2 MiB stretches are asked for as huge pages,
// one fault each, and no byte is mapped that no buffer uses.
//
// Whoever makes the pictures knows each one's pixel buffer size before
// decoding it (png::pixelBufferBytes), makes an arena of those sizes, and
// holds a reservation on the making thread while a picture is made: the next
// pixel buffer of exactly the reserved size allocated on that thread is
// carved from the arena, once. Every other buffer comes from the heap.
//
// A buffer records in a header in front of it where it came from, so the
// allocator frees either kind. The mapping goes when the arena and every
// buffer carved from it are gone: pictures may outlive their maker.

#include <algorithm>
#include <cstddef>
#include <new>
#include <span>
#include <utility>
#include <vector>

namespace vm::assets {

class PixelArena {
public:
    // Room for one buffer of each of these sizes in bytes (zeros take none).
    // Where no mapping can be had the arena is empty and every reservation
    // of it falls to the heap.
    explicit PixelArena(std::span<const std::size_t> bufferBytes);
    ~PixelArena();
    PixelArena(const PixelArena&) = delete;
    PixelArena& operator=(const PixelArena&) = delete;

    bool empty() const { return mapping_ == nullptr; }
    // Whether `p` lies in this arena's mapping.
    bool holds(const void* p) const;

    struct Mapping;

private:
    friend class ArenaReservation;
    Mapping* mapping_ = nullptr;
};

// While it lives, the next pixel buffer of exactly `bytes` bytes that this
// thread allocates is carved from the arena. Reservations do not nest.
class ArenaReservation {
public:
    ArenaReservation(PixelArena& arena, std::size_t bytes);
    ~ArenaReservation();
    ArenaReservation(const ArenaReservation&) = delete;
    ArenaReservation& operator=(const ArenaReservation&) = delete;
};

// The allocator's two ends: 64-byte aligned buffers from the reservation
// or the heap, and their release to wherever they came from.
void* allocatePixels(std::size_t bytes);
void freePixels(void* p, std::size_t bytes) noexcept;

// The allocator of every pixel buffer: carved from an arena when one is
// reserved for the size asked for, else from the heap. New elements of
// trivial types are left uninitialised on resize, for buffers that are
// written in full right after they grow: no pass that zero-fills them first.
template <class T>
struct PixelAllocator {
    using value_type = T;

    PixelAllocator() = default;
    template <class U>
    PixelAllocator(const PixelAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n)
    {
        if (n > static_cast<std::size_t>(-1) / 2 / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(allocatePixels(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { freePixels(p, n * sizeof(T)); }

    template <class U>
    void construct(U* p) noexcept(noexcept(::new (static_cast<void*>(p)) U))
    {
        ::new (static_cast<void*>(p)) U;  // default-initialised: indeterminate for trivial U
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }

    template <class U>
    bool operator==(const PixelAllocator<U>&) const noexcept
    {
        return true;  // any one frees what another allocated
    }
};

// Such a container holds the same values as a plain vector of them, and is
// compared with one as such.
template <class T>
bool operator==(const std::vector<T, PixelAllocator<T>>& a, const std::vector<T>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace vm::assets
