/*
 * Keeps health and experience as integers and mirrors them into bars and labels. Damage enters
 * through GetHurt, which on the fatal hit calls Player::CheckDead on the same object; experience
 * enters through AddExp, which pauses the game when the level rises. The upgrade methods each
 * change a stat and then resume the game. onStart has to fill curHp first, because its initial 0
 * counts as dead and keeps Player's frame step idle.
 */
#include "PlayerAttr.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "GameManager.h"
#include "Prototype/Player.h"

using namespace platform;

namespace {
// Editor values and control presses can push the sums past an int; they stop at its ends.
int saturated(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

std::string outOf(int value, int whole) { return std::to_string(value) + " / " + std::to_string(whole); }

// An unset or expired reference is skipped, so the numbers keep working without their display.
void setText(const Ref<TextLabel>& label, std::string text) {
    if (auto* l = label.get()) l->setText(std::move(text));
}

void setFill(const Ref<Image>& bar, float fill) {
    if (auto* b = bar.get()) b->setFillAmount(fill);
}

void show(const Ref<SceneObject>& object) {
    if (auto* o = object.get()) o->setActive(true);
}
} // namespace

void PlayerAttr::describe(ComponentDescribe<PlayerAttr>& d) {
    d.field("HP", &PlayerAttr::HP)
        .field("imageHP", &PlayerAttr::imageHP)
        .field("textHP", &PlayerAttr::textHP)
        .field("lvText", &PlayerAttr::lvText)
        .field("expImage", &PlayerAttr::expImage)
        .field("textExp", &PlayerAttr::textExp)
        .field("ExpPerLevels", &PlayerAttr::ExpPerLevels)
        .field("curExp", &PlayerAttr::curExp)
        .field("curLv", &PlayerAttr::curLv)
        .field("lvUpGameObject", &PlayerAttr::lvUpGameObject)
        .field("dieGameObject", &PlayerAttr::dieGameObject)
        .field("runSpeed", &PlayerAttr::runSpeed)
        .field("pistolFireRate", &PlayerAttr::pistolFireRate)
        .method("AddExp", &PlayerAttr::AddExp)
        .method("AddMaxHP", &PlayerAttr::AddMaxHP)
        .method("AddSpeed", &PlayerAttr::AddSpeed)
        .method("AddShootSpeed", &PlayerAttr::AddShootSpeed);
}

std::optional<int> PlayerAttr::ExpNeeded(int level) const {
    if (level < 0 || level >= static_cast<int>(ExpPerLevels.size())) return std::nullopt;
    return ExpPerLevels[static_cast<size_t>(level)];
}

void PlayerAttr::onStart() {
    curHp = HP;
    if (auto need = ExpNeeded(curLv)) {
        setText(textExp, outOf(curExp, *need));
    } else {
        Log::error("PlayerAttr on '" + object().name() + "': ExpPerLevels has no entry for the level index " +
                   std::to_string(curLv) + "; the experience bar and label stay as they are");
    }
    setText(textHP, outOf(curHp, HP));
}

void PlayerAttr::GetHurt(int hurt) {
    // Later hits on a dead character stop here, so the death steps below run once.
    if (curHp <= 0) return;
    curHp = saturated(int64_t{curHp} - hurt);
    if (curHp <= 0) {
        // Overkill is cut to 0 before the label is drawn: 3 health minus 5 shows 0, not -2.
        curHp = 0;
        if (auto* player = getComponent<Player>()) player->CheckDead();
        show(dieGameObject);
    }
    ShowHealth();
}

void PlayerAttr::AddExp(const int& exp) {
    // The last entry marks the top level: with 3 entries, index 2 gains nothing more and shows a
    // full bar. An empty table gives -1, so index 0 is already the top.
    if (curLv >= static_cast<int>(ExpPerLevels.size()) - 1) {
        curExp = 0;
        setFill(expImage, 1);
        return;
    }
    std::optional<int> need = ExpNeeded(curLv);
    // Past the check above, only a negative level index has no entry.
    if (!need) {
        Log::error("PlayerAttr on '" + object().name() + "': no experience is counted at the level index " +
                   std::to_string(curLv) + ", which ExpPerLevels has no entry for");
        return;
    }
    curExp = saturated(int64_t{curExp} + exp);
    if (curExp >= *need) {
        // With 8 held, 5 gained and 10 needed, 3 carry over into the next level.
        curExp = saturated(int64_t{curExp} - *need);
        ++curLv;
        setText(lvText, "LV " + std::to_string(curLv + 1));
        show(lvUpGameObject);
        if (auto* game = GameManager::Singleton()) game->PauseGame();
        // The bar now measures against the new level's entry, which exists because the old index
        // was below the last one.
        need = ExpNeeded(curLv);
    }
    ShowExp(*need);
}

void PlayerAttr::AddMaxHP() {
    // Integer division drops the fraction: 100 becomes 105, then 110.
    HP = saturated(int64_t{HP} + int64_t{HP} * 5 / 100);
    curHp = HP;
    // Zero damage changes nothing and serves to redraw the bar and label.
    GetHurt(0);
    Resume();
}

void PlayerAttr::AddSpeed() {
    runSpeed += runSpeed * 0.5f;
    Resume();
}

void PlayerAttr::AddShootSpeed() {
    // The value is an interval, so halving it doubles the rate: 0.3 s becomes 0.15 s.
    pistolFireRate += pistolFireRate * -0.5f;
    Resume();
}

void PlayerAttr::ShowHealth() {
    // The casts come before the division; in integers 30 / 100 would be 0 instead of 0.3.
    setFill(imageHP, static_cast<float>(curHp) / static_cast<float>(HP));
    setText(textHP, outOf(curHp, HP));
}

void PlayerAttr::ShowExp(int need) {
    setFill(expImage, static_cast<float>(curExp) / static_cast<float>(need));
    setText(textExp, outOf(curExp, need));
}

void PlayerAttr::Resume() {
    if (auto* game = GameManager::Singleton()) game->ResumeGame();
}
