/*
 * Builds scene objects from JSON documents, either one tree from a template or the roots of a
 * scene. A tree is first built detached, without running hooks, while ids and references gather in
 * a ReadContext. Then the references are resolved, required fields are checked, the tree is placed
 * in a scene, and only then is it activated. That order matters: the check needs resolved
 * references, and hooks must find finished objects. An ObjectBuild follows one tree through the
 * recursion and marks it broken when it nests too deep or contains itself.
 */
#include "platform/core/Document.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/ReusedMemory.h"

namespace platform {

std::shared_ptr<const Document> Document::parse(std::string path, std::string_view text) {
    auto doc = std::make_shared<Document>();
    doc->path = std::move(path);
    try {
        doc->root = JsonValue::parse(text);
    } catch (const std::exception& e) {
        Log::error("The document '" + doc->path + "' is not valid JSON: " + e.what());
        return nullptr;
    }
    if (!doc->root.is_object() || !doc->root.contains("objects") || !doc->root["objects"].is_array()) {
        Log::error("The document '" + doc->path + "' has no \"objects\" list");
        return nullptr;
    }
    return doc;
}

// A missing resource yields nullptr without a log line here, so the caller reports it; a malformed
// one is logged by parse.
std::shared_ptr<const Document> AssetLoader<Document>::load(std::string_view path) {
    auto text = Resources::text(path);
    if (!text) return nullptr;
    return Document::parse(std::string(path), *text);
}

namespace {
// Deeper than any document needs; a deeper one is broken, or made to break the loader.
constexpr int kMaxObjectDepth = 64;

// An absent key leaves the value as it was. An object made from a template relies on this to keep
// what it does not override.
template <class T>
void readIf(const JsonValue& objectJson, const char* key, T& out, ReadContext& ctx) {
    auto it = objectJson.find(key);
    if (it == objectJson.end()) return;
    ctx.setField(key);
    FieldCodec<T>::read(*it, out, ctx);
    ctx.setField("");
}

void readScale(const JsonValue& objectJson, Vec3& out, ReadContext& ctx) {
    auto it = objectJson.find("scale");
    if (it == objectJson.end()) return;
    // A single number scales evenly: 2 gives (2, 2, 2).
    if (it->is_number()) {
        float s = it->get<float>();
        out = {s, s, s};
        return;
    }
    ctx.setField("scale");
    readVec3(*it, out, ctx);
    ctx.setField("");
}
} // namespace

// One object tree being built: the documents it is inside, the outermost first (a template's
// objects are built inside the document that names it), and how deep the current object is,
// a template's root one level below the object that names it. A template inside itself, or
// nesting past kMaxObjectDepth, breaks the whole tree with one error line instead of
// recursing until the stack runs out. Its lists are in reused memory, as the objects are.
struct Engine::ObjectBuild {
    explicit ObjectBuild(std::string_view document) : documents({document}, &reusedMemory()) {}

    std::pmr::vector<std::string_view> documents; // each path outlives the building of its objects
    int depth = 0;
    bool broken = false;
    // Components with required fields, and the documents that describe them, to be checked
    // once every reference of the tree has been resolved.
    struct Requiring {
        // Stays valid when the component's owner is moved, for the component itself does not move.
        Component* component;
        std::pmr::string document;
    };
    std::pmr::vector<Requiring> requiring{&reusedMemory()};

