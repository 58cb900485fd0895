#pragma once

#include "toolkit/util/identifiable.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace zubble {

using IdentifiablePtr = std::shared_ptr<IIdentifiable>;

class IIterator {
public:
    virtual ~IIterator() = default;

    virtual void reset() = 0;
    /// Null past the end.
    virtual IdentifiablePtr next() = 0;
    virtual bool hasNext() const = 0;
};

class IIterable {
public:
    virtual ~IIterable() = default;

    virtual std::unique_ptr<IIterator> crateIterator() const = 0;
};

/// Walks a live wrapper, so it sees what is added or removed meanwhile. The wrapper must outlive it.
template <typename Wrapper>
class DictionaryOrderWrapperIterator final : public IIterator {
public:
    explicit DictionaryOrderWrapperIterator(const Wrapper& wrapper) : _wrapper(wrapper) {}

    void reset() override { _position = -1; }
    IdentifiablePtr next() override { return _wrapper.getObjectByIndex(++_position); }
    bool hasNext() const override { return _position < _wrapper.length() - 1; }

private:
    const Wrapper& _wrapper;
    int _position = -1;
};

/// A map from ids to elements that keeps the order of insertion. Lookups give null for what is not there.
template <implementsInterface<IIdentifiable> Element>
class DictionaryOrderWrapper final : public IIdentifiable, public IIterable {
public:
    using ElementPtr = std::shared_ptr<Element>;

    static constexpr int ERROR_NULL = -1;
    static constexpr int ERROR_ALREADY_EXISTS = -2;
    static constexpr int ERROR_WRONG_TYPE = -3;
    static constexpr int ERROR_INDEX_OUT_OF_BOUNDS = -5;

    explicit DictionaryOrderWrapper(std::string id = {}) : _id(std::move(id)) {}

    std::string id() const override { return _id; }

    /// Gives the position, or a negative error with nothing changed.
    int addObjectAt(const IdentifiablePtr& object, int position) {
        if (!object) {
            return ERROR_NULL;
        }
        ElementPtr element = std::dynamic_pointer_cast<Element>(object);
        if (!element) {
            return ERROR_WRONG_TYPE;
        }
        if (doValidation && hasObject(object->id())) {
            return ERROR_ALREADY_EXISTS;
        }
        if (position < 0 || position > length()) {
            return ERROR_INDEX_OUT_OF_BOUNDS;
        }
        _elements[object->id()] = std::move(element);
        _order.insert(_order.begin() + position, object->id());
        return position;
    }

    int addObject(const IdentifiablePtr& object) { return addObjectAt(object, length()); }

    ElementPtr getObjectById(const std::string& id) const {
        const auto found = _elements.find(id);
        return found == _elements.end() ? nullptr : found->second;
    }

    ElementPtr getObjectByIndex(int position) const {
        return holds(position) ? getObjectById(_order[position]) : nullptr;
    }

    bool hasObject(const std::string& id) const { return std::ranges::find(_order, id) != _order.end(); }
    int length() const { return static_cast<int>(_order.size()); }

    ElementPtr pop() { return removeAt(length() - 1); }
    ElementPtr shift() { return removeAt(0); }

    ElementPtr removeAt(int position) {
        if (!holds(position)) {
            return nullptr;
        }
        ElementPtr element = getObjectByIndex(position);
        _elements.erase(_order[position]);
        _order.erase(_order.begin() + position);
        return element;
    }

    std::unique_ptr<IIterator> crateIterator() const override {
        return std::make_unique<DictionaryOrderWrapperIterator<DictionaryOrderWrapper>>(*this);
    }

    /// Refuses an id that is already held. Without it the id is listed twice and names the element added last.
    /// Null and an object of another type cannot be stored, so they are always refused.
    bool doValidation = false;

private:
    bool holds(int position) const { return position >= 0 && position < length(); }

    std::string _id;
    std::vector<std::string> _order;
    std::unordered_map<std::string, ElementPtr> _elements;
};

} // namespace zubble
