#pragma once
// The milestone claims: each needs at least its number of actichments, which it only
// counts and never spends, and is granted once. A claim short of actichments shows
// the milestone warning with how many more are needed; a claim already made does
// nothing at all. A granted claim is saved at once, its reward and its flag in one
// write; without a live state hub nothing is granted (an error line says so).
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text_label.h"

namespace game {

namespace milestones {
struct Milestone;
}

class REward_Collect : public engine::Component {
public:
    engine::Ref<engine::AudioSource> ClaimSound;  // on its own object, taken at the start
    engine::Ref<engine::TextLabel> Claimed_Text;  // "Claimed" after a claim
    engine::Ref<engine::GameObject> warring_Msg;  // the milestone warning
    engine::Ref<engine::TextLabel> warring_Text;

    void onStart() override;

    void X10();
    void X30();
    void X50();
    void X100();
    void X150();
    void X200();
    void X300();
    void X400();
    void X500();
    void X1000();
    void X2000();
    void X5000();
    void X10000();

private:
    void claim(const milestones::Milestone& milestone);
};

}  // namespace game
