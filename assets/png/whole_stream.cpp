#include "assets/png/whole_stream.h"

#include <memory>
#include <vector>

#include <libdeflate.h>

#include "assets/fresh_pages.h"

namespace vm::png {

namespace {

struct FreeDecompressor {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

// One decompressor a thread, kept: it is about 10 kB of tables to set up.
libdeflate_decompressor* decompressor()
{
    thread_local std::unique_ptr<libdeflate_decompressor, FreeDecompressor> d(libdeflate_alloc_decompressor());
    return d.get();
}

}  // namespace

bool inflateWhole(std::span<const IdatChunk> chunks, std::uint8_t* out, std::size_t size)
{
    libdeflate_decompressor* d = decompressor();
    if (!d)
        return false;

    // The stream is read in place when one chunk holds it all; split over
    // several chunks, it is gathered into one buffer first.
    std::span<const std::uint8_t> stream;
    std::vector<std::uint8_t> gathered;
    std::size_t filled = 0;
    std::size_t total = 0;
    for (const IdatChunk& c : chunks) {
        if (!c.data.empty()) {
            stream = c.data;
            ++filled;
        }
        total += c.data.size();
    }
    if (filled > 1) {
        gathered.reserve(total);
        assets::populateFreshPages(gathered.data(), total);
        for (const IdatChunk& c : chunks)
            gathered.insert(gathered.end(), c.data.begin(), c.data.end());
        stream = gathered;
    }

    // libdeflate verifies the Adler-32. Bytes after the end of the stream
    // are ignored by the streaming path as well, so only the output counts:
    // it must be exactly the rows, no fewer (short data) and no more
    // (reported as insufficient space).
    std::size_t produced = 0;
    std::size_t read = 0;
    const libdeflate_result result =
        libdeflate_zlib_decompress_ex(d, stream.data(), stream.size(), out, size, &read, &produced);
    return result == LIBDEFLATE_SUCCESS && produced == size;
}

}  // namespace vm::png
