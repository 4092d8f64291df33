/*
 * Adds a fixed step to static counters on the frame a key goes down. Being static, the counters
 * are shared by all instances and outlive them.
 */
#include "app/utilities/dummy_data_provider.h"

#include "engine/input/input.h"
#include "engine/scene/description.h"

namespace strivix {
namespace {

constexpr int kCoinsPerPress = 1000;
constexpr int kStickersPerPress = 5;

}  // namespace

ENGINE_COMPONENT(DummyDataProvider);

void DummyDataProvider::OnUpdate() {
    if (Input::Get().KeyWentDown("C")) coin += kCoinsPerPress;
    if (Input::Get().KeyWentDown("I")) collected += kStickersPerPress;
}

}  // namespace strivix
