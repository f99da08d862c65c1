#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"

// Shows the UI sprite named ImgID on an image, from one table of every sprite under "Img/UI"
// that all replacers share for the life of the process.
class UIImgReplacer : public platform::Component {
public:
    std::string ImgID;
    // Sprites by name, built by the first replacer made.
    static inline std::unique_ptr<std::map<std::string, platform::SpriteRef>> ImgDict;

    // Builds the shared table once and finds the image.
    void Init();

    void onCreate() override;
    static void describe(platform::ComponentDescribe<UIImgReplacer>& d);

private:
    platform::Ref<platform::Image> Image;
};
