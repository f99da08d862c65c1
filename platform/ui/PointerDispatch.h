#pragma once
#include <unordered_map>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/core/Handle.h"

namespace platform {

class Canvas;
class Component;
class Engine;
class PointerHandler;

// Hands the frame's pointer events to the UI's pointer handlers. A press goes to the first
// enabled handler on the element under the pointer or its ancestors, unless a panel group there
// is not interactable. Each pointer keeps its handler until it lifts: the handler gets the
// pointer's drags while it stays enabled, its release for as long as it exists, and a click
// when the pointer lifts over it again. Several pointers are followed at once.
class PointerDispatch {
public:
    void dispatch(Engine& engine, const std::vector<InputEvent>& events, const std::vector<Canvas*>& canvases);

private:
    struct Press {
        Ref<Component> handler;
        Vec2 last;
    };
    void down(Engine& engine, const InputEvent& e, const std::vector<Canvas*>& canvases);
    void drag(Engine& engine, const InputEvent& e);
    void up(Engine& engine, const InputEvent& e, const std::vector<Canvas*>& canvases);

    std::unordered_map<int, Press> pressed_; // by pointer id
};

} // namespace platform
