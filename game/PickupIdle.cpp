#include "game/PickupIdle.h"

#include "game/PickupIdlePass.h"

void PickupIdle::Start() {
    hasStarted_ = true;
    Join();
}

// Before its first Start a pickup does not move yet, as any component's
// Update would not run yet.
void PickupIdle::OnEnable() {
    if (hasStarted_) Join();
}

void PickupIdle::OnDisable() { Leave(); }

void PickupIdle::OnTransformChanged() {
    if (pass_) pass_->ForgetPhase(slot_);
}

void PickupIdle::Join() {
    if (pass_ || !PickupIdlePass::instance) return;
    watched_ = transform().Parent();
    if (watched_) watched_->AddWatcher(*this);
    PickupIdlePass::instance->Add(*this);
}

void PickupIdle::Leave() {
    if (watched_) watched_->RemoveWatcher(*this);
    watched_ = nullptr;
    if (pass_) pass_->Remove(slot_);
}
