/*
 * Tests how a total is split into flying pieces and how those pieces travel, report and return to
 * the pool. The fixture's handler spawns pieces under the canvas, and landings and completions go
 * into one shared journal, so a test can check their order as well as their number. The tests step
 * time themselves, which lets them check delays and positions to the frame. One test takes a piece
 * straight from the pool and drives it without the handler.
 */
#include "FakeHaptics.h"
#include "interface/vyraflow/VyraFlowHandler.h"
#include "platform/Tween.h"
#include "platform/Ui.h"
#include "support/EngineTest.h"

#include <numeric>

namespace Testing {
namespace {

using Orvane::VyraFlow::VyraFlowHandler;
using Orvane::VyraFlow::VyraFlowPiece;

Template<VyraFlowPiece> PieceTemplate()
{
    return {"Piece", [](GameObject& root) -> VyraFlowPiece& {
                root.AddComponent<Ui::RectTransform>().SetSizeDelta({40, 40});
                return root.AddComponent<VyraFlowPiece>();
            }};
}

/// A flow handler on a panel of a full-screen overlay canvas, 540 by 960 units.
class FlyingPieces : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        haptics = &FakeHaptics::Install();
        GameObject& canvas = NewObject("Canvas");
        canvas.AddComponent<Ui::Canvas>();
        root = &canvas.GetTransform();
        handler = canvas.CreateChild("Panel").AddComponent<VyraFlowHandler>();
        handler->SetVyraPiece(PieceTemplate());
        // The handler is also the owner of this subscription. Once it is destroyed, landings leave
        // no "reach" entry, and the test that destroys it relies on that.
        handler->OnVyraReach.Subscribe(*handler, [this](double value, std::uint64_t tag) {
            journal.push_back(fmt::format("reach {}", value));
            tags.push_back(tag);
        });
    }

    /// The pieces under the canvas, in the order they were spawned.
    std::vector<Ref<VyraFlowPiece>> Flying() const
    {
        std::vector<Ref<VyraFlowPiece>> pieces;
        for (Transform* child : root->Children()) {
            // The handler's panel is a child of the canvas too and is skipped because it has no
            // piece.
            if (const Ref<VyraFlowPiece> piece = child->GetComponent<VyraFlowPiece>())
                pieces.push_back(piece);
        }
        return pieces;
    }

    VyraFlowHandler::CompletionCallback Completion()
    {
        return [this] { journal.push_back("complete"); };
    }

    FakeHaptics* haptics = nullptr;
    Transform* root = nullptr;
    Ref<VyraFlowHandler> handler;
    std::vector<std::string> journal;
    std::vector<std::uint64_t> tags;
};

struct SplitCase {
    double total;
    double perPoint; ///< 0 for the form with a fixed number of pieces.
    std::uint32_t pieces;
    std::vector<double> values;
};

class FlightSplit : public FlyingPieces, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(FlightSplit, SharesTheTotalOverThePieces)
{
    const SplitCase& split = GetParam();
    // A positive `perPoint` picks the overload that works out the number of pieces, with `pieces`
    // as its upper limit.
    if (split.perPoint > 0)
        handler->SpawnVyraFlowDistorted(split.total, split.perPoint, split.pieces, {0, -300}, {0, 300});
    else
        handler->SpawnVyraFlowDistorted(split.total, split.pieces, {0, -300}, {0, 300});

    std::vector<double> values;
    std::vector<float> delays;
    for (const Ref<VyraFlowPiece>& piece : Flying()) {
        values.push_back(piece->vyraValue);
        delays.push_back(piece->distortedMovementSettings.Delay);
    }
    EXPECT_EQ(values, split.values);
    // The starts are spread evenly over half a second, beginning with 0: two pieces start at 0 and
    // 0.25, and none starts at 0.5 itself.
    for (std::size_t i = 0; i < delays.size(); ++i)
        EXPECT_NEAR(delays[i], 0.5f / float(delays.size()) * float(i), 1e-5f);
}

