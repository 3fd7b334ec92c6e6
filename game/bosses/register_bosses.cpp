/*
 * Describes the boss component types to the type registry: a string name for the type and, for the
 * listed fields, a string name paired with a pointer to the member. Two templates hold the lists
 * that several types share; they add the type, chain the common fields and hand back the builder,
 * on which registerBosses chains the fields peculiar to that type. After the types come the
 * class-level values of BossDamgad. No component is created here; a member pointer says where a
 * value lives in whatever object is made later.
 */
#include "engine/core/registry.h"
#include "engine/gfx/animator.h"
#include "engine/gfx/particle_effect.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/box_area.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "game/bosses/Boss2spawmEnmey.h"
#include "game/bosses/BossDamgad.h"
#include "game/bosses/EmoijBossDestoy.h"
#include "game/bosses/RandomEnemySpam4Boss.h"
#include "game/bosses/SkeletonBoss.h"
#include "game/bosses/UndeadSquarRespawm.h"
#include "game/bosses/boss1Script.h"
#include "game/bosses/drago_Boss.h"
#include "game/bosses/drago_special_shot.h"
#include "game/bosses/enemy_sekelton_boss.h"
#include "game/bosses/register.h"
#include "game/bosses/undeadBossSpawn.h"
#include "game/bosses/undead_BossScript.h"
#include "game/enemies/WeaponScript.h"

