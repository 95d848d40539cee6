/*
 * Checks the validation walk over objects that list their own fields and the marks on them. The
 * walk looks at marked fields, enters the objects behind them and collects its messages under the
 * name of the type that holds the field. Small local types each isolate one rule, such as unmarked
 * members, null pointers or cycles, and the last test applies the same walk to the real settings.
 * Empty texts depend on the running platform, which is Android unless a test changes it and
 * restarts.
 */
#include "framework/settings/VyraFrameworkSettings.h"
#include "framework/validation/SettingsValidator.h"
#include "framework/validation/VyraValidationExtension.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Orvane;
using namespace Orvane::Framework::Validation::Attributes;
using Orvane::Framework::Common::Abstract::VyraPlatformSpecificString;
using Orvane::Framework::Validation::Extensions::ValidationResult;
using Orvane::Framework::Validation::Extensions::VyraValidationExtension::VyraValidate;
using ::testing::ElementsAre;
using ::testing::Pair;

// The inner key is marked as required, but `inner` itself has no mark, so the walk does not get as
// far as the key.
struct Unmarked {
    struct Inner {
        std::string key;
        static constexpr auto Fields() { return std::tuple{Field("key", &Inner::key, VyraRequiredStringAttribute{})}; }
    } inner;
    static constexpr auto Fields() { return std::tuple{Field("inner", &Unmarked::inner)}; }
};

struct Keys {
    // Has one text for each platform, and the mark judges only the one for the platform in use.
    VyraPlatformSpecificString token;
    // A required pointer is checked twice: for being set, and then as an object to enter.
    std::shared_ptr<Unmarked> extra;
    static constexpr auto Fields()
    {
        return std::tuple{Field("token", &Keys::token, VyraRequiredStringAttribute{}),
                          Field("extra", &Keys::extra, VyraRequiredAttribute{})};
    }
};

/// A node that may point back up the tree.
struct Node {
    // Shared ownership lets a node point back to an earlier one, but such a ring keeps itself
    // alive until a link is cut.
    std::shared_ptr<Node> next;
    std::string label;
    static constexpr auto Fields()
    {
        return std::tuple{Field("next", &Node::next, VyraRequiredAttribute{}),
                          Field("label", &Node::label, VyraRequiredStringAttribute{})};
    }
};

using Validation = EngineTest;

TEST_F(Validation, AMissingObjectIsOneMessage)
{
    // The cast gives the null pointer a type, from which the call can tell what to validate. With
    // no object to walk, the message stands under a general heading instead of the type's name.
    const ValidationResult result = VyraValidate(static_cast<const Keys*>(nullptr));
    EXPECT_THAT(result.Errors, ElementsAre(Pair("Object Validation", ElementsAre("Object is null."))));
}

TEST_F(Validation, MembersWithoutMarksAreNotEntered)
{
    EXPECT_TRUE(VyraValidate(Unmarked{}).IsValid());
}

TEST_F(Validation, AMissingRequiredMemberGivesItsOwnMessageAndTheNullObjectsOne)
{
    Keys keys;
    // The test runs as Android, so the iOS text does not count and the token is reported as empty.
    keys.token.iOS = "set on iOS only";
    const ValidationResult result = VyraValidate(keys);
    EXPECT_THAT(result.Errors,
                ElementsAre(Pair("Keys", ElementsAre("The token is empty or null.", "The extra is null.")),
                            Pair("Object Validation", ElementsAre("Object is null."))));
}

TEST_F(Validation, APerPlatformTextCountsOnlyForTheRunningPlatform)
{
    Keys keys;
    keys.token.iOS = "set";
    // The object's inner key is empty, yet it adds no message, because that member is not marked.
    // The token alone decides the result.
    keys.extra = std::make_shared<Unmarked>();
    EXPECT_FALSE(VyraValidate(keys).IsValid()) << "Android";
    // This `settings` belongs to the test engine, not to the framework. The new platform takes
    // effect with the restart, and the unchanged `keys` then become valid.
    settings.device.platform = Platform::IPhone;
    Restart();
    EXPECT_TRUE(VyraValidate(keys).IsValid()) << "iOS";
}

TEST_F(Validation, WholeNumbersMustFitTheirBounds)
{
    const VyraRequiredIntAttribute bounded{.Min = 1, .Max = 10};
    // Without a Min there is no lower limit, so -5 passes. Zero is still refused although it lies
    // below Max, because it needs CanBeZero of its own.
    const VyraRequiredIntAttribute capped{.Max = 10};
    const VyraRequiredIntAttribute zeroAllowed{.Max = 10, .CanBeZero = true};
    for (const int number : {0, 11, 100})
        EXPECT_FALSE(bounded.IsValid(number)) << number;
    for (const int number : {1, 10})
        EXPECT_TRUE(bounded.IsValid(number)) << number;
    EXPECT_TRUE(capped.IsValid(-5));
    EXPECT_FALSE(capped.IsValid(0));
    EXPECT_TRUE(zeroAllowed.IsValid(0));
    // 5 lies within the bounds, but the type is checked before the value: a 64-bit number or a
    // text is refused whatever it holds.
    EXPECT_FALSE(bounded.IsValid(std::int64_t(5))) << "only a 32-bit number";
    EXPECT_FALSE(bounded.IsValid(std::string("5")));
    EXPECT_EQ(bounded.FormatErrorMessage("count"), "The count does not fit given conditions");
}

TEST_F(Validation, ACycleEndsTheWalk)
{
    auto first = std::make_shared<Node>();
    first->next = std::make_shared<Node>();
    // Closes the ring: first leads to the second node and back to first. Each node is visited
    // once, so two empty labels give two messages, both under the shared type name. `next` is set
    // in both and adds none.
    first->next->next = first;
    const ValidationResult result = VyraValidate(*first);
    EXPECT_THAT(result.Errors,
                ElementsAre(Pair("Node", ElementsAre("The label is empty or null.", "The label is empty or null."))));
    first->next->next.reset(); // no cycle left to keep them alive
}

TEST_F(Validation, TheSettingsNameTheirMissingKeysInOneError)
{
    const VyraFrameworkSettings settings;
    EXPECT_FALSE(settings.Validate());
    // The message groups the missing keys under the name of the member that holds them, in the
    // order the fields are listed.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("VyraFrameworkSettings is invalid! Please check\n"
                                              "--GameAnalyticsKeys\n"
                                              "----The GameKey is empty or null.\n"
                                              "----The SecretKey is empty or null.\n"
                                              "--AdjustKeys\n"
                                              "----The AppToken is empty or null."));

    VyraFrameworkSettings filled;
    // Filling the Android side is enough, as the iOS texts are not looked at on this platform.
    filled.GameAnalyticsKeys.GameKey.android = "g";
    filled.GameAnalyticsKeys.SecretKey.android = "s";
    filled.AdjustKeys.AppToken.android = "a";
    EXPECT_TRUE(filled.Validate());
    EXPECT_TRUE(log.Has("VyraFrameworkSettings is valid for use."));
    EXPECT_TRUE(Utilities::SettingsValidator().Validate(filled).IsValid()) << "the same walk under the settings' names";
}

} // namespace
} // namespace Testing
