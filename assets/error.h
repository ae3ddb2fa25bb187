#pragma once
// Errors are values: a message a developer can act on (what failed and where).

#include <string>
#include <utility>
#include <variant>

namespace vm {

struct Error {
    std::string message;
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

}  // namespace vm