namespace game {

namespace {

// The fields every boss on the boss frame has.
template <class Boss>
engine::TypeBuilder<Boss> addBoss(engine::TypeRegistry& r, const char* name) {
    // A type that lacks one of the nine members below does not compile. The type and its string
    // name are passed separately, so the call must keep the two in step.
    auto b = r.add<Boss>(name);
    b.field("hasSpawn", &Boss::hasSpawn)
        .field("attack", &Boss::attack)
        .field("animvar", &Boss::animvar)
        .field("target", &Boss::target)
        .field("facingRight", &Boss::facingRight)
        .field("boxCol", &Boss::boxCol)
        .field("rig", &Boss::rig)
        .field("render", &Boss::render)
        .field("warnings", &Boss::warnings);
    // Returned so that the call can go on chaining: SkeletonBoss gets these nine fields and then
    // the five listed at its call, fourteen in all.
    return b;
}

// The fields both arena spawners have.
template <class Spawner>
engine::TypeBuilder<Spawner> addArenaSpawner(engine::TypeRegistry& r, const char* name) {
    auto b = r.add<Spawner>(name);
    // Both spawners must declare these fifteen members under exactly these names. Startpoint and
    // endpoint belong to one spawner, X1 and X2 to the other, so those pairs are added at the
    // calls.
    b.field("enemy1", &Spawner::enemy1)
        .field("enemy2", &Spawner::enemy2)
        .field("enemy3", &Spawner::enemy3)
        .field("enemy4", &Spawner::enemy4)
        .field("enemR1", &Spawner::enemR1)
        .field("enemR2", &Spawner::enemR2)
        .field("enemR3", &Spawner::enemR3)
        .field("enemR4", &Spawner::enemR4)
        .field("enemR5", &Spawner::enemR5)
        .field("spawmRate", &Spawner::spawmRate)
        .field("nextSpawm", &Spawner::nextSpawm)
        .field("randx", &Spawner::randx)
        .field("Where2Spawn", &Spawner::Where2Spawn)
        .field("WhatToSpawm", &Spawner::WhatToSpawm)
        .field("Boss_Hp", &Spawner::Boss_Hp);
    return b;
}

}  // namespace

// The registry knows a field by its string. Renaming a C++ member leaves that string as it is, so
// change a string only together with whatever refers to it.
void registerBosses(engine::TypeRegistry& r) {
    // Uses plain add, so none of the shared boss fields come with it. Dmg and Dmgs, and coin and
    // Coin, are different members that differ by one letter or by case.
    r.add<BossDamgad>("BossDamgad")
        .field("Health", &BossDamgad::Health)
        .field("Mode_Health", &BossDamgad::Mode_Health)
        .field("Dmg", &BossDamgad::Dmg)
        .field("levelup", &BossDamgad::levelup)
        .field("damageAmount", &BossDamgad::damageAmount)
        .field("Dmgs", &BossDamgad::Dmgs)
        .field("isCritical", &BossDamgad::isCritical)
        .field("isDodge", &BossDamgad::isDodge)
        .field("randx", &BossDamgad::randx)
        .field("Where2Spawn", &BossDamgad::Where2Spawn)
        .field("coinRange", &BossDamgad::coinRange)
        .field("AcitchmentRange", &BossDamgad::AcitchmentRange)
        .field("coin", &BossDamgad::coin)
        .field("Effect", &BossDamgad::Effect)
        .field("Coin", &BossDamgad::Coin)
        .field("Actichment", &BossDamgad::Actichment)
        .field("Tereacure", &BossDamgad::Tereacure)
        .field("text", &BossDamgad::text)
        .field("slider", &BossDamgad::slider)
        .field("portal", &BossDamgad::portal)
        .field("Song", &BossDamgad::Song)
        .field("effectToHide", &BossDamgad::effectToHide)
        .field("hpBossBarToHide", &BossDamgad::hpBossBarToHide)
        .field("FirstDailoug", &BossDamgad::FirstDailoug)
        .field("ModeDailoug", &BossDamgad::ModeDailoug)
        .field("DeathDailoug", &BossDamgad::DeathDailoug);
    r.add<EmoijBossDestoy>("EmoijBossDestoy")
        .field("Boss_Hp", &EmoijBossDestoy::Boss_Hp)
        .field("Explosion", &EmoijBossDestoy::Explosion);
    addBoss<SkeletonBoss>(r, "SkeletonBoss")
        .field("enemies", &SkeletonBoss::enemies)
        .field("bossRun", &SkeletonBoss::bossRun)
        .field("SOUL", &SkeletonBoss::SOUL)
        .field("randx", &SkeletonBoss::randx)
        .field("Where2Spawn", &SkeletonBoss::Where2Spawn);
    // onStart assigns target and animvar afresh, so values given to them earlier do not last. The
    // component reads Distance and speed but does not set them; at the default speed of 0 it turns
    // without moving.
    r.add<enemy_sekelton_boss>("enemy_sekelton_boss")
        .field("target", &enemy_sekelton_boss::target)
        .field("facingRight", &enemy_sekelton_boss::facingRight)
        .field("animvar", &enemy_sekelton_boss::animvar)
        .field("Distance", &enemy_sekelton_boss::Distance)
        .field("speed", &enemy_sekelton_boss::speed);
    // SpecialShot and audSrc are public members too but get no entry here.
    addBoss<drago_Boss>(r, "drago_Boss")
        .field("fire_Breath", &drago_Boss::fire_Breath)
        .field("IsHard", &drago_Boss::IsHard)
        .field("StateEffect2", &drago_Boss::StateEffect2)
        .field("shelid", &drago_Boss::shelid)
        .field("Sound1", &drago_Boss::Sound1)
        .field("Sound2", &drago_Boss::Sound2)
        .field("Sound3", &drago_Boss::Sound3)
        .field("audioNo", &drago_Boss::audioNo);
    // ShotDown, Startpoint and endpoint are inputs. randx and Where2Spawn are results that spell()
    // writes just before it spawns, so values given to them beforehand have no effect.
    r.add<drago_special_shot>("drago_special_shot")
        .field("ShotDown", &drago_special_shot::ShotDown)
        .field("Startpoint", &drago_special_shot::Startpoint)
        .field("endpoint", &drago_special_shot::endpoint)
        .field("randx", &drago_special_shot::randx)
        .field("Where2Spawn", &drago_special_shot::Where2Spawn);
    // audSrc has no entry; onCreated finds it on the boss's own object. audioNo is drawn again for
    // each cry.
    addBoss<undead_BossScript>(r, "undead_BossScript")
        .field("bigAttack", &undead_BossScript::bigAttack)
        .field("bossAttack", &undead_BossScript::bossAttack)
        .field("pointAttack", &undead_BossScript::pointAttack)
        .field("Sound1", &undead_BossScript::Sound1)
        .field("Sound2", &undead_BossScript::Sound2)
        .field("Sound3", &undead_BossScript::Sound3)
        .field("Sound4", &undead_BossScript::Sound4)
        .field("Sound5", &undead_BossScript::Sound5)
        .field("audioNo", &undead_BossScript::audioNo);
    // Both are inputs: with Shot unset or pointRespawn empty the component spawns nothing.
    r.add<undeadBossSpawn>("undeadBossSpawn")
        .field("Shot", &undeadBossSpawn::Shot)
        .field("pointRespawn", &undeadBossSpawn::pointRespawn);
    r.add<UndeadSquarRespawm>("UndeadSquarRespawm")
        .field("PointOfShow", &UndeadSquarRespawm::PointOfShow)
        .field("ExplosionRespawm", &UndeadSquarRespawm::ExplosionRespawm)
        .field("RandX1", &UndeadSquarRespawm::RandX1)
        .field("RandX2", &UndeadSquarRespawm::RandX2)
        .field("RandY1", &UndeadSquarRespawm::RandY1)
        .field("RandY2", &UndeadSquarRespawm::RandY2)
        .field("RandX", &UndeadSquarRespawm::RandX)
        .field("RandY", &UndeadSquarRespawm::RandY)
        .field("Where2Spawn", &UndeadSquarRespawm::Where2Spawn)
        .field("RespForPlayer", &UndeadSquarRespawm::RespForPlayer)
        .field("Player", &UndeadSquarRespawm::Player)
        .field("PlayerPosition", &UndeadSquarRespawm::PlayerPosition);
    // Shares attack, animvar and target with the addBoss types but is added plainly, so the rest
    // of that list, such as boxCol or warnings, is not registered for it.
    r.add<boss1Script>("boss1Script")
        .field("attack", &boss1Script::attack)
        .field("animvar", &boss1Script::animvar)
        .field("target", &boss1Script::target)
        .field("enemy", &boss1Script::enemy)
        .field("trapShot", &boss1Script::trapShot)
        .field("Shot", &boss1Script::Shot)
        .field("randx", &boss1Script::randx)
        .field("Where2Spawn", &boss1Script::Where2Spawn)
        .field("hp", &boss1Script::hp);
    addArenaSpawner<Boss2spawmEnmey>(r, "Boss2spawmEnmey")
        .field("Startpoint", &Boss2spawmEnmey::Startpoint)
        .field("endpoint", &Boss2spawmEnmey::endpoint);
    // Thirteen fields on top of the fifteen shared ones.
    addArenaSpawner<RandomEnemySpam4Boss>(r, "RandomEnemySpam4Boss")
        .field("X1", &RandomEnemySpam4Boss::X1)
        .field("X2", &RandomEnemySpam4Boss::X2)
        .field("boss", &RandomEnemySpam4Boss::boss)
        .field("Emoij_Enemy1", &RandomEnemySpam4Boss::Emoij_Enemy1)
        .field("Emoij_Enemy2", &RandomEnemySpam4Boss::Emoij_Enemy2)
        .field("Emoij_Enemy3", &RandomEnemySpam4Boss::Emoij_Enemy3)
        .field("box1", &RandomEnemySpam4Boss::box1)
        .field("box2", &RandomEnemySpam4Boss::box2)
        .field("box3", &RandomEnemySpam4Boss::box3)
        .field("boss_sprite", &RandomEnemySpam4Boss::boss_sprite)
        .field("boss_Died", &RandomEnemySpam4Boss::boss_Died)
        .field("Emoij_Enemy_sprite", &RandomEnemySpam4Boss::Emoij_Enemy_sprite)
        .field("Emoij_box_sprite", &RandomEnemySpam4Boss::Emoij_box_sprite);
    // Static members: one value for the process rather than one per boss, hence the class prefix
    // in the name and the variable itself in place of a member pointer. The four marked true have
    // the same names in addRegisters of class_values.cpp, so rename them in both places.
    r.classValue("BossDamgad.DmgCard", BossDamgad::DmgCard, true);
    r.classValue("BossDamgad.critDmg", BossDamgad::critDmg, true);
    r.classValue("BossDamgad.CritRate", BossDamgad::CritRate, true);
    r.classValue("BossDamgad.Dodge", BossDamgad::Dodge, true);
    // Passes no flag, unlike the four above, and so takes the function's default.
    r.classValue("BossDamgad.hp", BossDamgad::hp);
}

}  // namespace game
