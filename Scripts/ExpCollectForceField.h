#pragma once
#include <vector>

#include "Exp.h"

class PlayerController;

// The magnet around the character: a pickup entering its circle is caught, and flies to the
// character, only while the backpack has room for it beside the pickups already on their way.
class ExpCollectForceField : public platform::Component {
public:
    // Pickups caught and not yet collected, shared by every magnet.
    static int PendingCount();
    static bool IsReserved(const Exp& exp);
    static void Reserve(Exp& exp);
    static void Unreserve(const Exp& exp);
    // The backpack has room for one more beside the pickups already on their way.
    static bool HasRoom(UnitInfo& character);

    platform::Ref<PlayerController> player;

    void onStart() override;
    void onTriggerEnter(platform::Collider2D& other) override;

private:
    static std::vector<platform::Ref<Exp>>& pendingExp();
};
