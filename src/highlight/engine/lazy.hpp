// A value built on first use and kept, safe when several threads ask at once: each may build it,
// the first to finish publishes its value and the others drop theirs.
#pragma once

#include <atomic>
#include <memory>

namespace highlight::engine {

template <class T>
class Lazy {
 public:
  Lazy() = default;
  Lazy(const Lazy&) = delete;
  Lazy& operator=(const Lazy&) = delete;
  ~Lazy() { std::unique_ptr<T> owned(value_.load(std::memory_order_acquire)); }

  template <class Make>
  const T& get(Make&& make) const {
    if (T* v = value_.load(std::memory_order_acquire)) return *v;
    auto built = std::make_unique<T>(make());
    T* expected = nullptr;
    if (value_.compare_exchange_strong(expected, built.get(), std::memory_order_acq_rel)) {
      return *built.release();
    }
    return *expected;
  }

 private:
  mutable std::atomic<T*> value_{nullptr};
};

}  // namespace highlight::engine
