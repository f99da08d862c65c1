#include "platform/core/ReadContext.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

void ReadContext::error(std::string_view what) const {
    std::string line = source_;
    if (!field_.empty()) line += ": field '" + field_ + "'";
    line += ": ";
    line += what;
    Log::error(line);
}

void ReadContext::addId(const std::string& id, SceneObject* object) {
    if (ids_.emplace(id, object).second) idOrder_.push_back(id);
    else error("the id '" + id + "' is used twice");
}

void ReadContext::forgetSince(Mark mark) {
    for (size_t i = mark.ids; i < idOrder_.size(); ++i) ids_.erase(idOrder_[i]);
    idOrder_.resize(std::min(mark.ids, idOrder_.size()));
    deferred_.resize(std::min(mark.deferred, deferred_.size()));
}

void ReadContext::deferReference(std::string id, std::function<void(SceneObject*)> assign) {
    deferred_.push_back({std::move(id), field_, std::move(assign)});
}

void ReadContext::resolve() {
    for (auto& d : deferred_) {
        auto it = ids_.find(d.id);
        if (it == ids_.end()) {
            field_ = d.field;
            error("no object with the id '" + d.id + "'");
            continue;
        }
        d.assign(it->second);
    }
    deferred_.clear();
    field_.clear();
}

} // namespace platform
