#include "platform/EngineTypes.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/RectBox.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiSystem.h"

namespace platform {

void registerEngineTypes() {
    ComponentRegistry::add<AudioSource>("AudioSource");
    ComponentRegistry::add<Body2D>("Body2D");
    ComponentRegistry::add<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::add<CircleCollider2D>("CircleCollider2D");
    ComponentRegistry::add<Camera>("Camera");
    ComponentRegistry::add<MeshRenderer>("MeshRenderer");
    ComponentRegistry::add<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::add<NavAgent>("NavAgent");
    ComponentRegistry::add<NavMeshSurface>("NavMeshSurface");
    ComponentRegistry::add<SkeletonAnimation>("SkeletonAnimation");
    ComponentRegistry::add<Button>("Button");
    ComponentRegistry::add<Canvas>("Canvas");
    ComponentRegistry::add<Image>("Image");
    ComponentRegistry::add<Outline>("Outline");
    ComponentRegistry::add<PanelGroup>("PanelGroup");
    ComponentRegistry::add<RectBox>("RectBox");
    ComponentRegistry::add<TextLabel>("TextLabel");

    // The systems, in the order they take each phase of a frame (see Engine::runFrame): input
    // reads the frame's events before the UI turns them into pointer events; physics steps the
    // world; navigation, animation and tweens then move things for the frame, and the UI and the
    // world are collected for drawing last.
    EngineSystemRegistry::add<InputSystem>();
    EngineSystemRegistry::add<PhysicsWorld>();
    EngineSystemRegistry::add<NavigationSystem>();
    EngineSystemRegistry::add<AnimationSystem>();
    EngineSystemRegistry::add<TweenSystem>();
    EngineSystemRegistry::add<UiSystem>();
    EngineSystemRegistry::add<RenderSystem>();
}

} // namespace platform
