/*
 * Copies animator parameters from the authority to the other peer on each network tick, and
 * triggers as remote calls. Values travel without names and are matched by position, so both peers
 * need the same parameters_ in the same order.
 */
#include "platform/network/network_animator.h"

#include "engine/animation/animator.h"
#include "engine/scene/description.h"
#include "engine/scene/object.h"

namespace strivix::platform {

using namespace engine;

ENGINE_COMPONENT(NetworkAnimator);

void NetworkAnimator::Describe(Description& description) {
    ENGINE_FIELDS(description, animator_, parameters_);
}

void NetworkAnimator::SetTrigger(const std::string& name) {
    // The remote call also runs ApplyTrigger on the caller, so the authority does not set the
    // trigger separately.
    HasAuthority() ? trigger_(name) : ApplyTrigger(name);
}

void NetworkAnimator::ApplyTrigger(const std::string& name) {
    if (animator_->HasParameter(name)) animator_->SetTrigger(name);
}

void NetworkAnimator::OnNetworkTick() {
    // The tick can also run on a peer that merely simulates the object, which must not overwrite
    // the received values.
    if (!HasAuthority()) return;
    std::vector<float> values;
    for (const std::string& name : parameters_) values.push_back(animator_->GetFloat(name));
    values_.Set(std::move(values));
}

void NetworkAnimator::ApplyParameters() {
    const std::vector<float>& values = values_.Get();
    // The change callback runs on the writer too, whose animator is the source. The sizes differ
    // when no state has arrived yet, and checking them keeps the index within parameters_.
    if (HasAuthority() || values.size() != parameters_.size()) return;
    for (size_t i = 0; i < values.size(); ++i) animator_->SetFloat(parameters_[i], values[i]);
}

}  // namespace strivix::platform
