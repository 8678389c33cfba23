#pragma once
// Frame tasks: C++20 coroutines resumed by the scene once per frame, after
// Update and before LateUpdate.
//
//   engine::Task Blink(...) {
//       co_await engine::NextFrame();       // resume next frame
//       co_await engine::WaitSeconds(0.5f); // scaled time
//       co_await Other();                   // start a nested task, wait for its end
//   }
//   TaskHandle h = component->StartTask(Blink());  // first step runs now

#include <coroutine>
#include <memory>
#include <vector>

namespace engine {

class Component;
class TaskHandle;
class TaskScheduler;
struct TaskState;

class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        TaskState* state = nullptr;  // set when the scheduler takes the task
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Task& operator=(Task&& o) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { Handle h = handle_; handle_ = {}; return h; }

    // Awaiting a task starts it as a nested task of the awaiting one.
    struct NestedAwaiter {
        Handle child;
        std::shared_ptr<TaskState> childState;
        bool await_ready();
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter{Release(), nullptr}; }

    // The same nested wait, also handing out a handle so another operation can stop it:
    //   co_await Roll().Tracked(rollHandle);
    struct TrackedAwaiter {
        NestedAwaiter inner;
        TaskHandle* handle;
        bool await_ready() { return inner.await_ready(); }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    TrackedAwaiter Tracked(TaskHandle& handle) && { return TrackedAwaiter{NestedAwaiter{Release(), nullptr}, &handle}; }

private:
    Handle handle_;
};

// Resume on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resume once `seconds` of scaled time have passed (at least one frame later).
struct WaitSeconds {
    float seconds = 0;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

enum class TaskWait { None, Frame, Until, Child };

struct TaskState {
    Task::Handle handle;
    Component* owner = nullptr;
    TaskScheduler* scheduler = nullptr;
    TaskWait wait = TaskWait::None;
    double until = 0;
    std::shared_ptr<TaskState> child;
    TaskState* parent = nullptr;  // the task waiting on this one, if any
    long lastStepFrame = -1;
    bool running = false;
    bool finished = false;  // ran to its end or was stopped
};

// A handle to stop a running task; stopping a finished task does nothing.
// Stopping a task stops the nested task it waits on; stopping a nested task
// leaves the task waiting on it suspended until that one is stopped too.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<TaskState> s) : state_(std::move(s)) {}
    void Stop();
    bool IsRunning() const;
    void Reset() { state_.reset(); }

private:
    std::weak_ptr<TaskState> state_;
};

class TaskScheduler {
public:
    TaskScheduler() = default;
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    ~TaskScheduler();

    // Runs the first step at once, before returning.
    TaskHandle Start(Task task, Component* owner);
    std::shared_ptr<TaskState> StartNested(Task::Handle child, TaskState* parent);
    void Stop(TaskState& state);
    void StopOwnedBy(const Component* owner);
    void StopAll();
    // Resumes every task whose wait is over; tasks started during the pass wait their turn.
    void ResumePass();
    size_t Count() const { return tasks_.size(); }

private:
    void Step(TaskState& state);
    void Finish(TaskState& state);
    void Compact();

    std::vector<std::shared_ptr<TaskState>> tasks_;
};

}  // namespace engine
