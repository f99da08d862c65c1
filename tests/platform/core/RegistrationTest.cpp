/*
 * Checks that repeating a registration changes nothing and that a name already taken refuses
 * another type. Both tests work on the registries directly, without an engine.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/EngineTypes.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/TypeRegistry.h"

using namespace platform;

namespace {
struct FirstProbe : Component {};
struct SecondProbe : Component {};
} // namespace

TEST(Registration, ANameNamesOneTypeAndRegisteringAgainChangesNothing) {
    ComponentRegistry::add<FirstProbe>("RegistrationProbe");
    const ComponentType* first = ComponentRegistry::find("RegistrationProbe");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "RegistrationProbe");
    ComponentRegistry::add<FirstProbe>("RegistrationProbe");
    // The same pointer, not just an equal entry: whoever kept the first result can go on using it.
    EXPECT_EQ(ComponentRegistry::find("RegistrationProbe"), first);
    // The check after this one shows that the refused type did not replace the first.
    EXPECT_THROW(ComponentRegistry::add<SecondProbe>("RegistrationProbe"), std::logic_error);
    EXPECT_EQ(ComponentRegistry::find("RegistrationProbe"), first);
}

TEST(Registration, TheEngineListsRunTwiceKeepOneSystemOfEachKindInItsPlace) {
    std::vector<std::type_index> before;
    for (const auto& e : EngineSystemRegistry::entries()) before.push_back(e.type);
    // With an empty list the comparison below would hold without showing that anything was kept.
    ASSERT_FALSE(before.empty());
    registerEngineTypes();
    std::vector<std::type_index> after;
    for (const auto& e : EngineSystemRegistry::entries()) after.push_back(e.type);
    EXPECT_EQ(after, before);
    EXPECT_NE(ComponentRegistry::find("Body2D"), nullptr);
}
