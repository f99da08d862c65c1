#pragma once
#include <memory>

namespace platform {

class SimulatedBody;

// A body made by its world (PhysicsWorld::makeBody); releasing it gives its memory back to the
// world for the next body.
struct RetireSimulatedBody {
    void operator()(SimulatedBody* body) const;
};
using SimulatedBodyPtr = std::unique_ptr<SimulatedBody, RetireSimulatedBody>;

} // namespace platform