// With 10 per piece, 25 makes two pieces of 13 and 12, while 1000 would make 100 but is held at 50
// pieces of 20. Totals of 0 and -35 still get one piece. Shares are whole numbers and the first
// pieces take the remainder, so -7 over three gives -3, -2 and -2.
INSTANTIATE_TEST_SUITE_P(, FlightSplit,
                         ::testing::Values(SplitCase{25, 10, 50, {13, 12}}, SplitCase{5, 10, 50, {5}},
                                           SplitCase{0, 10, 50, {0}},
                                           SplitCase{1000, 10, 50, std::vector<double>(50, 20)},
                                           SplitCase{-35, 10, 50, {-35}}, SplitCase{500, 10, 0, {}},
                                           SplitCase{12.5, 0, 2, {6, 6}}, SplitCase{-25, 0, 2, {-13, -12}},
                                           SplitCase{-7, 0, 3, {-3, -2, -2}}, SplitCase{7, 0, 0, {}}));

TEST_F(FlyingPieces, LandAndGoBackToThePoolWithTheCompletionBeforeTheLastValue)
{
    handler->SpawnVyraFlowDistorted(35, 3, {0, -300}, {0, 300}, Completion(), 9);
    const std::vector<Ref<VyraFlowPiece>> pieces = Flying();
    ASSERT_EQ(pieces.size(), 3u);

    // Three pieces make four entries: two landings, the completion, then the last landing.
    ASSERT_TRUE(RunUntil([&] { return journal.size() == 4; }, 5));
    EXPECT_EQ(journal.size(), 4u);
    EXPECT_EQ(journal[2], "complete");
    EXPECT_EQ(journal[3].substr(0, 5), "reach");
    EXPECT_EQ(tags, (std::vector<std::uint64_t>{9, 9, 9}));
    EXPECT_EQ(haptics->pulses[HapticKind::SoftImpact], 6);

    // A piece reports before it is back in the pool, so it gets a quarter second to finish.
    Advance(0.25);
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // A pooled piece must be back at full scale and without its callback, or the next flight would
    // start with leftovers of this one.
    for (const Ref<VyraFlowPiece>& piece : pieces) {
        EXPECT_FALSE(piece->GetGameObject().IsActiveSelf());
        EXPECT_EQ(piece->GetTransform().LocalScale(), One);
        EXPECT_FALSE(piece->OnVyraReach);
    }

    // A second flight reuses them.
    handler->SpawnVyraFlowDistorted(10, 2, {0, 0}, {0, 300});
    EXPECT_EQ(Flying()[0], pieces[0]);
}

TEST_F(FlyingPieces, HomeInToWithinThreeUnits)
{
    handler->SpawnVyraFlowDistorted(1, 1, {-200, -400}, {150, 350});
    const Ref<VyraFlowPiece> piece = Flying().front();
    ASSERT_TRUE(RunUntil([&] { return !journal.empty(); }, 5));
    // Read right after the report, this is the point where the piece counted as landed, which need
    // not be the target itself.
    const Vector3 landed = piece->GetTransform().LocalPosition();
    EXPECT_LE(glm::distance(Vector2(landed), Vector2(150, 350)), 3.f);
}

TEST_F(FlyingPieces, ReportAtOnceWhenTheyStartAtTheTarget)
{
    // From (1, 2) the target is about 2.24 units away, already inside the landing distance of
    // three. Even so, the report waits for the first frame, and the piece isn't moved onto the
    // target.
    handler->SpawnVyraFlowDistorted(2, 2, {1, 2}, {0, 0});
    const std::vector<Ref<VyraFlowPiece>> pieces = Flying();
    EXPECT_TRUE(journal.empty());

    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"reach 1"}));
    EXPECT_EQ(pieces[0]->GetTransform().LocalPosition(), Vector3(1, 2, 0));

    // The second waits for its delay of a quarter second.
    Advance(0.25 - 2.0 / 60);
    // One frame had passed before the last step, so the time is now one frame short of the delay.
    // The next step ends one frame beyond it.
    EXPECT_EQ(journal.size(), 1u);
    Advance(2.0 / 60);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(FlyingPieces, LoseTheirSidewaysPushHalfASecondAfterTheyPopUp)
{
    handler->SpawnVyraFlowDistorted(1, 1, {0, -480}, {0, 480});
    const Ref<VyraFlowPiece> piece = Flying().front();
    const float initial = piece->distortedMovementSettings.DistortionMagnitude;
    EXPECT_EQ(initial, 0.5f);

    Frames(1);
    Advance(0.25);
    // The push falls evenly from 0.5 to 0 over half a second, so about half of it is left after a
    // quarter second. The tolerance covers the extra first frame.
    EXPECT_NEAR(piece->distortedMovementSettings.DistortionMagnitude, 0.25f, 0.02f);
    // The push has bent the path off the straight line up the middle.
    EXPECT_NE(piece->GetTransform().LocalPosition().x, 0);
    Advance(0.25 + 1.0 / 60);
    EXPECT_EQ(piece->distortedMovementSettings.DistortionMagnitude, 0);
}

