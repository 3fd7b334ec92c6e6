// Areas at the edge of what a scene may hold: every size, radius, offset and scale at
// the world's size, which multiply far beyond it, still make bodies physics can move.
#include <cmath>

#include <gtest/gtest.h>

#include "support/world_fixture.h"

namespace {

class PhysicsLimits : public testsupport::WorldFixture {};

TEST_F(PhysicsLimits, ScaledAreasAtTheWorldsSizeStayFinite) {
    for (const char* area :
         {R"({"type": "CircleArea", "radius": 1000000, "offset": [1000000, -1000000]})",
          R"({"type": "BoxArea", "size": [1000000, 1000000], "offset": [1000000, 0]})",
          R"({"type": "CapsuleArea", "size": [1000000, 1000000]})"}) {
        SCOPED_TRACE(area);
        loadInline(std::string(R"({"objects": [{"name": "Giant", "scale": [1000000, 1000000, 1],
            "components": [{"type": "Body", "bodyType": "dynamic"}, )") +
                   area + "]}]}");
        frames(30);
        const auto p = object("Giant").transform.position();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << p.x << ", " << p.y;
    }
}

}  // namespace
