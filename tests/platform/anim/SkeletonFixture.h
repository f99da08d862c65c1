#pragma once
#include <string>
#include <vector>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"
#include "support/TempResources.h"

// A skeleton with sprites of its own, on frames of 0.125 s so that times add up exactly:
//   "walk": four frames of 0.125 s (a run of 0.5 s)
//   "hit":  two frames over 0.5 s, with the events "swing" at 0, "strike" at 0.25, "done" at 0.5
//   "pose": no frames, 0.25 s
class SkeletonTest : public EngineTest {
protected:
    TempResources res;
    platform::SkeletonAnimation* skeleton = nullptr;

    SkeletonTest() {
        backend.setFrameSeconds(0.125);
        for (const char* folder : {"Img/T/", "Img/U/"})
            for (const char* frame : {"walk_0", "walk_1", "walk_2", "walk_3", "hit_0", "hit_1"})
                res.sprite(std::string(folder) + frame);
        skeleton = &makeSkeleton("skeleton");
    }

    platform::SkeletonAnimation& makeSkeleton(const std::string& name) {
        auto& o = make(name);
        auto* s = o.addComponent<platform::SkeletonAnimation>();
        o.addComponent<platform::MeshRenderer>();
        s->addAnimation({"walk", {"Img/T/walk_0", "Img/T/walk_1", "Img/T/walk_2", "Img/T/walk_3"}, 0.125f, 0, {}});
        s->addAnimation({"hit",
                         {"Img/T/hit_0", "Img/T/hit_1"},
                         0,
                         0.5f,
                         {{0.5f, "done"}, {0, "swing"}, {0.25f, "strike"}}}); // listed out of order
        s->addAnimation({"pose", {}, 0, 0.25f, {}});
        return *s;
    }

    // Resource path of the sprite a track shows, "" for none.
    std::string shown(int track = 0, const platform::SkeletonAnimation* s = nullptr) const {
        const auto& sprites = (s ? s : skeleton)->shownSprites();
        if (track >= static_cast<int>(sprites.size()) || !sprites[track]) return "";
        return sprites[track]->path;
    }
    // Resource paths of this frame's world drawings.
    std::vector<std::string> drawnSprites() const {
        std::vector<std::string> paths;
        for (const auto& d : backend.lastDraws().world) paths.push_back(d.sprite ? d.sprite->path : "");
        return paths;
    }
};
