// The registry of component types: a name is taken once, and a second registration
// under it is refused with one error line.
#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"

namespace {

// Step adds 1 and Run adds 10, so the total tells which of the two was called.
struct Walker : engine::Component {
    int steps = 0;
    void Step() { ++steps; }
    void Run() { steps += 10; }
};
struct Runner : engine::Component {};

int gSpeed = 3;

TEST(Registry, ASecondRegistrationUnderATakenNameIsRefusedWithALineNamingBoth) {
    // The log is shared by the whole program, and the test counts its error lines.
    engine::Log::clear();
    engine::TypeRegistry r;
    // Chained registration continues after a refused operation.
    r.add<Walker>("Walker").op("Step", &Walker::Step).op("Step", &Walker::Run);
    r.add<Runner>("Walker");
    r.classValue("Walker.speed", gSpeed);
    // Even the same name with the same variable is refused.
    r.classValue("Walker.speed", gSpeed);

    // The refused Runner leaves no entry behind.
    ASSERT_EQ(r.types().size(), 1u);
    const engine::TypeInfo* walker = r.find("Walker");
    EXPECT_EQ(walker->cppType, &typeid(Walker));
    ASSERT_EQ(walker->operations.size(), 1u);
    Walker w;
    walker->operation("Step")->call(w, "");
    // Had Run replaced Step, the total would be 10.
    EXPECT_EQ(w.steps, 1) << "the first registration of the operation stays";
    EXPECT_EQ(r.classValues().size(), 1u);

    std::vector<std::string> errors;
    for (const auto& l : engine::Log::lines())
        if (l.error) errors.push_back(l.text);
    // One line per refusal, in the order of the calls above: operation, type, class value.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "operation \"Step\" of Walker is registered twice; the second is refused");
    EXPECT_NE(errors[1].find("type \"Walker\" is registered twice"), std::string::npos);
    // Only fragments are compared, leaving the exact spelling of the C++ type names open.
    EXPECT_NE(errors[1].find("Walker and for"), std::string::npos) << errors[1];
    EXPECT_NE(errors[1].find("Runner; the second is refused"), std::string::npos) << errors[1];
    EXPECT_EQ(errors[2], "class value \"Walker.speed\" is registered twice; the second is refused");
    engine::Log::clear();
}

}  // namespace
