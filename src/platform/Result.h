#pragma once

#include <string>
#include <utility>
#include <variant>

namespace quintara {

/// Why something could not be done, in words fit for the diagnostic output.
struct Failure {
    std::string reason;
};

/// A value, or the failure that stands in its place. `Result<>` only tells success from failure.
template <class T = std::monostate>
class [[nodiscard]] Result {
public:
    Result() = default;
    Result(T value) : content_(std::move(value)) {}
    Result(Failure failure) : content_(std::move(failure)) {}

    explicit operator bool() const { return content_.index() == 0; }
    T& operator*() { return std::get<0>(content_); }
    const T& operator*() const { return std::get<0>(content_); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    /// Only of a result that failed.
    const Failure& failure() const { return std::get<1>(content_); }
    const std::string& error() const { return failure().reason; }

private:
    std::variant<T, Failure> content_;
};

}  // namespace quintara
