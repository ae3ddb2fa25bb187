// The doubles begun early when their helper threads run out of memory: a
// failed batch holds nothing, so every take answers "not held" (the paint
// then makes each double itself), however often it is asked, and nothing
// crashes. The failure is a replaced operator new that throws on any thread
// but the test's own while armed: this executable's alone.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

#include "scene/start_doubles.h"
#include "tests/support/synthetic_assets.h"

namespace {

std::atomic<bool> failOnHelpers{false};
std::thread::id testThread;

}  // namespace

namespace {

void* allocate(std::size_t size)
{
    if (failOnHelpers.load(std::memory_order_relaxed) && std::this_thread::get_id() != testThread)
        return nullptr;
    return std::malloc(size == 0 ? 1 : size);
}

void* allocateOrThrow(std::size_t size)
{
    if (void* p = allocate(size))
        return p;
    throw std::bad_alloc();
}

}  // namespace

// Every plain form, so that all of them allocate and free alike (a
// sanitizer's own forms would not pair with these).
void* operator new(std::size_t size) { return allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace vm::testkit {
namespace {

TEST(StartDoublesFailure, AHelperOutOfMemoryLeavesNothingHeldAndNoCrash)
{
    if (std::thread::hardware_concurrency() < 2)
        GTEST_SKIP() << "one core: the batch runs on the test's thread alone";
    const SyntheticAssets doubles = SyntheticAssets::doubleSize();
    testThread = std::this_thread::get_id();
    failOnHelpers = true;
    scene::StartDoubles begun([&](std::string_view key) { return doubles.payload(key); },
                              assets::PayloadLifetime::Transient);
    for (int round = 0; round < 2; ++round) {  // asked again, as after a return above ratio 1
        for (const auto image : scene::StartDoubles::shownImages())
            EXPECT_FALSE(begun.takePicture(image)) << design::kDesign[image].name;
        for (const auto button : scene::StartDoubles::shownGlyphButtons())
            EXPECT_FALSE(begun.takeGlyph(button)) << design::kDesign[button].name;
    }
    failOnHelpers = false;
}

}  // namespace
}  // namespace vm::testkit
