/*
 * Checks how the panel registry finds, lists, shows and creates panels by type. Panels made under
 * the service register themselves as they wake, and the order in which they do so decides which
 * one a lookup returns. The creation tests hand the service templates, either through its own list
 * or in the call, and look at the parent, the sibling order and the result when nothing fits.
 */
#include "PanelTest.h"
#include "interface/panels/HiddenPanel.h"

#include <typeinfo>

namespace Testing {
namespace {

using Orvane::PanelSystem::IPanel;
using Orvane::PanelSystem::PanelTemplate;
using Orvane::Tests::RecordingPanel;

// An empty second panel type, which lets the tests tell a lookup by type from one that merely
// takes the newest panel.
class OtherPanel final : public Orvane::PanelSystem::BasePanel {};

// Makes a template whose root carries a position of its own, so that a test can see that creation
// under a parent keeps it.
Template<RecordingPanel> RecordingTemplate()
{
    return {"Recording", [](GameObject& root) -> RecordingPanel& {
                root.GetTransform().SetLocalPosition({5, 6, 0});
                return root.AddComponent<RecordingPanel>();
            }};
}

using PanelRegistry = PanelTest;

TEST_F(PanelRegistry, FindsTheMostRecentlyRegisteredPanelOfAType)
{
    auto& first = MakePanel("First");
    auto& other = MakePanel<OtherPanel>("Other");
    auto& second = MakePanel("Second");
    EXPECT_EQ(service->Get<RecordingPanel>(), Ref<RecordingPanel>(second));
    EXPECT_EQ(service->Get<OtherPanel>(), Ref<OtherPanel>(other));
    // Every panel matches the interface, so the newest of all three wins, and that is the second
    // recording panel.
    EXPECT_EQ(service->Get<IPanel>(), Ref<IPanel>(second));
    EXPECT_FALSE(service->Get<Orvane::PanelSystem::HiddenPanel>());

    service->Show<RecordingPanel>();
    EXPECT_TRUE(second.IsAppearing());
    EXPECT_FALSE(first.IsAppearing());
    // A panel that is still appearing does not count as visible yet, which holds for the service
    // as for the panel.
    EXPECT_FALSE(service->IsAnyVisible());
    Frames(2);
    EXPECT_TRUE(service->IsVisible<RecordingPanel>());
    EXPECT_FALSE(service->IsVisible<OtherPanel>());
    EXPECT_TRUE(service->IsAnyVisible());

    // Takes the panel out of the registry within the call, so the lookup falls back to the first
    // panel with no frame in between. That one was never shown, hence the false below.
    DestroyImmediate(second.GetGameObject());
    EXPECT_EQ(service->Get<RecordingPanel>(), Ref<RecordingPanel>(first));
    EXPECT_FALSE(service->IsVisible<RecordingPanel>());
    service->Hide<OtherPanel>();
    EXPECT_TRUE(other.IsDisappearing());
}

TEST_F(PanelRegistry, ListsAPanelOnceHoweverOftenItIsAdded)
{
    auto& panel = MakePanel();
    // The panel registered itself when it was made, so these are the second and third attempts. A
    // single Remove then empties the list, and another one does no harm.
    service->Add(panel);
    service->Add(panel);
    EXPECT_EQ(service->Panels().size(), 1u);
    service->Remove(panel);
    EXPECT_TRUE(service->Panels().empty());
    service->Remove(panel);
    EXPECT_TRUE(service->Panels().empty());
}

TEST_F(PanelRegistry, CreatesFromTheFirstTemplateOfTheTypeAboveItsSiblings)
{
    service->panelPrefabs = {
        Template<OtherPanel>("Other", [](GameObject& root) -> OtherPanel& { return root.AddComponent<OtherPanel>(); }),
        RecordingTemplate()};
    // Gives the service an earlier child, without which the check for the last sibling would hold
    // in any case.
    MakePanel("Before");

    // An empty template makes the service search its own list for one of the type asked for.
    const Ref<RecordingPanel> created = service->Create<RecordingPanel>(PanelTemplate());
    ASSERT_TRUE(created);
    EXPECT_EQ(created->Name(), "Recording");
    EXPECT_EQ(created->GetTransform().Parent(), &service->GetTransform());
    EXPECT_EQ(service->GetTransform().Children().back(), &created->GetTransform());
    EXPECT_EQ(created->GetTransform().LocalPosition(), Vector3(5, 6, 0));
    // Registered while it was made, and not shown.
    EXPECT_EQ(service->Get<RecordingPanel>(), created);
    EXPECT_FALSE(created->IsAppearing());
    EXPECT_FALSE(created->IsVisible());
}

TEST_F(PanelRegistry, CreatesUnderTheGivenCanvas)
{
    GameObject& elsewhere = NewObject("Elsewhere");
    auto& canvas = elsewhere.AddComponent<Ui::Canvas>();
    const Ref<RecordingPanel> created = service->Create<RecordingPanel>(Ref<Ui::Canvas>(canvas), RecordingTemplate());
    ASSERT_TRUE(created);
    EXPECT_EQ(created->GetTransform().Parent(), &elsewhere.GetTransform());
}

TEST_F(PanelRegistry, CreatesNothingFromNothing)
{
    // The prefab list is empty here, so there is nothing to create from and the result is an empty
    // reference.
    EXPECT_FALSE(service->Create<RecordingPanel>(Ref<Ui::Canvas>()));
    // This template makes an object with no panel on it, which also gives an empty reference. A
    // template with a panel of another type throws instead, as the last line shows.
    const Template<> bare("Bare", [](GameObject& root) -> GameObject& { return root; });
    EXPECT_FALSE(service->Create<RecordingPanel>(bare));
    EXPECT_TRUE(service->Panels().empty());
    EXPECT_THROW(service->Create<OtherPanel>(RecordingTemplate()), std::bad_cast);
}

} // namespace
} // namespace Testing
