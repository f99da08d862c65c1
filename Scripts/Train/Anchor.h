#pragma once
#include <vector>

#include "platform/core/Engine.h"

// A waypoint of the train's track: its position is the point, its links the waypoints it
// connects to. The cars' travel order is their own anchor lists', never the links.
class Anchor : public platform::Component {
public:
    std::vector<platform::Ref<Anchor>> linkedAnchors;

    // A random linked anchor other than exclude; none when no other is linked.
    Anchor* GetRandomAnchor(const Anchor* exclude) const;

    static void describe(platform::ComponentDescribe<Anchor>& d);
};
