/*
 * Turns a packed level file into checked entities, or throws a FileError that tells the cause. The
 * unpacked text is parsed record by record: a component is decoded into a typed value under its
 * id, while an entity keeps just its name and component ids. Entities are assembled after the
 * whole text has been read, so one may name a component that comes later in the file. What an
 * entity must carry is checked once it is assembled, and a single failed check rejects the whole
 * level.
 */
#include "model/level_file.h"

#include "model/json_records.h"
#include "model/level_components.h"
#include "model/packer.h"
#include "platform/core/failure.h"
#include "platform/storage/files.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace zubble {

namespace {

using Json = nlohmann::json;
using Component = std::variant<TypeC, PosC, CubeC, MovingC, LifeC, DirC, TimerC, HelperC>;

struct EntityRecord {
    std::string name;
    std::vector<std::int64_t> componentIds;
};

/// A level file's two lists, which may come in either order.
struct LevelRecords {
    // Keyed by the file's component id. These are templates: makeEntity copies them, so two
    // entities that list the same id still get a component each.
    std::unordered_map<std::int64_t, Component> components;
    std::vector<EntityRecord> entities;
};

/// Far beyond any level, and small enough for everything that the game computes from a field.
constexpr double MAX_MAGNITUDE = 100'000;
/// Speeds are distances divided by a time, so a time must not be next to nothing either.
constexpr double MIN_SECONDS = 0.001;
/// Cubes a second. The levels' platforms go at most 4, and the dog's own landings leave at 11: one faster than this
/// crosses a cube in a sub-step of the physics, and only flings the dog away.
constexpr double MAX_PLATFORM_SPEED = 100;
constexpr std::size_t MAX_CAUSE_LENGTH = 300;

// Carries a cause without the file's name, which only readLevelFile knows and adds. It is no
// std::invalid_argument, so the handler for broken JSON there does not catch it.
class BadLevel : public std::runtime_error {
public:
    template <typename... Args>
    explicit BadLevel(fmt::format_string<Args...> cause, Args&&... args)
        : std::runtime_error(fmt::format(cause, std::forward<Args>(args)...)) {}
};

// The kind is given as a pointer to one of the library's is_ tests. The library's find gives end()
// for a value that is no object, so a bare number in a list of records is reported as a missing
// member.
const Json& member(const Json& record, const char* key, bool (Json::*isRightKind)() const noexcept) {
    const auto found = record.find(key);
    if (found == record.end() || !((*found).*isRightKind)()) {
        throw BadLevel("a record's \"{}\" is missing or of the wrong kind", key);
    }
    return *found;
}

const std::string& textMember(const Json& record, const char* key) {
    return member(record, key, &Json::is_string).get_ref<const std::string&>();
}

/// NaN for a value that is no number in any form.
double toNumber(const Json& value) {
    // Booleans count as 1 and 0, and text counts if it holds a number, so 2, "2" and true can all
    // fill a numeric field.
    if (value.is_number()) {
        return value.get<double>();
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? 1 : 0;
    }
    if (const auto* text = value.get_ptr<const std::string*>()) {
        double number = 0;
        const char* end = text->data() + text->size();
        // The number must take up the whole text: "12" is read as 12, but "12px" stops before the
        // end and gives NaN.
        if (const auto read = std::from_chars(text->data(), end, number); read.ec == std::errc() && read.ptr == end) {
            return number;
        }
    }
    return NAN;
}

/// The fields that a component record sets. Reading one that it does not set leaves the default.
class Properties {
public:
    // Keeps a reference into the record, so a Properties must not outlive the record that it
    // reads. A record without properties reads like one with an empty object.
    explicit Properties(const Json& record)
        : _properties(record.contains("properties") ? member(record, "properties", &Json::is_object) : none()) {}

    template <typename Number>
    void read(const char* name, Number& field) const {
        if (const Json* value = find(name)) {
            const double number = toNumber(*value);
            // The check must come before the cast, because converting a double that does not fit
            // into an int is undefined. It also stops the NaN of toNumber and an infinity that was
            // written as text.
            if (!std::isfinite(number) || std::abs(number) > MAX_MAGNITUDE) {
                throw BadLevel("\"{}\" is not a number between -{} and {}", name, MAX_MAGNITUDE, MAX_MAGNITUDE);
            }
            // A whole-number field drops the fraction: 2.9 becomes 2.
            field = static_cast<Number>(number);
        }
    }

    void readPosition(APositionC& position) const {
        read("x", position.x);
        read("y", position.y);
        read("z", position.z);
    }

    void readTime(double& seconds) const {
        read("time", seconds);
        // Checked even when the record sets no time; the defaults of the components pass.
        if (seconds < MIN_SECONDS) {
            throw BadLevel("\"time\" is {}, but must be positive and at least {}", seconds, MIN_SECONDS);
        }
    }

