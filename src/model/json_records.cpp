/*
 * Builds JSON values from the parser's events, but hands out and drops the elements of a list
 * directly under the root as soon as they are complete. Scalars and new containers go in through
 * place, and _open tracks the containers still being filled. Finished values pass through
 * valueEnded, which tells a record by its depth. For {"a": [1, 2]} the visitor gets 1 and then 2
 * with the key a, and the root ends as {"a": []}.
 */
#include "model/json_records.h"

#include <stdexcept>
#include <vector>

namespace zubble {

namespace {

using Json = nlohmann::json;

// The library's own filtering parser would do, but it takes quadratic time over a long list that is kept.
class RecordParser final : public Json::json_sax_t {
public:
    explicit RecordParser(const RecordVisitor& visit) : _visit(visit) {}

    bool null() override { return scalar(nullptr); }
    bool boolean(bool value) override { return scalar(value); }
    bool number_integer(number_integer_t value) override { return scalar(value); }
    bool number_unsigned(number_unsigned_t value) override { return scalar(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return scalar(value); }
    bool string(string_t& value) override { return scalar(value); }
    bool binary(binary_t& value) override { return scalar(value); }

    bool start_object(std::size_t /*size*/) override { return open(Json::object()); }
    bool start_array(std::size_t /*size*/) override { return open(Json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override {
        _key = name;
        if (_open.size() == 1) {
            _list = name;
        }
        return true;
    }

    // The throw leaves sax_parse at the first fault, so its result needs no check.
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Json::exception& error) override {
        throw std::invalid_argument(error.what());
    }

    Json root;

private:
    Json& place(Json value) {
        if (_open.empty()) {
            return root = std::move(value);
        }
        Json& parent = *_open.back();
        return parent.is_array() ? parent.emplace_back(std::move(value)) : parent[_key] = std::move(value);
    }

    bool scalar(Json value) {
        place(std::move(value));
        return valueEnded();
    }

    bool open(Json container) {
        // The pointers stay valid because new values go only into the innermost container, whose
        // earlier children have all ended.
        _open.push_back(&place(std::move(container)));
        return true;
    }

    bool close() {
        _open.pop_back();
        return valueEnded();
    }

    bool valueEnded() {
        // At depth two the value that ended is an element of the open list. When the list itself
        // ends, the depth is one, so it stays in the root, empty.
        if (_open.size() == 2 && _open.back()->is_array()) {
            _visit(_list, _open.back()->back());
            _open.back()->clear();
        }
        return true;
    }

    const RecordVisitor& _visit;
    /// The containers that have begun and not yet ended, the outermost first.
    std::vector<Json*> _open;
    std::string _list;
    std::string _key;
};

} // namespace

Json parseRecords(std::string_view text, const RecordVisitor& visit) {
    RecordParser parser(visit);
    Json::sax_parse(text, &parser);
    return std::move(parser.root);
}

} // namespace zubble
