/*
 * Declares the enemy level asset and the codec that lets a document fill its list; the list's
 * entries pair a template with its stat assets.
 */
#pragma once
#include <climits>
#include <memory>
#include <vector>

#include "Enemy/EnemyBaseState.h"
#include "platform/core/Document.h"

// Enemy stat assets grouped by enemy template, with each group's level range.
class EnemyLevelData : public platform::DataAsset {
public:
    class EnemyLevel {
    public:
        platform::TemplateRef entityPrefab;
        std::vector<std::shared_ptr<EnemyBaseState>> levelStates;
        int MinLevel() const { return minLevel; }
        void SetMinLevel(int v) { minLevel = v; }
        int MaxLevel() const { return maxLevel; }
        void SetMaxLevel(int v) { maxLevel = v; }

    private:
        // Not read by the codec: an entry fresh from a document has 0 to 0 until the setters are
        // called.
        int minLevel = 0;
        int maxLevel = 0;
    };

    std::vector<EnemyLevel> entityLevels;

    static void describe(platform::DataAssetDescribe<EnemyLevelData>& d);
};

// Declared beside the type so that code including this header uses this specialization and not the
// general template.
template <>
struct platform::FieldCodec<EnemyLevelData::EnemyLevel> {
    static void read(const JsonValue& j, EnemyLevelData::EnemyLevel& out, ReadContext& ctx);
};
