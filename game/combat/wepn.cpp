#include "game/combat/wepn.h"

#include <string_view>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/player/Movement.h"

namespace game {

namespace {

struct ShotType {
    std::string_view name;
    engine::TemplateRef wepn::*field;
};

// Shot names as the shot collection writes them into wepn::shotName; case counts.
constexpr ShotType kShotTypes[] = {
    {"Base", &wepn::Base},     {"BlackHole", &wepn::BlackHole}, {"Forzen", &wepn::Forzen},
    {"Ice", &wepn::Ice},       {"lighting", &wepn::lighting},   {"LightingT", &wepn::LightingT},
    {"Nova", &wepn::Nova},     {"Nuke", &wepn::Nuke},           {"Plasma", &wepn::Plasma},
    {"Proton", &wepn::Proton}, {"Rocke", &wepn::Rocke},         {"Sniper", &wepn::Sniper},
    {"Soul", &wepn::Soul},     {"Spike", &wepn::Spike},
};

constexpr double kShotSpacing = 0.1;  // seconds of game time between two shots

}  // namespace

const engine::TemplateRef* wepn::templateFor(const std::string& name) const {
    for (const ShotType& t : kShotTypes)
        if (t.name == name) return &(this->*t.field);
    return nullptr;
}

void wepn::ShotBtn() {
    if (timeBtwShot > 0) return;
    const double clock = world().time().time;
    if (!(clock > nextSpawm)) return;
    nextSpawm = clock + kShotSpacing;
    if (engine::ParticleEffect* flash = shotEffect.get()) flash->play();

    const engine::TemplateRef* shot = templateFor(shotName);
    if (!shot || !*shot) return;
    engine::GameObject* point = shotPoint.get();
    if (!point) point = &gameObject();
    world().spawn(shot->name, point->transform.position(), point->transform.rotation());
}

void wepn::onStart() {
    if (!shotPoint)
        engine::Log::error("wepn on \"" + gameObject().path() +
                           "\": no shotPoint, so shots start at the weapon itself");
}

void wepn::Flip() {
    engine::Vec3 s = transform().localScale();
    transform().setLocalScale({-s.x, s.y, s.z});
    facingRight = !facingRight;
    // Mirroring the scale moves the shot point to the other side but leaves its
    // rotation alone; a half turn about the vertical axis points it the other way and
    // mirrors any upward or downward aim with it.
    if (engine::GameObject* point = shotPoint.get())
        point->transform.setRotation(engine::Quat::euler(0, 180, 0) * point->transform.rotation());
}

void wepn::onFrame() { zPress.noteFrame(world(), world().input().keyPressed("Z")); }

void wepn::onFixedStep() {
    const float steering = Movement::moveInputs;
    if ((!facingRight && steering > 0) || (facingRight && steering < 0)) Flip();
    // Every press of Z counts, also one in a frame without a physics step.
    if (zPress.take(world(), world().input().keyPressed("Z")) && timeBtwShot <= 0) ShotBtn();
}

}  // namespace game
