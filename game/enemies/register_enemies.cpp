/*
 * Enters the enemy components in the type registry, pairing each string name with a class and its
 * member pointers so that they can be reached by name. Everything goes through registerEnemies,
 * which uses addGun for the part the two guns have in common. The names are plain strings that the
 * compiler does not compare with the members, so renaming a member leaves its registered name as
 * it was. Static values are entered last, apart from the per-object fields.
 */
#include "engine/core/registry.h"
#include "engine/physics/physics.h"
#include "game/combat/HealthBarShrink.h"
#include "game/enemies/BoomEmoji.h"
#include "game/enemies/BossSecondGun.h"
#include "game/enemies/BossShotScript.h"
#include "game/enemies/Dynamite.h"
#include "game/enemies/EmojiEnemy.h"
#include "game/enemies/EnemyG.h"
#include "game/enemies/FlyDragon.h"
#include "game/enemies/PlatformManager.h"
#include "game/enemies/PoseSprite.h"
#include "game/enemies/ShotBoomEmoji.h"
#include "game/enemies/ShotScript.h"
#include "game/enemies/ShowByLight.h"
#include "game/enemies/Teraser.h"
#include "game/enemies/WaveSpawner.h"
#include "game/enemies/WayPoints.h"
#include "game/enemies/WeaponScript.h"
#include "game/enemies/boss2Enemyshot.h"
#include "game/enemies/destroy.h"
#include "game/enemies/destroyScript.h"
#include "game/enemies/enemyFollow.h"
#include "game/enemies/enemyShot.h"
#include "game/enemies/explosion.h"
#include "game/enemies/fire_breath.h"
#include "game/enemies/followPlayer.h"
#include "game/enemies/goLeft.h"
#include "game/enemies/laser.h"
#include "game/enemies/liaserScript.h"
#include "game/enemies/register.h"
#include "game/enemies/saw.h"
#include "game/enemies/shot.h"
#include "game/enemies/undead_Down_shot.h"
#include "game/enemies/undead_attack.h"

