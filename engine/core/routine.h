#pragma once
// Routines: behaviour that waits and goes on later, written as C++20 coroutines.
//
//   engine::Routine Blink() {
//       co_await engine::waitSeconds(0.5f);   // scaled game time: stops at time scale 0
//       co_await engine::nextFrame();         // the next displayed frame, whatever the scale
//   }
//   ... startRoutine(Blink());
//
// A routine runs at once up to its first wait. It belongs to the component that
// started it: when that component is removed, disabled with stopAllRoutines(), or its
// object is hidden, the routine is destroyed and never resumed. Routines never block.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <new>
#include <utility>

namespace engine {

class Routine {
public:
    enum class Wait { None, Seconds, Frame };

    struct promise_type {
        Wait wait = Wait::None;
        float seconds = 0;

        // A routine's frame is one heap allocation; counted so that the timedemo can
        // tell them from allocations that a frame should not make.
        static void* operator new(std::size_t size) {
            ++framesMade_;
            return ::operator new(size);
        }
        static void operator delete(void* frame) noexcept { ::operator delete(frame); }

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    // Routines made in this process so far (one heap allocation each).
    static uint64_t framesMade() { return framesMade_; }

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine over to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
    static inline uint64_t framesMade_ = 0;
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::Wait::Seconds;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};

struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::Wait::Frame;
    }
    void await_resume() const noexcept {}
};

// Waits this many seconds of scaled game time (0 or less: until the next frame).
inline WaitSeconds waitSeconds(float seconds) { return {seconds}; }
// Waits one displayed frame.
inline WaitFrame nextFrame() { return {}; }

}  // namespace engine
