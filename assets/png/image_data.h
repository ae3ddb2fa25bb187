#pragma once
// The zlib stream spread over the IDAT chunks, inflated on demand straight
// into the caller's row buffer. zlib's byte-at-a-time Adler-32 is switched
// off; libdeflate's vector loop computes it over the rows, and we check the
// trailer ourselves.

#include <cstddef>
#include <cstdint>
#include <span>

#include <zlib.h>

#include "assets/png/chunk_reader.h"

namespace vm::png {

class ImageDataReader {
public:
    explicit ImageDataReader(std::span<const IdatChunk> chunks);
    ~ImageDataReader();
    ImageDataReader(const ImageDataReader&) = delete;
    ImageDataReader& operator=(const ImageDataReader&) = delete;

    Check start();
    // Fills exactly `size` bytes, or fails: damaged data or the stream ends first.
    Check read(std::uint8_t* out, std::size_t size);
    // After the last row: the zlib stream must end (Adler-32 verified);
    // surplus image data and bytes after the stream are ignored.
    Check finish();

private:
    Check checkAdler() const;  // the trailer zlib read against our Adler-32
    bool feed();               // moves to the next IDAT chunk with data; false at the end
    // Offset of the chunk zlib is reading, for messages.
    std::size_t currentOffset() const;
    Error damaged(int code) const;

    std::span<const IdatChunk> chunks_;
    std::size_t next_ = 0;     // index of the next chunk to feed
    std::size_t current_ = 0;  // the chunk zlib is reading (or last read)
    z_stream z_{};
    bool started_ = false;
    bool ended_ = false;
    std::uint64_t produced_ = 0;
    std::uint32_t adler_ = 1;  // of every byte handed out by read()
};

}  // namespace vm::png
