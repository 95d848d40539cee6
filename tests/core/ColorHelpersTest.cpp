/*
 * Tests the colour helpers from plain values up to components, and then the ease curves. The first
 * tests convert between colours, packed codes and hex text and change single parts of a colour.
 * The fixture tests apply such changes to text, images and meshes on live objects, and also cover
 * adding and copying components and looking up animator parameters. The last test compares the
 * curves with values that can be worked out by hand.
 */
#include "core/extensions/ColorExtensions.h"
#include "core/extensions/ComponentExtensions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/GraphicExtensions.h"
#include "core/extensions/IntegerExtensions.h"
#include "core/utilities/EaseFunctionHelper.h"
#include "platform/Render.h"
#include "platform/Ui.h"
#include "platform/animation/Animator.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Orvane;

// Compares each channel within 0.0001. One step of an 8-bit channel is 1/255, about 0.0039, so a
// code that is off by one still fails.
MATCHER_P(IsColor, expected, "")
{
    return std::abs(arg.r - expected.r) < 1e-4f && std::abs(arg.g - expected.g) < 1e-4f &&
           std::abs(arg.b - expected.b) < 1e-4f && std::abs(arg.a - expected.a) < 1e-4f;
}

// Green is 128/255 and not 0.5, because that is what the byte 0x80 stands for.
const Color Orange{1, 128.f / 255, 0, 1};

TEST(ColorCodes, ACodeIsRedGreenBlueAndAlphaFromItsHighByteDown)
{
    EXPECT_THAT(IntegerExtensions::ToColor(0xFF8000FFu), IsColor(Orange));
    // As an int the same bits are the negative number -8388353, because red fills the top byte.
    // The sign must not leak into the channels.
    EXPECT_THAT(IntegerExtensions::ToColor(int(0xFF8000FFu)), IsColor(Orange));
    EXPECT_EQ(IntegerExtensions::ToColor(0u), Color::Clear);
    // The text holds red, green and blue only: the alpha of 10 is left out.
    EXPECT_EQ(ColorExtensions::ColorToHex({255, 128, 0, 10}), "FF8000");
}

TEST(ColorCodes, AHexTextReadsWithOrWithoutItsPrefixAndRefusesWhatIsNotHex)
{
    for (const char* text : {"FF8000", "#FF8000", "0xFF8000", "ff8000", "0x#FF8000"})
        EXPECT_THAT(ColorExtensions::HexToColor(text), IsColor(Orange)) << text;
    EXPECT_THAT(ColorExtensions::HexToColor("FF800080"), IsColor(Orange.WithAlpha(128.f / 255)));
    EXPECT_THAT(ColorExtensions::HexToColor("FF8000801"), IsColor(Orange)); // Alpha only from exactly eight.
    // Refused are texts with fewer than six digits after the prefix and texts with anything but
    // hex digits, inner spaces included. FF8000ZZ has a good colour, but with eight characters its
    // last two are read as alpha.
    for (const char* text : {"", "#", "FF80", "0x12345", "GG8000", "FF 800", "FF8000ZZ"})
        EXPECT_THROW(ColorExtensions::HexToColor(text), std::invalid_argument) << text;
}

