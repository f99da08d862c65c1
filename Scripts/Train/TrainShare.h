#pragma once
#include "Unit/UnitInfo.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Image.h"

// The train's share zone: while the character stands in it with backpack items and no transfer
// runs, its bar fills over ShardNeedTime seconds; a full bar hides and starts the transfer.
class TrainShare : public platform::Component {
public:
    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(platform::Collider2D& other) override;
    void onTriggerStay(platform::Collider2D& other) override;
    void onTriggerExit(platform::Collider2D& other) override;
    static void describe(platform::ComponentDescribe<TrainShare>& d);

private:
    // The character is inside with something to share and no transfer runs.
    bool MayFill(const platform::Collider2D& other) const;
    void ShowBar(bool shown);

    platform::Ref<platform::Image> ShardProportion;
    float ShardNeedTime = 3;
    platform::Ref<UnitInfo> playerUnitInfo;
};
