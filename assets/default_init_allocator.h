#pragma once
// An allocator whose containers leave new elements of trivial types
// uninitialised on resize, for buffers that are written in full right after
// they grow: no pass that zero-fills them first.

#include <algorithm>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace vm::assets {

template <class T>
struct DefaultInitAllocator : std::allocator<T> {
    using std::allocator<T>::allocator;
    template <class U>
    struct rebind {
        using other = DefaultInitAllocator<U>;
    };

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
};

// Such a container holds the same values as a plain vector of them, and is
// compared with one as such.
template <class T>
bool operator==(const std::vector<T, DefaultInitAllocator<T>>& a, const std::vector<T>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace vm::assets