TEST(ColorArithmetic, ChangesKeepWhatTheyDoNotName)
{
    const Color c{0.2f, 0.4f, 0.6f, 0.5f};
    EXPECT_EQ(ColorExtensions::ChangeAlpha(c, 0.1f), (Color{0.2f, 0.4f, 0.6f, 0.1f}));
    EXPECT_EQ(ColorExtensions::ChangeColor(c, Color::White), (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(ColorExtensions::Opaque(c), (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_THAT(ColorExtensions::Invert(c), IsColor(Color{0.8f, 0.6f, 0.4f, 0.5f}));

    // A positive amount moves each channel that share of the way to white, so 0 becomes 0.5 and 1
    // stays. A negative one scales toward black: 1 * (1 - 0.5) = 0.5. Alpha is not kept here: 0.3
    // goes in and 1 comes out.
    EXPECT_THAT(ColorExtensions::ChangeColorBrightness({1, 0, 0, 0.3f}, 0.5f), IsColor(Color{1, 0.5f, 0.5f, 1}));
    EXPECT_THAT(ColorExtensions::ChangeColorBrightness(Color::White, -0.5f), IsColor(Color{0.5f, 0.5f, 0.5f, 1}));

    EXPECT_TRUE(ColorExtensions::IsApproximatelyWhite({1, 1, 1, 0}));
    EXPECT_FALSE(ColorExtensions::IsApproximatelyWhite({1, 0, 0, 1}));
    EXPECT_TRUE(ColorExtensions::IsApproximatelyBlack({0, 0, 0, 0.5f}));
    // Alpha plays no part in either check, and the tolerance is tight: a blue of 0.000001 is
    // already not black.
    EXPECT_FALSE(ColorExtensions::IsApproximatelyBlack({0, 0, 1e-6f, 1}));

    // Pure red has hue 0, saturation 1 and value 1. Each of these helpers replaces one of the
    // three and returns the result in HSV form, not as a colour.
    const Utilities::ColorHSV darker = ColorExtensions::V({1, 0, 0, 0.25f}, 0.5f);
    EXPECT_EQ(darker.h, 0);
    EXPECT_EQ(darker.s, 1);
    EXPECT_EQ(darker.v, 0.5f);
    EXPECT_EQ(darker.a, 0.25f);
    EXPECT_FLOAT_EQ(ColorExtensions::H({1, 0, 0, 1}, 0.3f).h, 0.3f);
    EXPECT_FLOAT_EQ(ColorExtensions::S({1, 0, 0, 1}, 0.3f).s, 0.3f);
}

using ColorOnComponents = EngineTest;

TEST_F(ColorOnComponents, AGraphicsAlphaValueAndSaturationChangeAndTheRestStays)
{
    TextMesh& text = NewObject().AddComponent<TextMesh>();
    text.SetColor({1, 0.5f, 0, 1});
    GraphicExtensions::SetAlpha(text, 0.25f);
    EXPECT_EQ(text.GetColor(), (Color{1, 0.5f, 0, 0.25f}));
    // The value is the largest channel, here 1. Setting it to 0.5 at the same hue and saturation
    // halves each channel, so 1, 0.5, 0 becomes 0.5, 0.25, 0.
    GraphicExtensions::SetColorV(text, 0.5f);
    EXPECT_THAT(text.GetColor(), IsColor(Color{0.5f, 0.25f, 0, 0.25f}));
    // Without saturation the channels all equal the value, which the step before left at 0.5.
    SpriteRendererExtensions::SetColorS(text, 0);
    EXPECT_THAT(text.GetColor(), IsColor(Color{0.5f, 0.5f, 0.5f, 0.25f}));

    // An interface graphic, as the toggle buttons fade theirs.
    Ui::Image& image = NewObject().AddComponent<Ui::Image>();
    image.SetColor({0.2f, 0.4f, 0.6f, 1});
    GraphicExtensions::SetAlpha(image, 0.5f);
    EXPECT_EQ(image.GetColor(), (Color{0.2f, 0.4f, 0.6f, 0.5f}));
}

TEST_F(ColorOnComponents, AMeshIsPaintedInItsFiltersOwnCopy)
{
    GameObject& object = NewObject();
    MeshFilter& filter = object.AddComponent<MeshFilter>();
    auto shared = Shapes::Box();
    // Removes the vertex colours, so that the next check shows that a mesh without them reads as
    // white.
    shared->SetColors({});
    filter.SetSharedMesh(shared);
    EXPECT_EQ(MeshFilterExtensions::GetMeshColor(filter), Color::White);

    TextMesh& other = object.AddComponent<TextMesh>();
    // The call goes through another component of the same object, and the helper finds the filter
    // beside it.
    ComponentExtensions::ChangeMeshColor(other, 0x00FF00FFu);
    EXPECT_EQ(MeshFilterExtensions::GetMeshColor(filter), (Color{0, 1, 0, 1}));
    // The filter now holds its own copy with one colour per vertex. The mesh it was given stays
    // unpainted, as other filters may share it.
    EXPECT_EQ(filter.SharedMesh()->Colors().size(), std::size_t(shared->VertexCount()));
    EXPECT_TRUE(shared->Colors().empty());

    ComponentExtensions::ChangeMeshColor(other, Color32{255, 0, 0, 255});
    EXPECT_EQ(MeshFilterExtensions::GetMeshColor(filter), Color::Rgb(0xFF0000));

    // Without a filter, or a filter without a mesh, nothing happens.
    ComponentExtensions::ChangeMeshColor(NewObject().AddComponent<TextMesh>(), Color::Black);
    MeshFilter& empty = NewObject().AddComponent<MeshFilter>();
    ComponentExtensions::ChangeMeshColor(empty, Color::Black);
    EXPECT_EQ(MeshFilterExtensions::GetMeshColor(empty), Color::White);
}

TEST_F(ColorOnComponents, ComponentsAreFoundOrAddedOnceAndCopiedByTheirFieldTables)
{
    GameObject& object = NewObject();
    Light& light = GameObjectExtensions::GetOrAddComponent<Light>(object);
    // Comparing addresses shows that the second call returned the first light and added no other.
    EXPECT_EQ(&GameObjectExtensions::GetOrAddComponent<Light>(object), &light);

    light.intensity = 2.5f;
    light.type = LightType::Point;
    GameObject& destination = NewObject("Copy");
    Component& copy = GameObjectExtensions::CopyComponent(destination, light);
    // An assertion, because the casts below are only valid if the copy really is a Light.
    ASSERT_EQ(typeid(copy), typeid(Light));
    EXPECT_EQ(static_cast<Light&>(copy).intensity, 2.5f);
    EXPECT_EQ(static_cast<Light&>(copy).type, LightType::Point);
    EXPECT_EQ(destination.GetComponent<Light>().Get(), &copy);
}

TEST_F(ColorOnComponents, AnAnimatorHasTheParametersOfItsController)
{
    Animator& animator = NewObject().AddComponent<Animator>();
    // An animator without a controller has no parameters, and asking is no error.
    EXPECT_FALSE(AnimatorExtensions::HasParameter(animator, "Run"));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Run", ParameterType::Bool);
    controller->AddParameter("Attack", ParameterType::Trigger);
    animator.SetController(controller);
    EXPECT_TRUE(AnimatorExtensions::HasParameter(animator, "Run"));
    EXPECT_TRUE(AnimatorExtensions::HasParameter(animator, "Attack"));
    // Parameter names are case-sensitive.
    EXPECT_FALSE(AnimatorExtensions::HasParameter(animator, "run"));
}

TEST(EaseCurves, KnownPointsOfTheCurves)
{
    namespace Ease = Utilities::EaseFunctionHelper;
    // The type of the function pointer picks the one-argument overload of each curve. The input is
    // held to 0..1, so Linear gives 1 at 1.5. EaseInOutCubic at 0.75 is 1 - 0.5^3 / 2 = 0.9375.
    const struct {
        float (*curve)(float);
        float at;
        float expected;
    } points[] = {
        {Ease::Linear, 1.5f, 1},
        {Ease::EaseInQuad, 0.5f, 0.25f},
        {Ease::EaseOutQuad, 0.5f, 0.75f},
        {Ease::EaseInOutQuad, 0.25f, 0.125f},
        {Ease::EaseInOutCubic, 0.75f, 0.9375f},
        {Ease::EaseOutQuart, 0.5f, 0.9375f},
        {Ease::EaseInOutQuint, 0.5f, 0.5f},
        {Ease::EaseInSine, 1, 1},
        {Ease::EaseInOutSine, 0.5f, 0.5f},
        {Ease::EaseOutExpo, 0, 0},
        {Ease::EaseOutCirc, 0, 0},
        {Ease::EaseOutBounce, 1, 1},
        {Ease::EaseOutBounce, 0.25f, 7.5625f * 0.0625f},
        {Ease::EaseInBounce, 0, 0},
        {Ease::EaseInOutBounce, 0.5f, 0.5f},
        {Ease::EaseInBack, 1, 1},
        {Ease::EaseOutBack, 0, 0},
        {Ease::EaseInElastic, 1, 1},
        {Ease::EaseOutElastic, 0, 0},
        {Ease::EaseInOutElastic, 1, 1},
        {Ease::Spring, 1, 1},
        {Ease::Spring, 0, 0},
    };
    for (const auto& point : points)
        EXPECT_NEAR(point.curve(point.at), point.expected, 1e-5f) << point.at;

    // The longer form takes start, end and progress, and hits both ends exactly.
    EXPECT_EQ(Ease::EaseOutElastic(3, 7, 1), 7);
    EXPECT_EQ(Ease::EaseInElastic(3, 7, 0), 3);
    // The eased progress is 0.5 * 0.5 = 0.25, so the result is 2 + 4 * 0.25 = 3.
    EXPECT_FLOAT_EQ(Ease::EaseInQuad(2, 6, 0.5f), 3);
    EXPECT_LT(Ease::EaseInBack(0.2f), 0); // It pulls back before it goes.
    // Angles in degrees take the shorter way round. From 350 to 10 that is +20, so halfway is 360,
    // which is not wrapped to 0. From 10 to 350 it is -20, so halfway is 0.
    EXPECT_FLOAT_EQ(Ease::Slerp(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(Ease::Slerp(10, 350, 0.5f), 0);
    EXPECT_FLOAT_EQ(Ease::Slerp(10, 50, 0.5f), 30);
    EXPECT_EQ(Ease::Punch(2, 0), 0);
    EXPECT_EQ(Ease::Punch(2, 1), 0);
    // The first argument is the strength and the swing dies away as a power of two: the exponent
    // is -10 * 0.075 = -0.75, which leaves about 1.19 of the 2.
    EXPECT_NEAR(Ease::Punch(2, 0.075f), std::pow(2.f, -0.75f) * 2, 1e-5f);
    EXPECT_EQ(Ease::EaseOutSine(Vector3(0), Vector3(2, 4, 6), 1), Vector3(2, 4, 6));
}

} // namespace
} // namespace Testing
