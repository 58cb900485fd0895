/*
 * Collects the helper platforms by their order number as they enter the engine, and finds the
 * current one by counting through the sorted map.
 */
#include "play/hint_model.h"

#include <iterator>

namespace zubble {

void HintModel::addHelper(int order, const std::string& id) {
    if (order >= 0) {
        // A repeated order number replaces the earlier helper.
        _helperIds[order] = id;
    }
}

Entity* HintModel::currentHelper() const {
    if (_index >= std::ssize(_helperIds)) {
        return nullptr;
    }
    // With orders 2, 5 and 9, index 1 gives the helper of order 5.
    return _engine.getEntityByName(std::next(_helperIds.begin(), _index)->second);
}

void HintSystem::nodeAdded(HelperNode& node) {
    if (node.typeComponent->type == ObjectType::Platform) {
        hintModel.addHelper(node.helperComponent->order, node.entity->name());
    }
}

} // namespace zubble
