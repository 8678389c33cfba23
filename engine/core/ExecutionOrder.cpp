/*
 * Keeps the order numbers in one map by type; Set and Clear both advance generation_, so the
 * number cached in each Get<T>() is looked up again at its next call.
 */
#include "engine/core/ExecutionOrder.h"

#include <unordered_map>

namespace engine {
namespace {
std::unordered_map<std::type_index, int>& Orders() {
    static std::unordered_map<std::type_index, int> orders;
    return orders;
}
}  // namespace

void ExecutionOrder::Set(std::type_index type, int order) {
    Orders()[type] = order;
    ++generation_;
}

int ExecutionOrder::Get(std::type_index type) {
    auto it = Orders().find(type);
    return it == Orders().end() ? 0 : it->second;
}

void ExecutionOrder::Clear() {
    Orders().clear();
    ++generation_;
}

}  // namespace engine
