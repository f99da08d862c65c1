/*
 * Fills the platform's two registries with the game's classes: components go to ComponentRegistry,
 * data assets to DataAssetRegistry, each entry pairing a C++ type with the string that documents
 * use for it. The function holds no state of its own and is one straight run of calls, so a type
 * becomes known when its line has run. A type is named here as a template argument, which is why
 * this file includes the headers of the classes it lists. In this list the string always equals
 * the class name, and no string occurs twice.
 */
#include "GameTypes.h"

#include "AnalyticsStartup.h"
#include "Battle.h"
#include "Boom.h"
#include "BoomImpactPool.h"
#include "Bullet.h"
#include "CAnimation.h"
#include "CameraFollowPlayer.h"
#include "DebugGizmos.h"
#include "Depth2D.h"
#include "Depth2DStart.h"
#include "Enemy/EnemyBaseController.h"
#include "Enemy/EnemyBaseState.h"
#include "Enemy/EnemyManager.h"
#include "Enemy/PigMan/PigManController.h"
#include "Enemy/TreeMonster/TreeMonsterController.h"
#include "Exp.h"
#include "ExpCollectForceField.h"
#include "FPS.h"
#include "GameManager.h"
#include "HitBox.h"
#include "Level/EnemyLevelData.h"
#include "Loading.h"
#include "Login.h"
#include "Missile.h"
#include "Player/PlayerAnimationController.h"
#include "Player/PlayerController.h"
#include "Player/PlayerStateData.h"
#include "Player/PlayerUpgrade.h"
#include "PlayerAttr.h"
#include "Prototype/Enemy.h"
#include "Prototype/Goal.h"
#include "Prototype/LedgeHang.h"
#include "Prototype/LevelRestart.h"
#include "Prototype/Player.h"
#include "Prototype/TargetScript.h"
#include "ResourceManager.h"
#include "SoundManager.h"
#include "Train/Anchor.h"
#include "Train/ShardManager.h"
#include "Train/TrainCollider.h"
#include "Train/TrainController.h"
#include "Train/TrainPathController.h"
#include "Train/TrainSegment.h"
#include "Train/TrainShare.h"
#include "Train/TrainStateData.h"
#include "Train/TrainUpgrade.h"
#include "Train/TrainWeapon/TrainTurretController.h"
#include "Train/TrainWeapon/TrainWeaponMissile.h"
#include "UI/JoyStick.h"
#include "UI/UIBaseController.h"
#include "UI/UIDeathOption.h"
#include "UI/UIImgReplacer.h"
#include "UI/UIManager.h"
#include "UI/UIStartMenu.h"
#include "UI/UIUpgradeController.h"
#include "UI/UIUpgradeSlot.h"
#include "Unit/UnitInfo.h"
#include "Utilities/PoolManager.h"
#include "platform/core/TypeRegistry.h"

using platform::ComponentRegistry;
using platform::DataAssetRegistry;

