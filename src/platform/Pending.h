#pragma once

#include <functional>
#include <optional>

#include "platform/Result.h"

namespace quintara {

/// Work that ends later. Calling it never blocks: it gives nothing until the work has ended, then the result,
/// and is not called after that. Destroying it gives the work up.
template <class T = std::monostate>
using Pending = std::function<std::optional<Result<T>>()>;

/// Work that has ended already.
template <class T>
Pending<T> finished(Result<T> result) {
    return [result = std::move(result)] { return result; };
}

}  // namespace quintara
