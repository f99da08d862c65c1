#include "Train/ShardManager.h"

#include <algorithm>
#include <optional>

#include "GameManager.h"
#include "SoundManager.h"
#include "Utilities/PoolManager.h"
#include "platform/physics/Body2D.h"

using namespace platform;

namespace {
constexpr const char* kShardPool = "Shard";
constexpr int kDeliveredEffect = 3;
// A shard this close to the train has arrived.
constexpr float kArriveDistance = 0.3f;

// How near to the origin a straight way from `from` to `to` passes.
float closestApproach(Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    const float length2 = way.sqrLength();
    const float t = length2 > 0 ? std::clamp(-dot(from, way) / length2, 0.0f, 1.0f) : 0.0f;
    return (from + way * t).length();
}

UnitInfo* unitOf(const Ref<SceneObject>& object) {
    SceneObject* o = object.get();
    return o ? o->getComponent<UnitInfo>() : nullptr;
}
} // namespace

void ShardManager::describe(ComponentDescribe<ShardManager>& d) {
    d.field("playerTransform", &ShardManager::playerTransform)
        .field("trainTransform", &ShardManager::trainTransform)
        .field("shardMoveSpeed", &ShardManager::shardMoveSpeed)
        .field("timeBetweenShard", &ShardManager::timeBetweenShard);
}

void ShardManager::onStart() {
    GameManager* game = GameManager::Singleton();
    playerUnitInfo = game ? unitOf(game->Player) : nullptr;
    TrainUnitInfo = game ? unitOf(game->Train) : nullptr;
}

void ShardManager::onFrame() { LaunchTick(); }

void ShardManager::LaunchTick() {
    timer += Time::deltaTime();
    if (!transferShard || timer < timeBetweenShard) return;
    timer = 0;
    if (playerUnitInfo->GetResource(ResourceType::BackpackItemCount) > 0) startRoutine(MoveShardsToTrain());
    else transferShard = false;
}

Routine ShardManager::MoveShardsToTrain() {
    SceneObject& taken = PoolManager::Required().GetObject(kShardPool);
    taken.setPosition(playerTransform->position());
    taken.setRotation(Quat::identity());
    Ref<SceneObject> shard(&taken);
    Ref<Body2D> body = taken.getComponent<Body2D>();
    const std::uint64_t flight = ++flights;
    if (std::uint64_t* holder = HolderOf(shard)) *holder = flight;
    else holders.emplace_back(shard, flight);
    UnitInfo& player = *playerUnitInfo;
    player.SetResource(ResourceType::BackpackItemCount, player.GetResource(ResourceType::BackpackItemCount) - 1);
    if (!body)
        Log::error("ShardManager: the \"Shard\" template has no 2D body to fly with; the shard is delivered at once");

    // Where the train stood from the shard at the last look: a frame may carry the shard past
    // the train by more than the arrival distance (slow frames, a fast train), and one whose way
    // through the frame passed that near has arrived.
    std::optional<Vec3> lastToward;
    for (;;) {
        // Destroyed, or released (and perhaps taken by a later flight) under the flight: the
        // item left the backpack at launch, so the train still gets it, once, from this flight.
        if (!Holds(shard, flight)) {
            Forget(flight);
            Deliver();
            co_return;
        }
        Body2D* flying = body.get();
        Vec3 toward = trainTransform->position() - shard->position();
        float nearest = lastToward ? closestApproach(*lastToward, toward) : toward.length();
        if (!flying || nearest <= kArriveDistance) break;
        lastToward = toward;
        float speed = shardMoveSpeed + (*TrainUnitInfo)[PropertyType::MoveSpeed].Value();
        flying->setVelocity(toward.xy().normalised() * speed);
        co_await nextFrame();
    }
    Forget(flight);
    PoolManager::Required().Release(kShardPool, shard.get());
    Deliver();
}

std::uint64_t* ShardManager::HolderOf(const Ref<SceneObject>& shard) {
    auto held = std::find_if(holders.begin(), holders.end(), [&](const auto& h) { return h.first == shard; });
    return held != holders.end() ? &held->second : nullptr;
}

bool ShardManager::Holds(const Ref<SceneObject>& shard, std::uint64_t flight) {
    SceneObject* s = shard.get();
    const std::uint64_t* holder = HolderOf(shard);
    return s && s->activeSelf() && holder && *holder == flight;
}

void ShardManager::Forget(std::uint64_t flight) {
    std::erase_if(holders, [flight](const auto& h) { return h.second == flight; });
}

void ShardManager::Deliver() {
    SoundManager::Play(kDeliveredEffect);
    UnitInfo& train = *TrainUnitInfo;
    train.SetResource(ResourceType::Exp, train.GetResource(ResourceType::Exp) + 1);
    train.TryLevelUp();
}