// The string is the contract with the documents, the template argument the one with the code. If
// the class Missile were renamed, its argument here would have to follow, while the string
// "Missile" could stay and existing documents would still find the type. Changing the string
// instead cuts off the documents that use the old one. A new component needs its header above and
// a line here.
void registerGameTypes() {
    ComponentRegistry::add<AnalyticsStartup>("AnalyticsStartup");
    ComponentRegistry::add<Battle>("Battle");
    ComponentRegistry::add<Boom>("Boom");
    ComponentRegistry::add<BoomImpactPool>("BoomImpactPool");
    ComponentRegistry::add<Bullet>("Bullet");
    ComponentRegistry::add<CAnimation>("CAnimation");
    ComponentRegistry::add<CameraFollowPlayer>("CameraFollowPlayer");
    ComponentRegistry::add<DebugGizmos>("DebugGizmos");
    ComponentRegistry::add<Depth2D>("Depth2D");
    ComponentRegistry::add<Depth2DStart>("Depth2DStart");
    ComponentRegistry::add<EnemyBaseController>("EnemyBaseController");
    ComponentRegistry::add<EnemyManager>("EnemyManager");
    ComponentRegistry::add<PigManController>("PigManController");
    ComponentRegistry::add<TreeMonsterController>("TreeMonsterController");
    ComponentRegistry::add<Exp>("Exp");
    ComponentRegistry::add<ExpCollectForceField>("ExpCollectForceField");
    ComponentRegistry::add<FPS>("FPS");
    ComponentRegistry::add<GameManager>("GameManager");
    ComponentRegistry::add<HitBox>("HitBox");
    ComponentRegistry::add<Loading>("Loading");
    ComponentRegistry::add<Login>("Login");
    // Only the component itself is entered. Its nested flight class LocusBezierCurve is a plain
    // member that Missile::Play sets up, so it needs no name.
    ComponentRegistry::add<Missile>("Missile");
    ComponentRegistry::add<PlayerAnimationController>("PlayerAnimationController");
    ComponentRegistry::add<PlayerController>("PlayerController");
    ComponentRegistry::add<ResourceManager>("ResourceManager");
    ComponentRegistry::add<SoundManager>("SoundManager");
    ComponentRegistry::add<Anchor>("Anchor");
    ComponentRegistry::add<ShardManager>("ShardManager");
    ComponentRegistry::add<TrainCollider>("TrainCollider");
    ComponentRegistry::add<TrainController>("TrainController");
    ComponentRegistry::add<TrainPathController>("TrainPathController");
    ComponentRegistry::add<TrainSegment>("TrainSegment");
    ComponentRegistry::add<TrainShare>("TrainShare");
    ComponentRegistry::add<TrainTurretController>("TrainTurretController");
    ComponentRegistry::add<TrainWeaponMissile>("TrainWeaponMissile");
    ComponentRegistry::add<JoyStick>("JoyStick");
    // Registered under its own name as well, and it is the type that Login's mainMenu field refers
    // to.
    ComponentRegistry::add<UIBaseController>("UIBaseController");
    ComponentRegistry::add<UIDeathOption>("UIDeathOption");
    ComponentRegistry::add<UIImgReplacer>("UIImgReplacer");
    ComponentRegistry::add<UIManager>("UIManager");
    ComponentRegistry::add<UIStartMenu>("UIStartMenu");
    ComponentRegistry::add<UIUpgradeController>("UIUpgradeController");
    ComponentRegistry::add<UIUpgradeSlot>("UIUpgradeSlot");
    ComponentRegistry::add<UnitInfo>("UnitInfo");
    ComponentRegistry::add<PoolManager>("PoolManager");
    // Player and Enemy are the classes of the Prototype headers. PlayerController and
    // EnemyBaseController are separate entries, so a document has to spell out the full name to
    // get those. GameManager also has a member called Player, but in this free function the name
    // means the class.
    ComponentRegistry::add<Player>("Player");
    ComponentRegistry::add<PlayerAttr>("PlayerAttr");
    ComponentRegistry::add<Enemy>("Enemy");
    ComponentRegistry::add<Goal>("Goal");
    ComponentRegistry::add<LedgeHang>("LedgeHang");
    ComponentRegistry::add<LevelRestart>("LevelRestart");
    ComponentRegistry::add<TargetScript>("TargetScript");

    // These derive from platform::DataAsset rather than platform::Component, as EnemyLevelData
    // shows, and so belong in the other registry. A part nested in an asset needs no entry:
    // EnemyLevelData::EnemyLevel is read by its own FieldCodec specialization.
    DataAssetRegistry::add<EnemyBaseState>("EnemyBaseState");
    DataAssetRegistry::add<EnemyLevelData>("EnemyLevelData");
    DataAssetRegistry::add<PlayerStateData>("PlayerStateData");
    DataAssetRegistry::add<PlayerUpgrade>("PlayerUpgrade");
    DataAssetRegistry::add<TrainStateData>("TrainStateData");
    DataAssetRegistry::add<TrainUpgrade>("TrainUpgrade");
}
