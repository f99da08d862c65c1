#pragma once
#include "platform/core/Document.h"
#include "platform/core/Engine.h"

// The battle's blast service: one registered instance makes blasts from its template, as its
// own children, where missiles ask for them. A second service in a scene with a live one
// removes its object; one whose object is gone counts as none.
class BoomImpactPool : public platform::Component {
public:
    static BoomImpactPool* instance() { return registered.get(); }

    platform::TemplateRef prefab;

    // A blast of the template's own damage and area at position: damageValue and radius are
    // not applied to it.
    void PlayBoomImpact(platform::Vec3 position, int damageValue, float radius);

    void onCreate() override;
    static void describe(platform::ComponentDescribe<BoomImpactPool>& d);

private:
    static inline platform::Ref<BoomImpactPool> registered;
};
