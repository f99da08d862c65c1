#include "platform/core/Document.h"

#include "platform/core/Engine.h"
#include "platform/core/Resources.h"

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

std::shared_ptr<const Document> AssetLoader<Document>::load(std::string_view path) {
    auto text = Resources::text(path);
    if (!text) return nullptr;
    return Document::parse(std::string(path), *text);
}

namespace {
template <class T>
void readIf(const JsonValue& spec, const char* key, T& out, ReadContext& ctx) {
    auto it = spec.find(key);
    if (it == spec.end()) return;
    ctx.setField(key);
    FieldCodec<T>::read(*it, out, ctx);
    ctx.setField("");
}

void readScale(const JsonValue& spec, Vec3& out, ReadContext& ctx) {
    auto it = spec.find("scale");
    if (it == spec.end()) return;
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

void Engine::readComponents(SceneObject& object, const JsonValue& list, ReadContext& ctx) {
    if (!list.is_array()) {
        ctx.error("\"components\" must be a list");
        return;
    }
    for (const auto& spec : list) {
        if (!spec.is_object() || !spec.contains("type") || !spec["type"].is_string()) {
            ctx.error("a component needs a \"type\"");
            continue;
        }
        std::string typeName = spec["type"].get<std::string>();
        const ComponentType* type = ComponentRegistry::find(typeName);
        if (!type || !type->create) {
            ctx.error("unknown component type '" + typeName + "' on '" + object.name() + "'");
            continue;
        }
        std::unique_ptr<Component> c = type->create();
        if (auto en = spec.find("enabled"); en != spec.end() && en->is_boolean()) c->enabled_ = en->get<bool>();
        if (auto fields = spec.find("fields"); fields != spec.end() && fields->is_object()) {
            for (auto it = fields->begin(); it != fields->end(); ++it) {
                const auto* field = type->field(it.key());
                ctx.setField(typeName + "." + it.key());
                if (!field) ctx.error("no such field");
                else field->read(*c, it.value(), ctx);
            }
            ctx.setField("");
        }
        object.attach(std::move(c), *type);
    }
}

std::unique_ptr<SceneObject> Engine::buildObject(const JsonValue& spec, ReadContext& ctx) {
    if (!spec.is_object()) {
        ctx.error("an object must be a JSON object");
        return nullptr;
    }
    std::unique_ptr<SceneObject> obj;
    if (auto t = spec.find("template"); t != spec.end()) {
        if (!t->is_string()) {
            ctx.error("\"template\" must be a resource path");
            return nullptr;
        }
        auto templ = Assets::load<Document>(t->get<std::string>());
        if (!templ || templ->root["objects"].empty()) {
            ctx.error("no template '" + t->get<std::string>() + "'");
            return nullptr;
        }
        ReadContext inner(templ->path);
        obj = buildObject(templ->root["objects"][0], inner);
        inner.resolve();
        if (!obj) return nullptr;
    } else {
        obj.reset(new SceneObject());
    }
    readIf(spec, "name", obj->name_, ctx);
    readIf(spec, "tag", obj->tag_, ctx);
    readIf(spec, "layer", obj->layer_, ctx);
    readIf(spec, "active", obj->activeSelf_, ctx);
    readIf(spec, "position", obj->localPosition_, ctx);
    readIf(spec, "rotation", obj->localRotation_, ctx);
    readScale(spec, obj->localScale_, ctx);
    if (auto id = spec.find("id"); id != spec.end() && id->is_string()) ctx.addId(id->get<std::string>(), obj.get());
    if (auto comps = spec.find("components"); comps != spec.end()) readComponents(*obj, *comps, ctx);
    if (auto children = spec.find("children"); children != spec.end()) {
        if (!children->is_array()) {
            ctx.error("\"children\" must be a list");
        } else {
            for (const auto& childSpec : *children) {
                std::unique_ptr<SceneObject> child = buildObject(childSpec, ctx);
                if (!child) continue;
                child->parent_ = obj.get();
                append(obj->children_, std::move(child));
            }
        }
    }
    return obj;
}

SceneObject& Engine::place(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene& scene) {
    SceneObject& ref = *object;
    object->parent_ = parent;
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
    std::unique_ptr<SceneObject> built = buildObject(objects[0], ctx);
    if (!built) return nullptr;
    ctx.resolve();
    SceneObject& obj = place(std::move(built), parent, *active_);
    bool parentActive = parent ? parent->activeInHierarchy_ : true;
    if (obj.activeSelf_ && parentActive) objectActivationChanged(obj, true);
    return &obj;
}

void Engine::populateScene(Scene& scene, const Document& doc) {
    ReadContext ctx(doc.path);
    std::vector<std::unique_ptr<SceneObject>> built;
    for (const auto& spec : doc.root["objects"])
        if (auto o = buildObject(spec, ctx)) built.push_back(std::move(o));
    ctx.resolve();
    std::vector<SceneObject*> roots;
    for (auto& o : built) roots.push_back(&place(std::move(o), nullptr, scene));
    for (SceneObject* o : roots)
        if (o->activeSelf_) objectActivationChanged(*o, true);
}

} // namespace platform