    // The chain shows how the build got here: if a names b and b names a, it reads "a -> b -> a".
    void fail(const ReadContext& ctx, const std::string& what) {
        std::string chain;
        for (std::string_view d : documents) chain.append(chain.empty() ? "" : " -> ").append(d);
        ctx.error(what + ": " + chain);
        broken = true;
    }
};

// A faulty entry is reported and skipped, and the rest of the list is still read. Components are
// added to those the object already has from its template.
void Engine::readComponents(SceneObject& object, const JsonValue& list, ReadContext& ctx, ObjectBuild& build) {
    if (!list.is_array()) {
        ctx.error("\"components\" must be a list");
        return;
    }
    for (const auto& componentJson : list) {
        if (!componentJson.is_object() || !componentJson.contains("type") || !componentJson["type"].is_string()) {
            ctx.error("a component needs a \"type\"");
            continue;
        }
        const std::string& typeName = componentJson["type"].get_ref<const std::string&>();
        const ComponentType* type = ComponentRegistry::find(typeName);
        if (!type || !type->create) {
            ctx.error("unknown component type '" + typeName + "' on '" + object.name() + "'");
            continue;
        }
        std::unique_ptr<Component> c = type->create();
        if (auto en = componentJson.find("enabled"); en != componentJson.end() && en->is_boolean())
            c->enabled_ = en->get<bool>();
        if (auto fields = componentJson.find("fields"); fields != componentJson.end() && fields->is_object()) {
            for (auto it = fields->begin(); it != fields->end(); ++it) {
                const auto* field = type->field(it.key());
                ctx.setField(typeName, it.key());
                if (!field) ctx.error("no such field");
                else field->read(*c, it.value(), ctx);
            }
            ctx.setField("");
        }
        // Noted before the component is moved into the object. The document's name is copied
        // because a template's context is gone by the time of the check.
        if (type->hasRequiredFields())
            build.requiring.push_back({c.get(), std::pmr::string(ctx.source(), &reusedMemory())});
        object.attach(std::move(c), *type);
    }
}

// Must run after the references are resolved and before the tree is activated: a component
// switched off here is then already off when activation reaches it. Each unset field gets its own
// line.
void Engine::checkRequiredFields(const ObjectBuild& build) {
    for (const auto& [c, document] : build.requiring) {
        for (const auto& field : c->type().fields) {
            if (!field.isSet || field.isSet(*c)) continue;
            Log::error(std::string(document) + ": object '" + c->object().name() + "': field '" + c->typeName() + "." +
                       field.name + "' is required and not set; the component stays off");
            c->enabled_ = false;
        }
    }
}

std::unique_ptr<SceneObject> Engine::buildTemplate(std::string_view path, ReadContext& ctx, ObjectBuild& build) {
    bool inside = std::find(build.documents.begin(), build.documents.end(), path) != build.documents.end();
    // Added after the search, which would otherwise find the path itself, but before the failure,
    // so that the chain ends with the repeated name.
    build.documents.push_back(path);
    if (inside) {
        build.fail(ctx, "the template '" + std::string(path) + "' is built inside itself");
        return nullptr;
    }
    std::unique_ptr<SceneObject> obj;
    if (auto templ = Assets::load<Document>(path); templ && !templ->root["objects"].empty()) {
        // The template's ids and references go into a context of its own, resolved as soon as its
        // tree is built, apart from those of the document that names it. Only the first object of
        // the template is used.
        ReadContext inner(templ->path);
        obj = buildObject(templ->root["objects"][0], inner, build);
        if (obj) inner.resolve();
    } else {
        ctx.error("no template '" + std::string(path) + "'");
    }
    // Popped so that siblings may use the same template again; only nesting inside itself is
    // refused.
    build.documents.pop_back();
    return obj;
}

std::unique_ptr<SceneObject> Engine::buildObject(const JsonValue& objectJson, ReadContext& ctx, ObjectBuild& build) {
    // The outermost object is built at depth 0, so 64 levels pass and the 65th breaks the tree.
    if (build.depth >= kMaxObjectDepth) {
        build.fail(ctx, "objects are nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        return nullptr;
    }
    ++build.depth;
    std::unique_ptr<SceneObject> obj = buildObjectHere(objectJson, ctx, build);
    --build.depth;
    if (build.broken) return nullptr;
    return obj;
}

// Starts from the template's tree or a blank object, then lays the object's own keys over it. With
// a template named "Coin", an object that gives only a position is still called "Coin", while its
// components and children join the template's. Members are written directly, as nothing is active
// yet.
std::unique_ptr<SceneObject> Engine::buildObjectHere(const JsonValue& objectJson, ReadContext& ctx,
                                                     ObjectBuild& build) {
    if (!objectJson.is_object()) {
        ctx.error("an object must be a JSON object");
        return nullptr;
    }
    std::unique_ptr<SceneObject> obj;
    if (auto t = objectJson.find("template"); t != objectJson.end()) {
        if (!t->is_string()) {
            ctx.error("\"template\" must be a resource path");
            return nullptr;
        }
        obj = buildTemplate(t->get_ref<const std::string&>(), ctx, build);
        if (!obj) return nullptr;
    } else {
        obj.reset(new SceneObject());
    }
    readIf(objectJson, "name", obj->name_, ctx);
    readIf(objectJson, "tag", obj->tag_, ctx);
    readIf(objectJson, "layer", obj->layer_, ctx);
    readIf(objectJson, "active", obj->activeSelf_, ctx);
    readIf(objectJson, "position", obj->localPosition_, ctx);
    readIf(objectJson, "rotation", obj->localRotation_, ctx);
    readScale(objectJson, obj->localScale_, ctx);
    // The id goes to the naming document's context, even when the object came from a template.
    if (auto id = objectJson.find("id"); id != objectJson.end() && id->is_string())
        ctx.addId(id->get_ref<const std::string&>(), obj.get());
    if (auto comps = objectJson.find("components"); comps != objectJson.end()) readComponents(*obj, *comps, ctx, build);
    if (auto children = objectJson.find("children"); children != objectJson.end()) {
        if (!children->is_array()) {
            ctx.error("\"children\" must be a list");
        } else {
            for (const auto& childJson : *children) {
                std::unique_ptr<SceneObject> child = buildObject(childJson, ctx, build);
                if (build.broken) return nullptr;
                // A child that merely failed is left out and its siblings are still built; a
                // broken tree is given up as a whole just above.
                if (!child) continue;
                child->parent_ = obj.get();
                append(obj->children_, std::move(child));
            }
        }
    }
    return obj;
}

// Hands the tree to its parent or, without one, to the scene's roots. A parent's scene wins over
// the one passed in, and the whole tree gets it, since objects are built without a scene. No
// activation happens here.
SceneObject& Engine::place(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene& scene) {
    SceneObject& ref = *object;
    object->parent_ = parent;
    // A lambda cannot name itself, so it is passed along to recurse into the children.
    auto assignScene = [](auto& self, SceneObject& o, Scene* s) -> void {
        o.scene_ = s;
        for (const auto& c : o.children_) self(self, *c, s);
    };
    assignScene(assignScene, ref, parent ? parent->scene_ : &scene);
    append(parent ? parent->children_ : scene.roots, std::move(object));
    return ref;
}

SceneObject* Engine::instantiate(const Document& templ, SceneObject* parent) {
    const auto& objects = templ.root["objects"];
    if (objects.empty()) {
        Log::error("The template '" + templ.path + "' holds no object");
        return nullptr;
    }
    ReadContext ctx(templ.path);
    ObjectBuild build(templ.path);
    std::unique_ptr<SceneObject> built = buildObject(objects[0], ctx, build);
    if (!built) return nullptr;
    ctx.resolve();
    checkRequiredFields(build);
    SceneObject& obj = place(std::move(built), parent, *active_);
    // Without a parent only the object's own flag decides. An inactive object is still placed and
    // returned, but not activated.
    bool parentActive = parent ? parent->activeInHierarchy_ : true;
    if (obj.activeSelf_ && parentActive) objectActivationChanged(obj, true);
    return &obj;
}

void Engine::populateScene(Scene& scene, const Document& doc) {
    ReadContext ctx(doc.path);
    std::vector<std::unique_ptr<SceneObject>> built;
    // Only gathers the required fields of the trees that were built, for one check after the
    // references are resolved.
    ObjectBuild all(doc.path);
    for (const auto& objectJson : doc.root["objects"]) {
        // Each root gets a build of its own, so a broken one does not take the others along. The
        // context is shared, so that references can reach from one root to another.
        ObjectBuild build(doc.path);
        ReadContext::Mark before = ctx.mark();
        if (auto o = buildObject(objectJson, ctx, build)) {
            built.push_back(std::move(o));
            all.requiring.insert(all.requiring.end(), build.requiring.begin(), build.requiring.end());
        } else if (build.broken) {
            // Ids and references noted since the mark would point into the freed tree when the
            // context is resolved.
            ctx.forgetSince(before); // its objects are gone
        }
    }
    ctx.resolve();
    checkRequiredFields(all);
    std::vector<SceneObject*> roots;
    // The roots are all placed before the first is activated, so a hook of the first root already
    // finds the last one in the scene.
    for (auto& o : built) roots.push_back(&place(std::move(o), nullptr, scene));
    for (SceneObject* o : roots)
        if (o->activeSelf_) objectActivationChanged(*o, true);
}

} // namespace platform
