#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "Train/Anchor.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body2D.h"
#include "platform/render/SpriteRenderer.h"

class Depth2D;
class TrainController;

// Steers one train car around the loop of its anchors, once per physics step, at the MoveSpeed
// of its unit read afresh each step, and shows the car in one of eight headings: the
// locomotive swaps its sprite, a carriage shows the one of its nine direction objects.
class TrainPathController : public platform::Component {
public:
    enum class Direction : std::int32_t {
        Up = 0,
        Down = 1,
        Left = 2,
        Right = 3,
        UpLeft = 4,
        UpRight = 5,
        DownLeft = 6,
        DownRight = 7,
        Unknown = 8
    };
    using Key = std::pair<std::int32_t, std::int32_t>;

    // The heading of each sign pair (x, y), y upward; all nine pairs of -1, 0 and 1.
    static const std::map<Key, Direction>& DirectionToID();
    // The sign of one component of a step, or 0 when its ratio to the other is within the
    // threshold (0.405, compared in double precision).
    static std::int32_t GetDirectionValue(float d, float t);
    static Key DirectionKey(std::int32_t x, std::int32_t y) { return {x, y}; }
    static Direction GetDirection(platform::Vec2 from, platform::Vec2 to);

    // The heading of the leg toward the current target anchor; Unknown past the legs.
    Direction GetCurrentTravelDirection() const;
    // Shows the carriage's direction object of that heading.
    void ChangeDirectionGO(int index);
    void FollowAnchoredPath();

    bool isMotor = false;
    std::vector<platform::SpriteRef> m_directionSprites;
    std::vector<platform::Ref<platform::SceneObject>> m_directionObject;

    int CurrentTargetAnchorIndex() const { return m_CurrentTargetAnchorIndex; }

    void onStart() override;
    void onFixedStep() override;
    static void describe(platform::ComponentDescribe<TrainPathController>& d);

private:
    void ShowDirection(Direction h);

    platform::Ref<TrainController> trainController;
    platform::Ref<platform::Body2D> rb;
    std::vector<platform::Ref<Anchor>> pathAnchors;
    platform::Ref<platform::SceneObject> trainTransform;
    platform::Ref<Depth2D> depthControl;
    std::vector<Direction> m_DecodeDirectionForward;
    int m_CurrentTargetAnchorIndex = 0;
    platform::Ref<platform::SpriteRenderer> m_SpriteRenderer;
};
