#pragma once

#include "toolkit/util/identifiable.h"

namespace zubble {

/// A change that a state machine's whitelist allows, named by the ids of its two states.
class IMapper : public IIdentifiable {
public:
    virtual std::string sourceId() const = 0;
    virtual std::string destinationId() const = 0;
};

class Mapper final : public IMapper {
public:
    Mapper(std::string sourceId, std::string destinationId)
        : _sourceId(std::move(sourceId)), _destinationId(std::move(destinationId)) {}

    static std::string createMapId(const std::string& sourceId, const std::string& destinationId) {
        return sourceId + "->" + destinationId;
    }

    std::string id() const override { return createMapId(_sourceId, _destinationId); }
    std::string sourceId() const override { return _sourceId; }
    std::string destinationId() const override { return _destinationId; }

private:
    std::string _sourceId;
    std::string _destinationId;
};

} // namespace zubble
