#pragma once
#include <cstdint>

// The character's states as the controller computes them every frame.
enum class PlayerDirection : std::int32_t { UP = 0, Down = 1, Left = 2, Right = 3 };
enum class PlayerMovementState : std::int32_t { Idle = 1, Walk = 2 };
enum class PlayerAttackState : std::int32_t { StopAttack = 1, MeleeAttack = 2, RangeAttack = 4 };
enum class PlayerSkillState : std::int32_t { NoSkill = 1, Fly = 2 };
// The controller's attack mode.
enum class PlayerBehaviourState : std::int32_t { AutoMelee = 0, AutoRange = 1, Dash = 2 };
