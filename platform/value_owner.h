#pragma once
// A record held by value that owns what it points to (a pixel map's pixels, a masked world's
// two worlds). The owner disposes of the contents when it is reset or destroyed; moving hands
// them on and leaves the source empty, so they are disposed of exactly once. get() (or *, ->)
// is the record itself, for procedures that read it or fill it in: whatever such a procedure
// puts into it belongs to the owner from then on. Only the owner disposes: the procedures
// that free the contents are reached through its Traits and nowhere else.

namespace tamrin::platform {

// Traits::Dispose(T&) frees the contents and leaves the record empty; Traits::Forget(T&)
// empties it without freeing.
template <class T, class Traits> class a_value_owner {
  public:
    a_value_owner() = default;
    // Takes over what value holds; value is left empty.
    explicit a_value_owner(T&& value) : value_(value) { Traits::Forget(value); }
    a_value_owner(a_value_owner&& other) noexcept : value_(other.release()) {}
    a_value_owner& operator=(a_value_owner&& other) noexcept {
        if (this != &other) {
            Traits::Dispose(value_);
            value_ = other.release();
        }
        return *this;
    }
    a_value_owner(const a_value_owner&) = delete;
    a_value_owner& operator=(const a_value_owner&) = delete;
    ~a_value_owner() { Traits::Dispose(value_); }

    T& get() { return value_; }
    const T& get() const { return value_; }
    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }
    // Disposes of the contents now; the owner is empty.
    void reset() { Traits::Dispose(value_); }
    // Hands the contents over: the caller disposes of them from now on; the owner is empty.
    [[nodiscard]] T release() {
        T out = value_;
        Traits::Forget(value_);
        return out;
    }

  private:
    T value_{};
};

} // namespace tamrin::platform
