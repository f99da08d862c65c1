#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class SceneObject;

// State of reading one document: where it came from, the objects it names by id,
// and the references to resolve once all of its objects exist.
class ReadContext {
public:
    explicit ReadContext(std::string source) : source_(std::move(source)) {}
    const std::string& source() const { return source_; }

    void setField(std::string_view field) { field_ = field; }
    // Logs a problem with the current field; the field keeps its default.
    void error(std::string_view what) const;

    void addId(const std::string& id, SceneObject* object);
    void deferReference(std::string id, std::function<void(SceneObject*)> assign);
    // How far reading has come, so that the ids and references of objects that were read and
    // then dropped can be forgotten before the rest of the document resolves.
    struct Mark {
        size_t ids;
        size_t deferred;
    };
    Mark mark() const { return {idOrder_.size(), deferred_.size()}; }
    void forgetSince(Mark mark);
    // Runs the deferred references; an id the document does not hold is logged.
    void resolve();

private:
    struct Deferred {
        std::string id;
        std::string field;
        std::function<void(SceneObject*)> assign;
    };
    std::string source_;
    std::string field_;
    std::unordered_map<std::string, SceneObject*> ids_;
    std::vector<std::string> idOrder_; // the ids as they were added
    std::vector<Deferred> deferred_;
};

} // namespace platform
