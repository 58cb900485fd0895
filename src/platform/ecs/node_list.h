#pragma once

#include "platform/core/signal.h"
#include "platform/ecs/entity.h"

#include <tuple>
#include <unordered_map>

namespace zubble {

/// The engine's side of a node list.
class ANodeList {
public:
    virtual ~ANodeList() = default;

    virtual bool selectsBy(ComponentKind kind) const = 0;
    /// Adds or removes the entity's node, as its components now demand.
    virtual void refresh(Entity& entity) = 0;
    virtual void remove(const Entity& entity) = 0;
};

/// The entities that carry every component of a node type, in the order in which they came to do so.
///
/// A node type names its components like this, and a node keeps them alive until its removal has been announced:
///
///     struct InitNode {
///         EntityPtr entity;
///         std::shared_ptr<TypeC> typeComponent;
///         std::shared_ptr<PosC> positionComponent;
///         static constexpr std::tuple FIELDS{&InitNode::typeComponent, &InitNode::positionComponent};
///     };
template <typename Node>
class NodeList final : public ANodeList {
public:
    /// The visitor may add and remove entities and components: removed nodes are skipped, added ones are visited.
    template <typename Visitor>
    void forEach(Visitor&& visit) {
        const Walk walk(*this);
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            if (_slots[i].listed) {
                visit(*_slots[i].node);
            }
        }
    }

    std::size_t size() const { return _slotOfEntity.size(); }
    bool empty() const { return _slotOfEntity.empty(); }

    Signal<Node&> nodeAdded;
    Signal<Node&> nodeRemoved;

    bool selectsBy(ComponentKind kind) const override {
        return std::apply([kind](auto... fields) { return ((kindOf(fields) == kind) || ...); }, Node::FIELDS);
    }

    void refresh(Entity& entity) override {
        if (!std::apply([&](auto... fields) { return (carries(entity, fields) && ...); }, Node::FIELDS)) {
            remove(entity);
        } else if (_slotOfEntity.emplace(&entity, _slots.size()).second) {
            const auto node = std::make_shared<Node>();
            node->entity = entity.shared_from_this();
            std::apply([&](auto... fields) { (fill(*node, fields), ...); }, Node::FIELDS);
            _slots.push_back({node});
            nodeAdded.dispatch(*node);
        }
    }

    void remove(const Entity& entity) override {
        const auto found = _slotOfEntity.find(&entity);
        if (found == _slotOfEntity.end()) {
            return;
        }
        const Walk walk(*this);
        const std::size_t index = found->second;
        _slotOfEntity.erase(found);
        _slots[index].listed = false;
        _unlisted.push_back(index);
        nodeRemoved.dispatch(*_slots[index].node);
    }

private:
    struct Slot {
        std::shared_ptr<Node> node;
        bool listed = true;
    };

    /// While one exists, no node is released and no slot moves.
    struct Walk {
        explicit Walk(NodeList& walked) : list(walked) { ++list._walks; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() {
            if (--list._walks == 0) {
                list.sweep();
            }
        }
        NodeList& list;
    };

    template <typename Component>
    static ComponentKind kindOf(std::shared_ptr<Component> Node::* /*field*/) {
        return componentKind<Component>();
    }

    template <typename Component>
    static bool carries(const Entity& entity, std::shared_ptr<Component> Node::* /*field*/) {
        return entity.has<Component>();
    }

    template <typename Component>
    static void fill(Node& node, std::shared_ptr<Component> Node::*field) {
        node.*field = node.entity->template share<Component>();
    }

    void sweep() {
        for (const std::size_t index : _unlisted) {
            _slots[index].node.reset();
        }
        _unlisted.clear();

        // Closing the gaps only when they outnumber the nodes keeps a removal cheap on average.
        if (_slots.size() > 2 * size()) {
            std::erase_if(_slots, [](const Slot& slot) { return !slot.listed; });
            for (std::size_t i = 0; i < _slots.size(); ++i) {
                _slotOfEntity[_slots[i].node->entity.get()] = i;
            }
        }
    }

    std::vector<Slot> _slots;
    std::vector<std::size_t> _unlisted;
    std::unordered_map<const Entity*, std::size_t> _slotOfEntity;
    int _walks = 0;
};

} // namespace zubble
