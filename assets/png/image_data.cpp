#include "assets/png/image_data.h"

#include <string>

#include <libdeflate.h>

#include "assets/png/byte_order.h"

namespace vm::png {

ImageDataReader::ImageDataReader(std::span<const IdatChunk> chunks) : chunks_(chunks) {}

ImageDataReader::~ImageDataReader()
{
    if (started_)
        inflateEnd(&z_);
}

Check ImageDataReader::start()
{
    if (inflateInit(&z_) != Z_OK)
        return fail(Fault::outOfMemory, "zlib cannot start");
    started_ = true;
    inflateValidate(&z_, 0);  // the header is still checked; the Adler-32 is ours
    return std::nullopt;
}

bool ImageDataReader::feed()
{
    while (next_ < chunks_.size()) {
        const std::size_t index = next_++;
        const auto& data = chunks_[index].data;
        if (!data.empty()) {
            current_ = index;
            z_.next_in = const_cast<Bytef*>(data.data());
            z_.avail_in = static_cast<uInt>(data.size());
            return true;
        }
    }
    return false;
}

std::size_t ImageDataReader::currentOffset() const { return chunks_[current_].offset; }

Error ImageDataReader::damaged(int code) const
{
    const std::string reason = z_.msg                ? z_.msg
                               : code == Z_NEED_DICT ? "preset dictionary"
                                                     : "error " + std::to_string(code);
    return fail(Fault::damagedImageData, "damaged image data (zlib: " + reason + ")" + at("IDAT", currentOffset()));
}

Check ImageDataReader::read(std::uint8_t* out, std::size_t size)
{
    z_.next_out = out;
    z_.avail_out = static_cast<uInt>(size);
    while (z_.avail_out > 0) {
        if (ended_)
            return fail(Fault::tooLittleImageData, "zlib stream ends after " + std::to_string(produced_) +
                                                       " bytes of image data, before the last row" +
                                                       at("IDAT", currentOffset()));
        if (z_.avail_in == 0)
            feed();  // with nothing left zlib may still hold output to give
        const uInt before = z_.avail_out;
        const int ret = inflate(&z_, Z_NO_FLUSH);
        produced_ += before - z_.avail_out;
        if (ret == Z_STREAM_END)
            ended_ = true;
        else if (ret == Z_BUF_ERROR && z_.avail_in == 0)  // no progress and no input: the data ran out
            return fail(Fault::tooLittleImageData, "image data ends after " + std::to_string(produced_) +
                                                       " inflated bytes, before the last row" +
                                                       at("IDAT", currentOffset()));
        else if (ret != Z_OK)
            return damaged(ret);
    }
    adler_ = libdeflate_adler32(adler_, out, size);
    return std::nullopt;
}

Check ImageDataReader::checkAdler() const
{
    // zlib has just read the 4 trailer bytes; they end at next_in and may
    // straddle IDAT chunks, so gather them walking backwards.
    std::uint8_t trailer[4];
    int missing = 4;
    std::size_t chunk = current_;
    std::size_t end = static_cast<std::size_t>(z_.next_in - chunks_[chunk].data.data());
    while (missing > 0) {
        if (end == 0) {
            if (chunk == 0)
                return fail(Fault::damagedImageData,
                            "zlib stream too short for its Adler-32" + at("IDAT", currentOffset()));
            end = chunks_[--chunk].data.size();
            continue;
        }
        trailer[--missing] = chunks_[chunk].data[--end];
    }
    if (readBe32(trailer) != adler_)
        return fail(Fault::damagedImageData,
                    "damaged image data (zlib: incorrect data check)" + at("IDAT", chunks_[chunk].offset));
    return std::nullopt;
}

Check ImageDataReader::finish()
{
    // Drive zlib to the end of its stream with a one-byte window. Image data
    // beyond the last row is ignored, as libpng ignores it: the first such
    // byte ends the reading, and the Adler-32 (which covers it) goes unread.
    while (!ended_) {
        if (z_.avail_in == 0)
            feed();
        std::uint8_t spare;
        z_.next_out = &spare;
        z_.avail_out = 1;
        const int ret = inflate(&z_, Z_NO_FLUSH);
        if (z_.avail_out == 0)
            return std::nullopt;
        if (ret == Z_STREAM_END)
            ended_ = true;
        else if (ret == Z_BUF_ERROR && z_.avail_in == 0)
            return fail(Fault::tooLittleImageData,
                        "zlib stream is cut short after the last row (no end of stream or "
                        "Adler-32)" +
                            at("IDAT", currentOffset()));
        else if (ret != Z_OK)
            return damaged(ret);
    }
    // Bytes after the end of the zlib stream are ignored too.
    return checkAdler();
}

}  // namespace vm::png
