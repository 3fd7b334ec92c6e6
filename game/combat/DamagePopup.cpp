/*
 * Shows short floating texts, such as damage numbers, that drift, swell, shrink and fade out.
 * Create and No are the two ways in: both call spawn(), which makes an object from the template
 * named by the state hub, and then fill it through Setup or SetupColor, which meet in begin().
 * From then on onFrame() moves the popup and removes its object once it has faded. Callers get
 * null when no popup could be made.
 */
#include "game/combat/DamagePopup.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/state/PlayerState.h"

namespace game {

namespace {

int hexDigit(char c) {
    // The -1 marks a character that is no hexadecimal digit; parseColor tests for it before it
    // uses the value.
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Red, green and blue from the first six digits, alpha from digits 7-8 when the string
// has eight or more, else opaque; either case. Anything after the digits read is
// ignored. Nothing for a string shorter than six or a non-digit among those read.
std::optional<engine::Color> parseColor(std::string_view s) {
    if (s.size() < 6) return std::nullopt;
    // Seven digits count as six: the odd one is ignored and the colour stays opaque.
    const size_t read = s.size() >= 8 ? 8 : 6;
    float channel[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < read; i += 2) {
        int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // Two digits make one channel from 0 to 1: "2B" is 2 * 16 + 11 = 43, and 43 / 255 is about
        // 0.17.
        channel[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return engine::Color{channel[0], channel[1], channel[2], channel[3]};
}

constexpr engine::Color kHit{1.0f, 197 / 255.0f, 0.0f, 1.0f};         // "FFC500"
constexpr engine::Color kCriticalHit{1.0f, 43 / 255.0f, 0.0f, 1.0f};  // "FF2B00"

}  // namespace

// Each failure is logged and gives null, so Create and No need only a null check.
DamagePopup* DamagePopup::spawn(engine::Vec3 position) {
    PlayerState* hub = PlayerState::ps.get();
    if (!hub) {
        engine::Log::error(
            "DamagePopup: no state hub (PlayerState) in the scene, so no popup template");
        return nullptr;
    }
    const std::string& name = hub->pfDamagePopup.name;
    if (name.empty()) {
        engine::Log::error("DamagePopup: the state hub's pfDamagePopup names no template");
        return nullptr;
    }
    engine::World& world = hub->world();
    engine::GameObject* object = world.spawn(name, position);
    if (!object) return nullptr;  // the world has logged why
    auto* popup = object->getComponent<DamagePopup>();
    // textMesh is filled by onCreated, so this also catches a template without a label.
    if (!popup || !popup->textMesh) {
        engine::Log::error("DamagePopup: template \"" + name +
                           "\" needs a DamagePopup and a TextLabel on its root or children");
        // The object already exists in the world; without this a popup that no one fills would
        // stay behind.
        world.remove(*object);
        return nullptr;
    }
    return popup;
}

DamagePopup* DamagePopup::Create(engine::Vec3 position, int damageAmount, bool isCriticalHit) {
    DamagePopup* popup = spawn(position);
    if (popup) popup->Setup(damageAmount, isCriticalHit);
    return popup;
}

DamagePopup* DamagePopup::No(engine::Vec3 position, std::string_view Amount,
                             std::string_view color) {
    DamagePopup* popup = spawn(position);
    if (popup) popup->SetupColor(Amount, color);
    return popup;
}

void DamagePopup::Setup(int damageAmount, bool isCriticalHit) {
    // Enough for a 32-bit int: the longest, -2147483648, takes 11 characters, so to_chars cannot
    // run out of room and its error code needs no check.
    char digits[16];
    auto end = std::to_chars(digits, digits + sizeof digits, damageAmount).ptr;
    begin(std::string_view(digits, static_cast<size_t>(end - digits)), isCriticalHit ? 12.0f : 8.0f,
          isCriticalHit ? kCriticalHit : kHit);
}

void DamagePopup::SetupColor(std::string_view Amount, std::string_view color) {
    std::optional<engine::Color> parsed = parseColor(color);
    if (!parsed) {
        engine::Log::error(
            "DamagePopup: colour \"" + std::string(color) + "\" for \"" + std::string(Amount) +
            "\" is not RRGGBB or RRGGBBAA in hexadecimal digits; the popup is white");
    }
    // A bad colour costs only the colour; the text still appears.
    begin(Amount, 8.0f, parsed.value_or(engine::Color::white()));
}

void DamagePopup::onCreated() {
    textMesh = gameObject().getComponentInChildren<engine::TextLabel>();
}

void DamagePopup::begin(std::string_view text, float fontSize, engine::Color color) {
    textColor = color;
    disappearTimer = DISAPPEAR_TIMER_MAX;
    // A static counter, so a newer popup gets a higher order than the ones before it.
    ++sortingOrder;
    if (engine::TextLabel* label = textMesh.get()) {
        label->text.assign(text);
        label->fontSize = fontSize;
        label->color = textColor;
        label->sortingOrder = sortingOrder;
    }
    // Starts at (2.1, 3, 0) units per second, up and to the right; onFrame slows it down.
    moveVector = engine::Vec3{0.7f, 1.0f, 0.0f} * 3.0f;
}

void DamagePopup::onFrame() {
    const float t = world().time().deltaTime;
    engine::Transform& tf = transform();
    tf.translate(moveVector * t);
    // Never more than the whole drift in one frame: on a long frame (below 20 frames a
    // second) a larger factor would reverse the drift and make it grow frame by frame.
    moveVector = moveVector - moveVector * std::min(20.0f * t, 1.0f);

    // Grows by one unit of scale per second in the first half of the timer and shrinks at the same
    // rate afterwards, so it is near its starting scale when the timer ends and goes on shrinking
    // while it fades.
    const float grow = disappearTimer > DISAPPEAR_TIMER_MAX * 0.5f ? t : -t;
    tf.setLocalScale(tf.localScale() + engine::Vec3{grow, grow, grow});

    disappearTimer -= t;
    if (disappearTimer < 0) {
        // Loses 3 of alpha per second once the timer has run out, so an opaque popup lasts about a
        // third of a second more and a half-transparent one about a sixth.
        textColor.a -= 3.0f * t;
        if (engine::TextLabel* label = textMesh.get()) label->color = textColor;
        if (textColor.a < 0) world().remove(gameObject());
    }
}

}  // namespace game
