#pragma once

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace glora {

// The standard allocator, except that an element made without a value is default-initialised:
// for pixels and other plain numbers, left unset. A plane sized for a writer that sets every
// element then costs no clearing pass first; elements given a value (resize(n, v), copies) are
// set as usual.
template <typename T>
class DefaultInitAllocator : public std::allocator<T> {
  public:
    template <typename U>
    struct rebind {
        using other = DefaultInitAllocator<U>;
    };

    DefaultInitAllocator() noexcept = default;
    template <typename U>
    DefaultInitAllocator(const DefaultInitAllocator<U>&) noexcept {}

    template <typename U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

}  // namespace glora
