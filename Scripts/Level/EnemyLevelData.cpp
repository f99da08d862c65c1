/*
 * Reads the asset from a document: describe names the list, and the codec turns one JSON object
 * into one EnemyLevel.
 */
#include "Level/EnemyLevelData.h"

void EnemyLevelData::describe(platform::DataAssetDescribe<EnemyLevelData>& d) {
    d.field("entityLevels", &EnemyLevelData::entityLevels);
}

void platform::FieldCodec<EnemyLevelData::EnemyLevel>::read(const JsonValue& j, EnemyLevelData::EnemyLevel& out,
                                                            ReadContext& ctx) {
    if (!j.is_object()) {
        ctx.error("expected {\"entityPrefab\": path, \"levelStates\": [paths]}");
        return;
    }
    // Both keys are optional: an absent one is no error and leaves its member of out as it was.
    if (auto p = j.find("entityPrefab"); p != j.end()) FieldCodec<TemplateRef>::read(*p, out.entityPrefab, ctx);
    if (auto s = j.find("levelStates"); s != j.end())
        FieldCodec<std::vector<std::shared_ptr<EnemyBaseState>>>::read(*s, out.levelStates, ctx);
}