namespace game {

namespace {

// The two guns share their fields; WeaponScript adds its own switch.
template <class Gun>
engine::TypeBuilder<Gun> addGun(engine::TypeRegistry& r, const char* name) {
    // Works for any class with these five fields and an Attack method; a class lacking one fails
    // to compile. WeaponScript declares none of them itself, so for it these are pointers to
    // members of a base class.
    auto b = r.add<Gun>(name);
    b.field("projectile", &Gun::projectile)
        .field("muzzle", &Gun::muzzle)
        .field("target", &Gun::target)
        .field("shootingRate", &Gun::shootingRate)
        .field("shootCooldown", &Gun::shootCooldown)
        .op("Attack", &Gun::Attack);
    // The builder itself is handed back so that the caller can chain more fields, as WeaponScript
    // does with `Do`.
    return b;
}

}  // namespace

// A registered field is not always one that keeps its value. enemyFollow::onStart assigns `target`
// without a test, so whatever was set before is replaced, while `anim` is searched for only when
// empty and a reference already set stays.
void registerEnemies(engine::TypeRegistry& r) {
    // Movers.
    r.add<enemyFollow>("enemyFollow")
        .field("target", &enemyFollow::target)
        .field("facingRight", &enemyFollow::facingRight)
        .field("anim", &enemyFollow::anim)
        .field("Distance", &enemyFollow::Distance)
        .field("applyShot", &enemyFollow::applyShot)
        .field("ShotPoint", &enemyFollow::ShotPoint)
        .field("speed", &enemyFollow::speed)
        .field("applyAtkAnimation", &enemyFollow::applyAtkAnimation);
    r.add<EnemyG>("EnemyG")
        .field("hasSpawn", &EnemyG::hasSpawn)
        .field("target", &EnemyG::target)
        .field("searchingForThePlayer", &EnemyG::searchingForThePlayer)
        .field("facingRight", &EnemyG::facingRight)
        .field("Distance", &EnemyG::Distance);
    r.add<undead_attack>("undead_attack")
        .field("facingRight", &undead_attack::facingRight)
        .field("target", &undead_attack::target)
        .field("animvar", &undead_attack::animvar)
        .field("Distance", &undead_attack::Distance)
        .field("speed", &undead_attack::speed);
    // onStart replaces `rb` and `healtShrink` with what it finds. `speed` is read on every frame
    // and can change in flight, but `lifetime` is read once, on the first frame, and a later
    // change has no effect.
    r.add<goLeft>("goLeft")
        .field("speed", &goLeft::speed)
        .field("lifetime", &goLeft::lifetime)
        .field("rb", &goLeft::rb)
        .field("healtShrink", &goLeft::healtShrink)
        .field("Dmg", &goLeft::Dmg)
        .field("explosion", &goLeft::explosion);
    // `speed` defaults to 0, which gives moveTowards a zero step and leaves the object where it
    // is, so it needs a value to home in. `target` is looked up again at the start.
    r.add<followPlayer>("followPlayer")
        .field("speed", &followPlayer::speed)
        .field("target", &followPlayer::target);
    r.add<FlyDragon>("FlyDragon")
        .field("ScreamDragon", &FlyDragon::ScreamDragon)
        .field("mission", &FlyDragon::mission)
        .field("pointToGo", &FlyDragon::pointToGo);
    r.add<PoseSprite>("PoseSprite")
        .field("parameter", &PoseSprite::parameter)
        .field("idleSprite", &PoseSprite::idleSprite)
        .field("attackSprite", &PoseSprite::attackSprite);

    // Guns and projectiles.
    addGun<WeaponScript>(r, "WeaponScript").field("Do", &WeaponScript::Do);
    // Takes the shared gun fields and nothing more; its gate is a class value, entered at the end.
    addGun<SpecialWepnScript>(r, "SpecialWepnScript");
    r.add<ShotScript>("ShotScript")
        .field("isEnemyShot", &ShotScript::isEnemyShot)
        .field("ExploisionEffect", &ShotScript::ExploisionEffect)
        .field("Dmg", &ShotScript::Dmg)
        .field("healtShrink", &ShotScript::healtShrink);
    r.add<shot>("shot")
        .field("speed", &shot::speed)
        .field("player", &shot::player)
        .field("target", &shot::target)
        .field("destroyEffect", &shot::destroyEffect)
        .field("Dmg", &shot::Dmg);
    r.add<BoomEmoji>("BoomEmoji")
        .field("speed", &BoomEmoji::speed)
        .field("lifetime", &BoomEmoji::lifetime)
        .field("effect", &BoomEmoji::effect)
        .field("healtShrink", &BoomEmoji::healtShrink)
        .field("Dmg", &BoomEmoji::Dmg);
    r.add<EmojiEnemy>("EmojiEnemy")
        .field("destroyEffect", &EmojiEnemy::destroyEffect)
        .field("healtShrink", &EmojiEnemy::healtShrink)
        .field("Dmg", &EmojiEnemy::Dmg);
    // The lifetime in force is the constant kLifetime, which is not a field, so it cannot be
    // changed through the registry.
    r.add<boss2Enemyshot>("boss2Enemyshot")
        .field("speed", &boss2Enemyshot::speed)
        .field("lifetime", &boss2Enemyshot::lifetime);
    // Entered by name alone, with no fields or operations.
    r.add<BossShotScript>("BossShotScript");
    // onStart overwrites `timeBtwShot` with `StartTimeBtwShot`, so the length of the first reload
    // is set through the latter. `position` is an int, so the range comes in whole units.
    r.add<enemyShot>("enemyShot")
        .field("timeBtwShot", &enemyShot::timeBtwShot)
        .field("StartTimeBtwShot", &enemyShot::StartTimeBtwShot)
        .field("projecile", &enemyShot::projecile)
        .field("shotEffect", &enemyShot::shotEffect)
        .field("target", &enemyShot::target)
        .field("position", &enemyShot::position);
    r.add<undead_Down_shot>("undead_Down_shot")
        .field("ShotDown", &undead_Down_shot::ShotDown)
        .field("Startpoint", &undead_Down_shot::Startpoint)
        .field("endpoint", &undead_Down_shot::endpoint)
        .field("randy", &undead_Down_shot::randy)
        .field("randx", &undead_Down_shot::randx)
        .field("Where2Spawn", &undead_Down_shot::Where2Spawn)
        .field("spawmRate", &undead_Down_shot::spawmRate)
        .field("nextSpawm", &undead_Down_shot::nextSpawm);
    r.add<ShotBoomEmoji>("ShotBoomEmoji")
        .field("spawmRate", &ShotBoomEmoji::spawmRate)
        .field("nextSpawm", &ShotBoomEmoji::nextSpawm)
        .field("boom1", &ShotBoomEmoji::boom1)
        .field("Boss_Hp", &ShotBoomEmoji::Boss_Hp)
        .field("WhatToSpawm", &ShotBoomEmoji::WhatToSpawm);

    // Hazards.
    r.add<laser>("laser")
        .field("startVFX", &laser::startVFX)
        .field("endVFX", &laser::endVFX)
        .field("distance", &laser::distance)
        .field("lineOfSight", &laser::lineOfSight)
        .field("applyRotate", &laser::applyRotate)
        .field("applyMoving", &laser::applyMoving)
        .field("rotationSpeed", &laser::rotationSpeed)
        .field("point", &laser::point)
        .field("speed", &laser::speed)
        .field("Waypoint", &laser::Waypoint)
        .field("Dmg", &laser::Dmg)
        .field("healtShrink", &laser::healtShrink)
        .field("rayLayers", &laser::rayLayers);
    // The order of this list is the patrol order, and the laser's `Waypoint` is an index into it:
    // inserting a point before that index changes which point the laser heads for. A laser looks
    // the list up through an object tagged "WayPoints" and keeps its own `point` if no such object
    // is found.
    r.add<WayPoints>("WayPoints").field("wayPoints", &WayPoints::wayPoints);
    // Left empty, this reference makes the light switch do nothing, without any message.
    r.add<liaserScript>("liaserScript").field("ShowLiser", &liaserScript::ShowLiser);
    r.add<ShowByLight>("ShowByLight").field("ShowPlatform", &ShowByLight::ShowPlatform);
    r.add<saw>("saw").field("healtShrink", &saw::healtShrink);
    r.add<Dynamite>("Dynamite").field("Expolosion", &Dynamite::Expolosion);
    // `Dmg` defaults to 0, so a blast without a value still reports its hit to the health bar but
    // with an amount of 0. `healtShrink` is looked up again at the start.
    r.add<explosion>("explosion")
        .field("Dmg", &explosion::Dmg)
        .field("healtShrink", &explosion::healtShrink);
    // The same two fields as the blast, since both feed hurtPlayerOnOverlap.
    r.add<fire_breath>("fire_breath")
        .field("Dmg", &fire_breath::Dmg)
        .field("healtShrink", &fire_breath::healtShrink);
    r.add<Teraser>("Teraser")
        .field("rand", &Teraser::rand)
        .field("healtShrink", &Teraser::healtShrink);
    // `life` is read once, when the removal is requested on the first frame; changing it
    // afterwards does not move the removal.
    r.add<destroy>("destroy").field("life", &destroy::life);
    // Read once as well, but on the first physics step and not on the first frame.
    r.add<destroyScript>("destroyScript").field("destroyTime", &destroyScript::destroyTime);

    // Spawners.
    r.add<WaveSpawner>("WaveSpawner")
        .field("waves", &WaveSpawner::waves)
        .field("nextWave", &WaveSpawner::nextWave)
        .field("spawnPoints", &WaveSpawner::spawnPoints)
        .field("timeBetweenWaves", &WaveSpawner::timeBetweenWaves)
        .field("waveCountdown", &WaveSpawner::waveCountdown)
        .field("state", &WaveSpawner::state);
    r.add<PlatformManager>("PlatformManager")
        .field("platforms", &PlatformManager::platforms)
        .field("numberOfPlatforms", &PlatformManager::numberOfPlatforms)
        .field("toggleTime", &PlatformManager::toggleTime)
        .field("cycleTime", &PlatformManager::cycleTime);

    // The enemies' process-wide values: the gun gates, two flags the scenes carry, and
    // the ray setting the laser switches for good.
    r.classValue("WeaponScript.Shot", WeaponScript::Shot);
    // Statics are passed directly and not as member pointers, since no single object owns them.
    // The class name in front keeps the two `Shot` entries apart.
    r.classValue("SpecialWepnScript.Shot", SpecialWepnScript::Shot);
    r.classValue("goLeft.invincible", goLeft::invincible);
    r.classValue("enemyShot.start", enemyShot::start);
    // This value belongs to the physics engine, so a change made through it reaches ray queries
    // well beyond the enemies.
    r.classValue("Physics.queriesStartInColliders", engine::Physics::queriesStartInColliders);
}

}  // namespace game
