/*
 * Runs coroutines as frame tasks. A started task's frame belongs to a TaskState in the scheduler's
 * list; Step resumes it until it suspends, and the awaiters write into that state what it waits
 * for. ResumePass steps the tasks whose frame or time wait is over, while a finished nested task
 * steps its waiting parent directly from Finish. A stop only marks a task that is in the middle of
 * its step, and its frame is destroyed once the step returns.
 */
#include "engine/core/Task.h"

#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Task::promise_type::unhandled_exception() {
    // Frame tasks must not throw; a throw here is a programming error.
    try {
        // Rethrown so that the catch clauses can sort it by type and read its message; terminate
        // follows in either case.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("frame task threw: ") + e.what());
    } catch (...) {
        Log::Error("frame task threw an unknown exception");
    }
    std::terminate();
}

Task& Task::operator=(Task&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

// A handle is still here only if Release was not called, so the frame never started and sits at
// its initial suspend, where it may be destroyed.
Task::~Task() {
    if (handle_) handle_.destroy();
}

// Awaiting an empty Task goes straight on without suspending.
bool Task::NestedAwaiter::await_ready() { return !child; }

bool Task::NestedAwaiter::await_suspend(Handle parent) {
    TaskState* ps = parent.promise().state;
    // The child's first step runs inside this call, while the parent's wait is still None. A child
    // that ends here therefore does not step the parent from Finish; returning false below lets
    // the parent continue instead.
    childState = ps->scheduler->StartNested(child, ps);
    child = {};
    if (ps->finished) {
        // The child stopped us: suspend so the scheduler can end this frame.
        childState->parent = nullptr;
        return true;
    }
    if (childState->finished) return false;  // ended in its first step: go straight on
    ps->wait = TaskWait::Child;
    ps->child = childState;
    return true;
}

// The handle is filled after the child's first step, so code in that step still sees the handle's
// old value.
bool Task::TrackedAwaiter::await_suspend(Handle parent) {
    const bool suspended = inner.await_suspend(parent);
    *handle = TaskHandle(inner.childState);
    return suspended;
}

void NextFrame::await_suspend(Task::Handle h) const noexcept { h.promise().state->wait = TaskWait::Frame; }

void WaitSeconds::await_suspend(Task::Handle h) const noexcept {
    TaskState* s = h.promise().state;
    s->wait = TaskWait::Until;
    // At time 2.0 a wait of 0.5 gives 2.5: a pass at 2.4 leaves the task alone, one at 2.5 or
    // later resumes it.
    s->until = Time::TimeSinceStart() + static_cast<double>(seconds);
}

void TaskHandle::Stop() {
    if (auto s = state_.lock()) {
        if (!s->finished && s->scheduler) s->scheduler->Stop(*s);
    }
    state_.reset();
}

bool TaskHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->finished;
}

TaskScheduler::~TaskScheduler() { StopAll(); }

TaskHandle TaskScheduler::Start(Task task, Component* owner) {
    if (!task.Valid()) return {};
    auto state = std::make_shared<TaskState>();
    state->handle = task.Release();
    state->owner = owner;
    state->scheduler = this;
    // Must be set before the first step, because the awaiters find their task through the promise.
    state->handle.promise().state = state.get();
    if (owner) owner->OnTaskStarted();
    tasks_.push_back(state);
    Step(*state);
    return TaskHandle(state);
}

std::shared_ptr<TaskState> TaskScheduler::StartNested(Task::Handle child, TaskState* parent) {
    auto state = std::make_shared<TaskState>();
    state->handle = child;
    state->owner = parent->owner;
    state->scheduler = this;
    state->parent = parent;
    child.promise().state = state.get();
    if (state->owner) state->owner->OnTaskStarted();
    tasks_.push_back(state);
    Step(*state);
    return state;
}

// Resumes the frame until its next suspension. Running is set around the resume so that a Stop
// from inside leaves the frame alone until control is back here.
void TaskScheduler::Step(TaskState& s) {
    s.wait = TaskWait::None;
    // ResumePass skips a task already stepped in this frame, so a task started just before the
    // pass waits for the next frame, even after WaitSeconds(0).
    s.lastStepFrame = Time::FrameCount();
    s.running = true;
    s.handle.resume();
    s.running = false;
    if (s.finished) {
        // Stopped from inside its own step: the frame can go now.
        Finish(s);
    } else if (s.handle.done()) {
        s.finished = true;
        Finish(s);
    }
}

void TaskScheduler::Finish(TaskState& s) {
    if (s.handle) {
        s.handle.destroy();
        // Clearing the handle makes a second Finish harmless: the frame is destroyed once and
        // OnTaskEnded matches one OnTaskStarted.
        s.handle = {};
        if (s.owner) s.owner->OnTaskEnded();
    }
    s.finished = true;
    if (s.child) {
        s.child->parent = nullptr;
        s.child.reset();
    }
    TaskState* parent = s.parent;
    s.parent = nullptr;
    if (parent && !parent->finished && parent->wait == TaskWait::Child && parent->child.get() == &s) {
        // The awaiting task continues at once, in the same pass.
        parent->child.reset();
        if (!parent->running) Step(*parent);
    }
}

void TaskScheduler::Stop(TaskState& s) {
    if (s.finished) return;
    s.finished = true;
    if (auto child = s.child) {
        s.child.reset();
        // Cut the link first, or the child's Finish could resume the task being stopped.
        child->parent = nullptr;
        Stop(*child);
    }
    // A task waiting on this one stays suspended until it is stopped too: the ball
    // stops its nested roll first, then the roll's parent, and nothing may run between.
    s.parent = nullptr;
    // A frame cannot be destroyed while it executes; Step calls Finish when it returns.
    if (!s.running) Finish(s);
}

void TaskScheduler::StopOwnedBy(const Component* owner) {
    if (!owner || !owner->OwnsTasks()) return;
    // Copy: stopping may finish others.
    auto snapshot = tasks_;
    for (auto& s : snapshot)
        if (s->owner == owner && !s->finished) Stop(*s);
}

void TaskScheduler::StopAll() {
    auto snapshot = tasks_;
    for (auto& s : snapshot)
        if (!s->finished) Stop(*s);
    for (auto& s : snapshot)
        if (s->handle) Finish(*s);
    tasks_.clear();
}

void TaskScheduler::ResumePass() {
    const long frame = Time::FrameCount();
    const double now = Time::TimeSinceStart();
    // Tasks started during the pass are appended and wait their turn.
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied because a step may start tasks, and growing the list would move the pointers it
        // holds.
        std::shared_ptr<TaskState> s = tasks_[i];
        if (s->finished || s->lastStepFrame == frame) continue;
        bool ready = false;
        switch (s->wait) {
            case TaskWait::None:
            case TaskWait::Frame: ready = true; break;
            case TaskWait::Until: ready = now >= s->until; break;
            // Finish resumes these when the child ends.
            case TaskWait::Child: ready = false; break;
        }
        if (ready) Step(*s);
    }
    Compact();
}

void TaskScheduler::Compact() {
    // A running task stays listed, since its Step still uses the state after the resume.
    std::erase_if(tasks_, [](const std::shared_ptr<TaskState>& s) { return s->finished && !s->running; });
}

}  // namespace engine
