/*
 * Keeps each thread's stop flag in a thread-local pointer; nested watches put the outer one back,
 * innermost first.
 */
#include "engine/audio/RenderStop.h"

namespace engine {
namespace {
thread_local const std::atomic<bool>* t_flag = nullptr;
}  // namespace

RenderStop::RenderStop(const std::atomic<bool>& flag) : outer_(t_flag) { t_flag = &flag; }
RenderStop::~RenderStop() { t_flag = outer_; }

bool RenderStop::Requested() { return t_flag && t_flag->load(std::memory_order_relaxed); }

}  // namespace engine
