#include "UI/UIImgReplacer.h"

#include "platform/core/Resources.h"

using namespace platform;

namespace {
constexpr const char* kSpriteFolder = "Img/UI";
} // namespace

void UIImgReplacer::describe(ComponentDescribe<UIImgReplacer>& d) {
    d.field("ImgID", &UIImgReplacer::ImgID).field("Image", &UIImgReplacer::Image);
}

void UIImgReplacer::Init() {
    if (!ImgDict) {
        ImgDict = std::make_unique<std::map<std::string, SpriteRef>>();
        // In path order: a later sprite of the same name (in a subfolder) replaces an earlier one.
        for (const auto& path : Resources::listTree(kSpriteFolder, {".png"}))
            if (SpriteRef sprite = Assets::load<Sprite>(path)) (*ImgDict)[path.substr(path.rfind('/') + 1)] = sprite;
    }
    if (!Image) Image = getComponent<platform::Image>();
    // The replacer needs an image on its object; it comes with the replacer.
    if (!Image) Image = object().addComponent<platform::Image>();
}

void UIImgReplacer::onCreate() {
    Init();
    if (ImgID.empty()) {
        Log::error("ImgID is null or empty on " + object().name());
        return;
    }
    auto found = ImgDict->find(ImgID);
    if (found == ImgDict->end()) {
        Log::error("ImgID " + ImgID + " not found in ImgDict");
        return;
    }
    Image->sprite = found->second;
}
