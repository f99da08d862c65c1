#pragma once
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace platform {

// An outline around the image or text of its object, in the effect colour. An image's outline
// reaches effectDistance canvas units beyond its edges; a text's follows its font size.
class Outline : public Component {
public:
    Color effectColor{0, 0, 0, 0.5f};
    float effectDistance = 3;

    static void describe(ComponentDescribe<Outline>& d);
};

} // namespace platform
