#pragma once
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace platform {

// An outline around the image or text of its object, in the effect colour.
class Outline : public Component {
public:
    Color effectColor{0, 0, 0, 0.5f};

    static void describe(ComponentDescribe<Outline>& d);
};

} // namespace platform
