/*
 * Catches pickups that enter the magnet's trigger and keeps one shared list of those on their way.
 * A caught pickup gets the magnet as its flight target and a place in the list, which it gives up
 * when collected or disabled.
 */
#include "ExpCollectForceField.h"

#include <algorithm>

#include "GameManager.h"
#include "Player/PlayerController.h"

using namespace platform;

std::vector<Ref<Exp>>& ExpCollectForceField::pendingExp() {
    static std::vector<Ref<Exp>> set;
    return set;
}

int ExpCollectForceField::PendingCount() {
    auto& set = pendingExp();
    // References to destroyed pickups are dropped before counting, or they would go on taking up
    // room.
    set.erase(std::remove_if(set.begin(), set.end(), [](const Ref<Exp>& e) { return !e; }), set.end());
    return static_cast<int>(set.size());
}

bool ExpCollectForceField::IsReserved(const Exp& exp) {
    auto& set = pendingExp();
    return std::any_of(set.begin(), set.end(), [&](const Ref<Exp>& e) { return e.id() == exp.handleId(); });
}

void ExpCollectForceField::Reserve(Exp& exp) {
    // A pickup caught twice is listed once and so takes one place.
    if (!IsReserved(exp)) pendingExp().emplace_back(&exp);
}

void ExpCollectForceField::Unreserve(const Exp& exp) {
    auto& set = pendingExp();
    set.erase(std::remove_if(set.begin(), set.end(), [&](const Ref<Exp>& e) { return e.id() == exp.handleId(); }),
              set.end());
}

bool ExpCollectForceField::HasRoom(UnitInfo& character) {
    // With capacity 10, 7 items held and 2 on their way, 10 > 9 leaves room; a third on its way
    // makes it 10 > 10 and refuses the next.
    return character.Value(PropertyType::BackpackMaxCapacity) >
           character.GetResource(ResourceType::BackpackItemCount) + static_cast<float>(PendingCount());
}

void ExpCollectForceField::onStart() {
    GameManager* game = GameManager::Singleton();
    SceneObject* p = game ? game->Player.get() : nullptr;
    player = p ? p->getComponent<PlayerController>() : nullptr;
}

void ExpCollectForceField::onTriggerEnter(Collider2D& other) {
    Exp* exp = other.object().getComponent<Exp>();
    if (!exp || !player) return;
    UnitInfo* unit = player->GetUnitInfo();
    if (!unit) return;
    // Checked before Reserve, or the pickup would count against its own place.
    if (!HasRoom(*unit)) return;
    exp->targetTransform = &object();
    Reserve(*exp);
    // Tied to the pickup, not to this magnet: it may run in a later life of the pickup, after
    // the magnet has gone.
    exp->OnReachCallback = {*exp, [exp] { Unreserve(*exp); }};
}
