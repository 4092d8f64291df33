/*
 * Lends each Tracked a slot with a generation number that its Lifetime copies. Raising the number
 * ends every copy at once, and the slot passes on to a later object with the raised number, so old
 * handles do not come alive again.
 */
#include "engine/core/ref.h"

#include <deque>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct SlotTable {
    std::deque<uint32_t> generations;  // A deque never moves its elements.
    std::vector<uint32_t*> vacant;
    int lastInstanceId = 0;
};

SlotTable& Slots() {
    static auto* table = new SlotTable;  // Never destroyed: static handles may be tested during exit.
    return *table;
}

uint32_t* TakeSlot() {
    SlotTable& table = Slots();
    if (table.vacant.empty()) return &table.generations.emplace_back(1);
    uint32_t* slot = table.vacant.back();
    table.vacant.pop_back();
    return slot;
}

}  // namespace

Tracked::Tracked() : slot_(TakeSlot()), lifetime_(slot_, *slot_), instanceId_(++Slots().lastInstanceId) {}

Tracked::~Tracked() {
    EndLifetime();
}

uint32_t Tracked::NumberClass() const {
    static auto* numbers = new std::unordered_map<std::type_index, uint32_t>;  // Never destroyed, as the slots.
    // Numbers start at 1 because 0 means not yet asked.
    classNumber_ = numbers->try_emplace(typeid(*this), static_cast<uint32_t>(numbers->size() + 1)).first->second;
    return classNumber_;
}

void Tracked::EndLifetime() {
    // A null slot marks a lifetime already ended, so the destructor may follow an early call
    // without returning the slot twice.
    if (slot_ == nullptr) return;
    ++*slot_;
    Slots().vacant.push_back(std::exchange(slot_, nullptr));
}

}  // namespace engine
