#pragma once
#include <functional>
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class SceneObject;

// State of reading one document: where it came from, the objects it names by id,
// and the references to resolve once all of its objects exist. It keeps its texts and lists in
// reused memory, so that reading a template once more allocates nothing.
class ReadContext {
public:
    explicit ReadContext(std::string_view source);
    std::string_view source() const { return source_; }

    void setField(std::string_view field) { field_ = field; }
    // A component's field, named "Type.field".
    void setField(std::string_view type, std::string_view field);
    // Logs a problem with the current field; the field keeps its default.
    void error(std::string_view what) const;

    void addId(std::string_view id, SceneObject* object);
    void deferReference(std::string_view id, std::function<void(SceneObject*)> assign);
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
        std::pmr::string id;
        std::pmr::string field;
        std::function<void(SceneObject*)> assign;
    };
    std::pmr::string source_;
    std::pmr::string field_;
    std::pmr::unordered_map<std::pmr::string, SceneObject*> ids_;
    std::pmr::vector<std::pmr::string> idOrder_; // the ids as they were added
    std::pmr::vector<Deferred> deferred_;
};

} // namespace platform
