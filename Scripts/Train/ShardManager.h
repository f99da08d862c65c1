#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "Unit/UnitInfo.h"
#include "Utilities/SingletonBehaviour.h"
#include "platform/core/Routine.h"

// The battle's shard courier. Once a transfer starts, it launches one pooled "Shard" from the
// character every timeBetweenShard seconds, each taking one backpack item, until a launch tick
// finds the backpack empty; each shard flies to the train and adds one experience there.
class ShardManager : public SingletonBehaviour<ShardManager> {
public:
    void StartTransfer() { transferShard = true; }
    bool BTransfer() const { return transferShard; }
    // One shard's flight, from the character to the train.
    platform::Routine MoveShardsToTrain();

    void onStart() override;
    void onFrame() override;
    static void describe(platform::ComponentDescribe<ShardManager>& d);

private:
    // The launch tick: its timer runs whether or not a transfer runs.
    void LaunchTick();
    // An arrival: effect 3, one experience for the train and its level-up attempt.
    void Deliver();
    // The flight still holds its shard: the object lives, is in use and was not handed to a
    // later flight since.
    bool Holds(const platform::Ref<platform::SceneObject>& shard, std::uint64_t flight);
    // The flight that last took the shard, when one in flight did.
    std::uint64_t* HolderOf(const platform::Ref<platform::SceneObject>& shard);
    void Forget(std::uint64_t flight);

    platform::Ref<platform::SceneObject> playerTransform;
    platform::Ref<platform::SceneObject> trainTransform;
    float shardMoveSpeed = 15;
    float timeBetweenShard = 0.55f;
    bool transferShard = false;
    float timer = 0;
    platform::Ref<UnitInfo> playerUnitInfo;
    platform::Ref<UnitInfo> TrainUnitInfo;
    // The flight that last took each shard object in flight.
    std::vector<std::pair<platform::Ref<platform::SceneObject>, std::uint64_t>> holders;
    std::uint64_t flights = 0;
};
