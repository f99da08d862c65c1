#include "StatusLine.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "Enemy/EnemyManager.h"
#include "GameManager.h"
#include "Loading.h"
#include "PlayerAttr.h"
#include "Prototype/Enemy.h"
#include "UI/UIBaseController.h"
#include "UI/UIManager.h"
#include "Unit/UnitInfo.h"
#include "Upgrade/UpgradeManager.h"

namespace {
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", std::trunc(v));
    return buf;
}

UnitInfo* unitOf(const platform::Ref<platform::SceneObject>& object) {
    platform::SceneObject* o = object.get();
    return o ? o->getComponent<UnitInfo>() : nullptr;
}

std::string characterFields(UnitInfo& unit) {
    return " hp=" + number(unit.GetResource(ResourceType::Health)) + "/" +
           number(unit[PropertyType::MaxHealth].Value()) +
           " backpack=" + number(unit.GetResource(ResourceType::BackpackItemCount)) + "/" +
           number(unit[PropertyType::BackpackMaxCapacity].Value());
}

std::string trainFields(UnitInfo& unit) {
    return " train=" + std::to_string(unit.Level()) + " trainexp=" + number(unit.GetResource(ResourceType::Exp)) + "/" +
           number(unit[PropertyType::MaxExp].Value());
}

// Nothing without the unit; a unit whose record or formulas are broken reads as unknown, not as
// a crash.
std::string fieldsOf(UnitInfo* unit, std::string (*fields)(UnitInfo&), const char* unknown) {
    if (!unit) return "";
    try {
        return fields(*unit);
    } catch (const std::exception&) {
        return unknown;
    }
}

// The type of the page on top of the page stack; none without a page manager or a page.
std::string topPage() {
    UIManager* ui = UIManager::Singleton();
    UIBaseController* top = ui ? ui->currentDisplayedUI() : nullptr;
    return top ? std::string(NameOf(top->UIType).value_or("?")) : "none";
}

// The scene shown, and on the loading screen the bar's value.
std::string sceneFields() {
    platform::Engine& engine = platform::Engine::current();
    std::string fields = " scene=" + std::to_string(engine.scenes().activeIndex());
    if (const Loading* loading = engine.findFirst<Loading>()) {
        char value[32];
        std::snprintf(value, sizeof value, "%.2g", loading->Progress());
        fields += std::string(" loading=") + value;
    }
    return fields;
}

// The side-view prototype's walkers that are out and not dead, in every loaded scene (a pooled
// one rides with the kept objects).
int standingWalkers() {
    int standing = 0;
    std::vector<Enemy*> walkers;
    for (const auto& scene : platform::Engine::current().loadedScenes())
        for (const auto& root : scene->roots) {
            walkers.clear();
            root->getComponentsInChildren(walkers);
            for (const Enemy* w : walkers) standing += w->dead ? 0 : 1;
        }
    return standing;
}

// The prototype's fields, when the battle manager's character is the side-view one: its health,
// its level as its label shows it, its experience toward the next level ("?" where its table has
// no entry) and the walkers standing.
std::string prototypeFields(const GameManager& game) {
    platform::SceneObject* hero = game.Player.get();
    const PlayerAttr* attr = hero ? hero->getComponent<PlayerAttr>() : nullptr;
    if (!attr) return "";
    std::optional<int> need = attr->ExpNeeded(attr->curLv);
    return " proto_hp=" + std::to_string(attr->curHp) + "/" + std::to_string(attr->HP) +
           " proto_lv=" + std::to_string(attr->curLv + 1) + " proto_exp=" + std::to_string(attr->curExp) + "/" +
           (need ? std::to_string(*need) : "?") + " proto_enemies=" + std::to_string(standingWalkers());
}
} // namespace

bool battleOver() {
    GameManager* game = GameManager::Singleton();
    return game && game->IsGameOver();
}

std::string statusLine(int seconds) {
    std::string line = "status t=" + std::to_string(seconds);
    GameManager* game = GameManager::Singleton();
    if (!game) return line + " nogame=1" + sceneFields();
    line += " clock=\"" + game->ClockText() + "\"";
    line += " level=" + std::to_string(game->CurrentGameLevel());
    line += " paused=" + std::to_string(game->IsPauseGame() ? 1 : 0);
    line += " over=" + std::to_string(game->IsGameOver() ? 1 : 0);
    EnemyManager* enemies = EnemyManager::Singleton();
    if (enemies) line += " enemies=" + std::to_string(enemies->totalEnemyCount());
    line += fieldsOf(unitOf(game->Player), characterFields, " hp=? backpack=?");
    if (enemies) line += " kills=" + std::to_string(enemies->KillCount());
    line += fieldsOf(unitOf(game->Train), trainFields, " train=? trainexp=?");
    line += " page=" + topPage();
    UpgradeManager* book = UpgradeManager::Current();
    line += " upgrades=" + std::to_string(book ? book->TakenCount() : 0);
    line += prototypeFields(*game);
    return line + sceneFields();
}
