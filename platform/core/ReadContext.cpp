/*
 * Collects the ids and references met while a document is read, then joins them in resolve().
 * Callbacks wait in a list because a reference may name an object that is read later. A mark and
 * forgetSince() bracket objects that may be dropped, so that neither their ids nor their callbacks
 * reach resolve().
 */
#include "platform/core/ReadContext.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/ReusedMemory.h"

namespace platform {

ReadContext::ReadContext(std::string_view source)
    : source_(source, &reusedMemory()), field_(&reusedMemory()), ids_(&reusedMemory()), idOrder_(&reusedMemory()),
      deferred_(&reusedMemory()) {}

void ReadContext::setField(std::string_view type, std::string_view field) {
    field_.assign(type).append(".").append(field);
}

void ReadContext::error(std::string_view what) const {
    std::string line(source_);
    if (!field_.empty()) line.append(": field '").append(field_).append("'");
    line += ": ";
    line += what;
    Log::error(line);
}

void ReadContext::addId(std::string_view id, SceneObject* object) {
    // The first object keeps a repeated id. Only ids really inserted enter idOrder_, so
    // forgetSince() cannot erase one that an earlier object owns.
    if (ids_.emplace(id, object).second) idOrder_.emplace_back(id);
    else error("the id '" + std::string(id) + "' is used twice");
}

void ReadContext::forgetSince(Mark mark) {
    for (size_t i = mark.ids; i < idOrder_.size(); ++i) ids_.erase(idOrder_[i]);
    idOrder_.resize(std::min(mark.ids, idOrder_.size()));
    deferred_.resize(std::min(mark.deferred, deferred_.size()));
}

void ReadContext::deferReference(std::string_view id, std::function<void(SceneObject*)> assign) {
    // Copies of a reused text would take the default memory: each is made in reused memory.
    deferred_.push_back(
        {std::pmr::string(id, &reusedMemory()), std::pmr::string(field_, &reusedMemory()), std::move(assign)});
}

void ReadContext::resolve() {
    for (auto& d : deferred_) {
        auto it = ids_.find(d.id);
        if (it == ids_.end()) {
            // Brings back the field that was current when the reference was deferred, so that the
            // log names it.
            field_ = d.field;
            error("no object with the id '" + std::string(d.id) + "'");
            continue;
        }
        d.assign(it->second);
    }
    deferred_.clear();
    field_.clear();
}

} // namespace platform