    std::string text(const char* name) const {
        const Json* value = find(name);
        if (!value) {
            return {};
        }
        // A value that is no text is written out as JSON, so the number 5 gives "5" and can still
        // be looked up as an id.
        return value->is_string() ? value->get<std::string>() : value->dump();
    }

private:
    static const Json& none() {
        static const Json empty = Json::object();
        return empty;
    }

    const Json* find(const char* name) const {
        const auto found = _properties.find(name);
        // Each property wraps its value in an object, as in {"x": {"value": 2}}. A list or an
        // object as the value is refused here; a null passes, but toNumber then turns it into NaN.
        return found == _properties.end() ? nullptr : &member(*found, "value", &Json::is_primitive);
    }

    const Json& _properties;
};

Component decodeType(const Properties& properties) {
    const std::string typeId = properties.text("type");
    const auto type = objectTypeFromId(typeId);
    if (!type) {
        throw BadLevel("unknown object type \"{}\"", typeId);
    }

    const std::string subTypeId = properties.text("subType");
    const auto subType = subTypeFromId(*type, subTypeId);
    // Only a platform is refused for an unknown sub-type, as its sub-type decides which further
    // components it needs. A wall falls back to the basic one and other types to none.
    if (!subType && type == ObjectType::Platform) {
        throw BadLevel("unknown platform sub-type \"{}\"", subTypeId);
    }
    return TypeC{*type, subType.value_or(type == ObjectType::Wall ? SubType::WallBasic : SubType::None)};
}

Component decodePosition(const Properties& properties) {
    PosC position;
    properties.readPosition(position);
    return position;
}

Component decodeCube(const Properties& properties) {
    CubeC cube;
    // The faces are a sum of bits: 5 is 1 + 4, which gives the back and the front.
    properties.read("walls", cube.walls);
    return cube;
}

Component decodeMoving(const Properties& properties) {
    MovingC moving;
    properties.readPosition(moving);
    properties.readTime(moving.time);
    return moving;
}

Component decodeLife(const Properties& properties) {
    LifeC life;
    properties.read("lifes", life.lifes);
    // Tested after the fraction is dropped, so 3.7 passes as 3 while 0.5 becomes 0 and fails.
    if (life.lifes < 1 || life.lifes > LifeC::MAX_LIFES) {
        throw BadLevel("\"lifes\" is {}, but must be 1 to {}", life.lifes, LifeC::MAX_LIFES);
    }
    return life;
}

Component decodeDirection(const Properties& properties) {
    DirC direction;
    properties.read("dir", direction.dir);
    // A house that faces no known way is left unturned.
    return direction.dir >= 0 && direction.dir < CubeC::FACE_COUNT ? direction : DirC{};
}

Component decodeTimer(const Properties& properties) {
    TimerC timer;
    properties.readTime(timer.time);
    return timer;
}

Component decodeHelper(const Properties& properties) {
    HelperC helper;
    properties.read("type", helper.type);
    properties.read("order", helper.order);
    return helper;
}

// Maps the class names in the files to their decoders; the match is exact. A new component class
// needs an entry here, a decoder and a place in the Component variant, or its records make the
// level fail.
constexpr std::pair<std::string_view, Component (*)(const Properties&)> COMPONENT_CLASSES[] = {
    {"c::TypeC", decodeType}, {"c::PosC", decodePosition},  {"c::CubeC", decodeCube},   {"c::MovingC", decodeMoving},
    {"c::LifeC", decodeLife}, {"c::DirC", decodeDirection}, {"c::TimerC", decodeTimer}, {"c::HelperC", decodeHelper},
};

Component decodeComponent(const Json& record) {
    const std::string& className = textMember(record, "type");
    for (const auto& [name, decode] : COMPONENT_CLASSES) {
        if (name == className) {
            return decode(Properties(record));
        }
    }
    throw BadLevel("unknown component class \"{}\"", className);
}

void addComponentRecord(LevelRecords& level, const Json& record) {
    // Read outside the try block, so that the handler can put the id before the cause. An id
    // written as 1.0 is a floating-point number to the library and is refused.
    const auto id = member(record, "id", &Json::is_number_integer).get<std::int64_t>();
    try {
        // When two records share an id, the later one wins.
        level.components.insert_or_assign(id, decodeComponent(record));
    } catch (const BadLevel& fault) {
        throw BadLevel("component {}: {}", id, fault.what());
    }
}

void addEntityRecord(LevelRecords& level, const Json& record) {
    EntityRecord& entity = level.entities.emplace_back(EntityRecord{textMember(record, "name")});
    for (const Json& id : member(record, "components", &Json::is_array)) {
        // Entries that are no whole numbers are skipped. If the entity needed that component,
        // requireComponentsOfKind reports it as absent.
        if (id.is_number_integer()) {
            entity.componentIds.push_back(id.get<std::int64_t>());
        }
    }
}

LevelRecords parseLevel(std::string_view text) {
    LevelRecords level;
    // The record is gone once the visitor returns, so both branches copy out what they need.
    // Records of other lists are ignored.
    const Json outline = parseRecords(text, [&level](const std::string& list, const Json& record) {
        if (list == "components") {
            addComponentRecord(level, record);
        } else if (list == "entities") {
            addEntityRecord(level, record);
        }
    });
    // The outline still has the keys, with their lists emptied, so this tests that both lists were
    // there and not that they held anything.
    for (const char* requiredList : {"components", "entities"}) {
        member(outline, requiredList, &Json::is_array);
    }
    return level;
}

template <typename Required>
Required& require(const Entity& entity, std::string_view className) {
    // The reference points to the entity's own component, so a change through it, such as the id
    // set in makeEntity, changes the entity.
    Required* component = entity.get<Required>();
    if (!component) {
        throw BadLevel("the entity \"{}\" has no {}", entity.name(), className);
    }
    return *component;
}

void requirePlayableSpeed(const Entity& entity, const PosC& start, const MovingC& end) {
    // The straight path in all three axes. From (0, 0, 0) to (3, 4, 0) in 2 seconds it is 5 cubes
    // long, so the speed is 2.5. The time cannot be zero, as decodeMoving has checked it.
    const double distance = std::hypot(end.x - start.x, end.y - start.y, end.z - start.z);
    if (const double speed = distance / end.time; speed > MAX_PLATFORM_SPEED) {
        throw BadLevel("the moving platform \"{}\" goes at {:.6g} cubes a second, but at most {} can be played",
                       entity.name(), speed, MAX_PLATFORM_SPEED);
    }
}

void requireComponentsOfKind(const Entity& entity, const TypeC& kind) {
    const auto& position = require<PosC>(entity, "PosC");
    if (kind.type == ObjectType::Wall || kind.type == ObjectType::Platform) {
        require<CubeC>(entity, "CubeC");
    }
    // The position was required for every entity and the cube for every wall and platform; the
    // cases add what single sub-types need. A new sub-type with a component of its own needs a
    // case here, or systems that rely on it may find none.
    switch (kind.subType) {
    case SubType::PlatformMoving:
        requirePlayableSpeed(entity, position, require<MovingC>(entity, "MovingC"));
        break;
    case SubType::PlatformLifeLimit:
        require<LifeC>(entity, "LifeC");
        break;
    case SubType::PlatformFrenzy:
        require<TimerC>(entity, "TimerC");
        break;
    case SubType::SpecialHouse:
        require<DirC>(entity, "DirC");
        break;
    default:
        break;
    }
}

EntityPtr makeEntity(const EntityRecord& record, const LevelRecords& level) {
    auto entity = std::make_shared<Entity>(record.name);
    for (const std::int64_t id : record.componentIds) {
        // An id that no component record has is passed over, and the checks below decide whether
        // the entity can do without it.
        if (const auto found = level.components.find(id); found != level.components.end()) {
            // The visitor is instantiated for each class in the variant, so the component is added
            // under its exact type, the one that get asks for later.
            std::visit([&]<typename Kind>(const Kind& component) { entity->add(std::make_shared<Kind>(component)); },
                       found->second);
        }
    }

    auto& kind = require<TypeC>(*entity, "TypeC");
    // Systems find an entity again by this id, so a file that disagrees with itself is not believed.
    kind.id = entity->name();
    requireComponentsOfKind(*entity, kind);
    return entity;
}

std::vector<EntityPtr> makeEntities(const LevelRecords& level) {
    std::vector<EntityPtr> entities;
    std::unordered_set<std::string_view> names;
    bool hasPlayer = false;
    for (const EntityRecord& record : level.entities) {
        const Entity& entity = *entities.emplace_back(makeEntity(record, level));
        // One repeated name fails the level, since the name also becomes the id in TypeC.
        if (!names.insert(entity.name()).second) {
            throw BadLevel("two entities are named \"{}\"", entity.name());
        }
        // The TypeC cannot be null, because makeEntity throws for an entity without one. Name and
        // type must match on the same entity: a wall with the player's name does not count.
        hasPlayer |= entity.name() == PLAYER_ENTITY_NAME && entity.get<TypeC>()->type == ObjectType::Player;
    }
    if (!hasPlayer) {
        throw BadLevel("there is no \"{}\"", PLAYER_ENTITY_NAME);
    }
    return entities;
}

/// A cause may quote the file at any length.
std::string_view shortened(std::string_view cause) {
    return cause.substr(0, MAX_CAUSE_LENGTH);
}

} // namespace

std::vector<EntityPtr> readLevelFile(const std::filesystem::path& file) {
    try {
        // Nothing is returned until every entity has passed, so a caller never gets part of a
        // level.
        return makeEntities(parseLevel(Packer::unpack(readFile(file))));
    } catch (const std::invalid_argument& fault) {
        throw FileError(file, fmt::format("not valid JSON: {}", shortened(fault.what())));
    } catch (const BadLevel& fault) {
        throw FileError(file, shortened(fault.what()));
    }
}

} // namespace zubble
