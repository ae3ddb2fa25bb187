#include "scene/picture_batch.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <numeric>
#include <system_error>
#include <thread>

namespace vm::scene {

namespace {

// More threads than this gain nothing on the window's few dozen pictures.
constexpr unsigned kMaxThreads = 4;

}  // namespace

std::vector<Result<assets::Picture>> makePictures(std::span<const std::span<const std::uint8_t>> payloads,
                                                  assets::PayloadLifetime lifetime)
{
    const std::size_t n = payloads.size();
    std::vector<std::optional<Result<assets::Picture>>> made(n);

    // Largest payloads first, so no thread is left with a big picture at the end.
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return payloads[a].size() > payloads[b].size(); });

    std::atomic<std::size_t> next{0};
    std::exception_ptr thrown;
    std::mutex thrownLock;
    const auto work = [&] {
        for (std::size_t k; (k = next.fetch_add(1, std::memory_order_relaxed)) < n;) {
            try {
                made[order[k]].emplace(assets::Picture::fromPayload(payloads[order[k]], lifetime));
            } catch (...) {
                const std::lock_guard lock(thrownLock);
                if (!thrown)
                    thrown = std::current_exception();
                next.store(n, std::memory_order_relaxed);  // the others stop at their next picture
            }
        }
    };

    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const auto helpers = static_cast<unsigned>(std::min<std::size_t>(std::min(cores, kMaxThreads), n)) - (n > 0);
    {
        std::vector<std::jthread> threads;
        threads.reserve(helpers);
        for (unsigned t = 0; t < helpers; ++t) {
            try {
                threads.emplace_back(work);
            } catch (const std::system_error&) {
                break;  // no more threads to be had: the ones running and this one do it all
            }
        }
        work();
    }  // every thread has joined here
    if (thrown)
        std::rethrow_exception(thrown);

    std::vector<Result<assets::Picture>> pictures;
    pictures.reserve(n);
    for (auto& picture : made)
        pictures.push_back(std::move(*picture));
    return pictures;
}

}  // namespace vm::scene
