#pragma once
// Errors are values: a message a developer can act on (what failed and
// where) and a small code for callers that tell kinds of fault apart.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace vm {

struct Error {
    std::string message;
    // 0 unless the layer that made the error names its kinds of fault: the
    // PNG decoder stores a png::Fault here (read it with png::faultOf).
    std::uint8_t code = 0;
};

// Either a value or an Error. Small on purpose: ok(), value(), error().
template <class T>
class Result {
public:
    Result(T value) : v_(std::move(value)) {}
    Result(Error error) : v_(std::move(error)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() & { return std::get<0>(v_); }
    const T& value() const& { return std::get<0>(v_); }
    T&& value() && { return std::get<0>(std::move(v_)); }
    const Error& error() const { return std::get<1>(v_); }

private:
    std::variant<T, Error> v_;
};

// What a decoder made before it stopped, and the Error that stopped it. For
// the one case where part of a result is still worth keeping: the rows of a
// damaged JPEG, which are drawn although the rest is lost.
template <class T>
struct Partial {
    T value;
    std::optional<Error> error;  // empty: the value is complete

    bool complete() const { return !error; }
};

}  // namespace vm
