#pragma once
// The shop screen: three loot boxes, fixed exchanges and packs. Every purchase shows
// its prize on the shared reward panel through one of three reveals (legendary, epic,
// rare) for 2 s, and saves at once; one that cannot be paid shows the warning popup
// and changes nothing.
//
// A purchase changes its price and its prize in the registers first and then writes
// the save file once, so the file never holds one without the other. Without a live
// state hub there is nowhere to save to: the purchase is refused with an error line
// and nothing changes.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/gfx/particle_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

namespace game {

namespace shop_tables {
struct Box;
struct Exchange;
struct ItemTable;
enum class RevealKind;
}  // namespace shop_tables

class shop : public engine::Component {
public:
    int rand = 0;  // the last whole number drawn; random amounts are shown from it

    // Each reveal's value label and name label.
    engine::Ref<engine::TextLabel> Legendry, LegendryP1;
    engine::Ref<engine::TextLabel> Epiq, EpiqP1;
    engine::Ref<engine::TextLabel> Rara, RaraP1;
    engine::Ref<engine::GameObject> Panel;    // the reward panel
    engine::Ref<engine::GameObject> BgPanel;  // shown behind it
    engine::Ref<engine::ParticleEffect> LegendryExplsion, EpiqExplsion, RaraExplsion;
    engine::Ref<engine::GameObject> WaringPopUp;  // shown when a purchase cannot be paid
    engine::Ref<engine::TextLabel> WaringInfo;
    // The prize's picture on the reward panel (a sprite per kind of prize); optional.
    engine::Ref<engine::Image> PrizePicture;

    // Loot boxes: pay, draw a prize number from 1 to 11, grant that prize.
    void UniqueBox();
    void GoldBox();
    void RareBox();

    // Exchanges: a fixed price for a fixed amount.
    void KeyX1();
    void ActichmentX9();
    void CoinX200();
    void OMZX200();
    void LegendrayBookX2();
    void RareBookX1();
    void RareBookX8();
    void bossTicket();
    void UniqueStarX1();

    // Packs: a fixed amount, no price.
    void UniqueKeyX2();
    void UniqueKeyX7();
    void UniqueStarX5();
    void UniqueStarX25();
    void UniqueStarX99();
    void CoinX100k();

    // Start one reveal: panel, background and burst shown now, cleared 2 s later.
    void legendray();
    void epiq();
    void rara();

private:
    void open(const shop_tables::Box& box);
    void trade(const shop_tables::Exchange& exchange);
    void unlock(const shop_tables::ItemTable& table);
    // Starts the reveal, then fills its labels and the picture.
    void show(shop_tables::RevealKind reveal, const std::string& value, const char* name,
              const char* picture);
    void warn(std::string text);
    int draw(int min, int max);
    static std::string times(int amount);  // "X" and the amount
    // A purchase needs a hub to save to (see the top of this file).
    bool hubReady() const;
    engine::Routine Reveal(engine::Ref<engine::TextLabel> value,
                           engine::Ref<engine::TextLabel> name,
                           engine::Ref<engine::ParticleEffect> burst);
};

}  // namespace game
