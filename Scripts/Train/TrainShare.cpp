#include "Train/TrainShare.h"

#include "GameManager.h"
#include "Train/ShardManager.h"

using namespace platform;

void TrainShare::describe(ComponentDescribe<TrainShare>& d) {
    d.field("ShardProportion", &TrainShare::ShardProportion).field("ShardNeedTime", &TrainShare::ShardNeedTime);
}

void TrainShare::onStart() {
    GameManager* game = GameManager::Singleton();
    SceneObject* player = game ? game->Player.get() : nullptr;
    playerUnitInfo = player ? player->getComponent<UnitInfo>() : nullptr;
}

bool TrainShare::MayFill(const Collider2D& other) const {
    if (other.tag() != "Player" || !ShardProportion) return false;
    // Without a courier there is nothing to start.
    ShardManager* courier = ShardManager::Singleton();
    return courier && !courier->BTransfer() && playerUnitInfo->GetResource(ResourceType::BackpackItemCount) > 0;
}

void TrainShare::ShowBar(bool shown) { ShardProportion->object().setActive(shown); }

void TrainShare::onTriggerEnter(Collider2D& other) {
    if (!MayFill(other)) return;
    ShardProportion->setFillAmount(0);
    ShowBar(true);
}

// Shown again, at the fill it had, once an item arrives while the character stays.
void TrainShare::onTriggerStay(Collider2D& other) {
    if (MayFill(other)) ShowBar(true);
}

// The fill stays as it is; entering again starts it from 0.
void TrainShare::onTriggerExit(Collider2D& other) {
    if (other.tag() == "Player" && ShardProportion) ShowBar(false);
}

void TrainShare::onFrame() {
    Image* bar = ShardProportion.get();
    if (!bar || !bar->isActiveAndEnabled()) return;
    bar->setFillAmount(bar->fillAmount() + Time::deltaTime() / ShardNeedTime);
    if (bar->fillAmount() < 1) return;
    bar->setFillAmount(0);
    ShowBar(false);
    if (ShardManager* courier = ShardManager::Singleton()) courier->StartTransfer();
}
