#include "Train/TrainPathController.h"

#include "Depth2D.h"
#include "Train/TrainController.h"

using namespace platform;

namespace {
// Not tan 22.5 (0.4142): a step within about 22.05 degrees of an axis keeps to that axis.
constexpr double kHeadingThreshold = 0.405;
// A car this close to its target anchor heads for the next one.
constexpr float kArriveDistance = 0.3f;
} // namespace

void TrainPathController::describe(ComponentDescribe<TrainPathController>& d) {
    d.field("trainController", &TrainPathController::trainController)
        .field("rb", &TrainPathController::rb)
        .field("pathAnchors", &TrainPathController::pathAnchors)
        .field("trainTransform", &TrainPathController::trainTransform)
        .field("isMotor", &TrainPathController::isMotor)
        .field("m_directionSprites", &TrainPathController::m_directionSprites)
        .field("m_directionObject", &TrainPathController::m_directionObject)
        .field("m_SpriteRenderer", &TrainPathController::m_SpriteRenderer);
}

const std::map<TrainPathController::Key, TrainPathController::Direction>& TrainPathController::DirectionToID() {
    static const std::map<Key, Direction> table = {
        {DirectionKey(0, 1), Direction::Up},      {DirectionKey(0, -1), Direction::Down},
        {DirectionKey(-1, 0), Direction::Left},   {DirectionKey(1, 0), Direction::Right},
        {DirectionKey(1, 1), Direction::UpRight}, {DirectionKey(1, -1), Direction::DownRight},
        {DirectionKey(-1, 1), Direction::UpLeft}, {DirectionKey(-1, -1), Direction::DownLeft},
        {DirectionKey(0, 0), Direction::Unknown},
    };
    return table;
}

std::int32_t TrainPathController::GetDirectionValue(float d, float t) {
    // An infinite ratio (a zero divisor) is beyond the threshold; NaN (0 / 0) is not.
    const double ratio = t;
    const bool beyond = ratio > kHeadingThreshold || ratio < -kHeadingThreshold;
    if (d > 0 && beyond) return 1;
    if (d < 0 && beyond) return -1;
    return 0;
}

TrainPathController::Direction TrainPathController::GetDirection(Vec2 from, Vec2 to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    return DirectionToID().at(DirectionKey(GetDirectionValue(dx, dx / dy), GetDirectionValue(dy, dy / dx)));
}

TrainPathController::Direction TrainPathController::GetCurrentTravelDirection() const {
    if (m_CurrentTargetAnchorIndex < 0 ||
        m_CurrentTargetAnchorIndex >= static_cast<int>(m_DecodeDirectionForward.size()))
        return Direction::Unknown;
    return m_DecodeDirectionForward[m_CurrentTargetAnchorIndex];
}

void TrainPathController::onStart() {
    // Built once: every later lap shows leg 0, measured from the start position, again.
    Vec2 p = trainTransform->position().xy();
    m_DecodeDirectionForward.clear();
    for (const auto& anchor : pathAnchors) {
        Vec2 a = anchor->position().xy();
        m_DecodeDirectionForward.push_back(GetDirection(p, a));
        p = a;
    }
    depthControl = getComponent<Depth2D>();
}

void TrainPathController::onFixedStep() { FollowAnchoredPath(); }

void TrainPathController::FollowAnchoredPath() {
    const int count = static_cast<int>(pathAnchors.size());
    // One pass over the loop at most: when every anchor lies within reach, the car stands
    // still instead of passing them for ever.
    for (int passed = 0; passed < count; ++passed) {
        if (m_CurrentTargetAnchorIndex >= count) m_CurrentTargetAnchorIndex = 0;
        ShowDirection(GetCurrentTravelDirection());
        Vec3 toward = pathAnchors[m_CurrentTargetAnchorIndex]->position() - trainTransform->position();
        float length = toward.length();
        if (length > kArriveDistance) {
            Vec3 v = length > kNormaliseEpsilon ? toward / length : Vec3{};
            float speed = (*trainController)[PropertyType::MoveSpeed].Value();
            rb->setVelocity({v.x * speed, v.y * speed});
            return;
        }
        ++m_CurrentTargetAnchorIndex;
    }
    rb->setVelocity({0, 0});
}

void TrainPathController::ShowDirection(Direction h) {
    const auto index = static_cast<size_t>(h);
    if (isMotor) m_SpriteRenderer->sprite = m_directionSprites.at(index);
    else ChangeDirectionGO(static_cast<int>(index));
}

void TrainPathController::ChangeDirectionGO(int index) {
    SceneObject& shown = *m_directionObject.at(static_cast<size_t>(index));
    for (const auto& o : m_directionObject)
        if (SceneObject* each = o.get()) each->setActive(false);
    shown.setActive(true);
    // The car's draw order follows the sprite it shows.
    if (Depth2D* depth = depthControl.get()) depth->spriteRenderer = shown.getComponent<SpriteRenderer>();
}
