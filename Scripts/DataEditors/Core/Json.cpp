/*
 * Turns table text into trees and back, and builds read errors whose path grows outward as each
 * enclosing level rethrows them through Within.
 */
#include "DataEditors/Core/Json.h"

// The base is initialised first, so the message is composed before either string is moved from.
JsonReadError::JsonReadError(std::string path_, std::string problem_)
    : DataError(path_.empty() ? problem_ : path_ + ": " + problem_), path(std::move(path_)),
      problem(std::move(problem_)) {}

JsonReadError JsonReadError::Within(std::string_view step) const {
    std::string outer(step);
    // An index joins without a dot: "Units" around "[2].ID" gives "Units[2].ID".
    if (!path.empty()) outer += (path.front() == '[' ? "" : ".") + path;
    return JsonReadError(std::move(outer), problem);
}

JsonTree Json::Parse(std::string_view json) {
    try {
        return JsonTree::parse(json);
    } catch (const JsonTree::exception& e) {
        // Not only syntax errors: a number beyond double range is an out_of_range error.
        throw JsonReadError("", std::string("not JSON: ") + e.what());
    }
}

std::string Json::Dump(const JsonTree& tree) { return tree.dump(2, ' ', false, JsonTree::error_handler_t::replace); }

void Json::Require(bool ok, const char* expected, const JsonTree& token) {
    if (!ok) throw JsonReadError("", std::string("expected ") + expected + ", got " + token.type_name());
}
