/*
 * Maps anonymous shared memory, which a fork does not duplicate, so what one process writes the
 * others see; it has to exist before the fork.
 */
#pragma once

#include <sys/mman.h>

#include <memory>
#include <span>
#include <stdexcept>

namespace quintara {

/// An array that child processes write and their parent reads.
template <class T>
class Shared {
public:
    explicit Shared(std::size_t count) {
        void* memory =
            mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::runtime_error("There is not enough memory");
        items = {static_cast<T*>(memory), count};
        std::uninitialized_value_construct(items.begin(), items.end());
    }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;
    // The items' own destructors do not run, so nothing may depend on them.
    ~Shared() { munmap(items.data(), items.size_bytes()); }

    std::span<T> items;
};

}  // namespace quintara