TEST_F(FlyingPieces, SkipWhatThePoolCannotGiveAndThenNeverComplete)
{
    // An empty template leaves the pool nothing to spawn. The completion depends on pieces
    // landing, so it isn't called.
    handler->SetVyraPiece({});
    handler->SpawnVyraFlowDistorted(30, 3, {0, 0}, {0, 100}, Completion());
    Advance(2);
    EXPECT_TRUE(Flying().empty());
    EXPECT_TRUE(journal.empty());
}

TEST_F(FlyingPieces, StillLandAndCompleteWhenTheHandlerIsGone)
{
    handler->SpawnVyraFlowDistorted(20, 2, {0, -300}, {0, 300}, Completion());
    // The pieces hang under the canvas and not under the handler's panel, so they outlive it.
    Destroy(handler->GetGameObject());
    ASSERT_TRUE(RunUntil([&] { return !journal.empty(); }, 5));
    EXPECT_EQ(journal, (std::vector<std::string>{"complete"}));
    Advance(0.25);
    EXPECT_TRUE(Flying().empty());
}

TEST_F(FlyingPieces, MapTheTargetToThePositionOfTheTopCanvas)
{
    GameObject& icon = root->GetGameObject().CreateChild("Icon");
    icon.AddComponent<Ui::RectTransform>().SetAnchoredPosition({100, 200});
    // Rates are shares of the canvas size measured from its centre: 0.5 of 540 is 270 and -0.25 of
    // 960 is -240.
    EXPECT_EQ(handler->RateToPosition({.5f, -.25f}), Vector2(270, -240));
    EXPECT_LT(glm::distance(handler->TransformToScreenPosition(icon.GetTransform()), Vector2(100, 200)), 1e-3f);

    handler->SpawnVyraFlow(10, 10, 50, Vector2{0, 0}, icon.GetTransform());
    EXPECT_LT(glm::distance(Flying().front()->moveTarget, Vector2(100, 200)), 1e-3f);
}

TEST_F(FlyingPieces, CanSpreadAndThenMoveInTwoSteps)
{
    const Ref<VyraFlowPiece> piece = Pool::Spawn(PieceTemplate(), *root);
    Orvane::VyraFlow::TwoStepMovementSettings settings;
    settings.SpreadDirection = {0, 2};
    settings.SpreadTime = 0.5f;
    settings.MoveTime = 0.5f;
    piece->Init({200, 0}, 7, settings);
    double reached = 0;
    piece->OnVyraReach = [&](double value) { reached = value; };
    piece->TwoStepMovement();

    // Straight up by 25 to 100 units first, growing from nothing.
    Advance(0.5 - 1.0 / 60);
    // This is one frame before the spread ends, so the lower bound is 20 rather than 25 and the
    // scale is only near 1.
    const Vector3 spread = piece->GetTransform().LocalPosition();
    EXPECT_EQ(spread.x, 0);
    EXPECT_GT(spread.y, 20);
    EXPECT_LE(spread.y, 100);
    EXPECT_GT(piece->GetTransform().LocalScale().x, .9f);
    EXPECT_EQ(reached, 0);

    Advance(0.5 + 3.0 / 60);
    EXPECT_EQ(reached, 7);
    EXPECT_EQ(piece->GetTransform().LocalPosition(), Vector3(200, 0, 0));
    // Unlike the distorted flights, this movement gives no haptic pulse.
    EXPECT_TRUE(haptics->pulses.empty());
    Advance(0.25);
    EXPECT_FALSE(piece->GetGameObject().IsActiveSelf());
}

} // namespace
} // namespace Testing
