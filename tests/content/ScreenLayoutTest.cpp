#include "ScreenTour.h"
#include "interface/buttons/BaseButton.h"
#include "platform/Application.h"
#include "platform/Ui.h"

#include <fmt/format.h>

#include <set>
#include <string_view>

namespace Testing {
namespace {

using namespace Orvane;

/// A text, a button or a plate as the player sees it, in screen pixels.
struct Element {
    std::string name;
    Rect box;
    Ref<Transform> transform;
};

std::string PathOf(const Transform& transform)
{
    const Transform* parent = transform.Parent();
    return parent ? PathOf(*parent) + "/" + transform.GetGameObject().Name() : transform.GetGameObject().Name();
}

/// Whether every canvas and canvas group above the object lets it show.
bool IsShown(const Transform& transform)
{
    for (const Transform* at = &transform; at; at = at->Parent()) {
        const GameObject& object = at->GetGameObject();
        if (const auto canvas = object.GetComponent<Ui::Canvas>(); canvas && !canvas->IsActiveAndEnabled())
            return false;
        if (const auto group = object.GetComponent<Ui::CanvasGroup>(); group && group->Alpha() <= 0)
            return false;
    }
    return true;
}

Rect ScreenBox(const Ui::RectTransform& rect)
{
    const auto corners = rect.WorldCorners();
    Vector2 low(corners[0]);
    Vector2 high(corners[0]);
    for (const Vector3& corner : corners) {
        low = glm::min(low, Vector2(corner));
        high = glm::max(high, Vector2(corner));
    }
    return Rect::FromCorners(low, high);
}

bool Overlap(const Rect& a, const Rect& b)
{
    const float across = std::min(a.Max().x, b.Max().x) - std::max(a.x, b.x);
    const float up = std::min(a.Max().y, b.Max().y) - std::max(a.y, b.y);
    return across > 1 && up > 1;
}

bool IsWithin(const Transform& transform, const Transform& root)
{
    for (const Transform* at = &transform; at; at = at->Parent()) {
        if (at == &root)
            return true;
    }
    return false;
}

/// Every screen of the game, laid out at the sizes of the phones and tablets it is made for.
class ScreenLayout : public ScreenTour, public ::testing::WithParamInterface<Vector2Int> {
protected:
    ScreenLayout() : ScreenTour(GetParam()) {}

    /// The texts with something to say and the buttons that can be seen, on the overlay canvases. A text fits its
    /// rectangle, or it would be cut or spill over what lies beside it.
    std::vector<Element> Shown()
    {
        std::vector<Element> shown;
        for (const Ref<Ui::Text>& text : FindComponents<Ui::Text>()) {
            if (text->GetText().empty() || text->GetColor().a <= 0.01f || !IsShown(text->GetTransform()))
                continue;
            const Vector2 room = text->GetRectTransform().GetRect().Size();
            const Vector2 needed = text->TextSize();
            EXPECT_LE(needed.x, room.x + 1) << Describe(text->GetTransform()) << " is too wide for its place";
            EXPECT_LE(needed.y, room.y + 1) << Describe(text->GetTransform()) << " is too tall for its place";
            shown.push_back(
                {Describe(text->GetTransform()), ScreenBox(text->GetRectTransform()), text->GetTransform()});
        }
        const auto addButton = [&](const Component& button) {
            const auto rect = button.GetGameObject().GetComponent<Ui::RectTransform>();
            if (!rect || !button.IsActiveAndEnabled() || !IsShown(button.GetTransform()))
                return;
            const Rect box = ScreenBox(*rect);
            // A backdrop that takes every tap lies under everything by design.
            if (box.width >= Screen::Width() - 1 && box.height >= Screen::Height() - 1)
                return;
            shown.push_back({Describe(button.GetTransform()), box, button.GetTransform()});
        };
        // The plates of the hud and the stars are as solid as any text.
        for (const Ref<Ui::Image>& image : FindComponents<Ui::Image>()) {
            static const std::set<std::string_view> plates{"chip", "button", "round-button", "star"};
            if (image->GetColor().a > 0.01f && plates.contains(image->SpriteName()) && IsShown(image->GetTransform()))
                shown.push_back(
                    {Describe(image->GetTransform()), ScreenBox(image->GetRectTransform()), image->GetTransform()});
        }
        for (const Ref<Ui::Button>& button : FindComponents<Ui::Button>())
            addButton(*button);
        for (const Ref<ButtonSystem::BaseButton>& button : FindComponents<ButtonSystem::BaseButton>()) {
            if (!button->GetGameObject().GetComponent<Ui::Button>())
                addButton(*button);
        }
        return shown;
    }

    std::string Describe(const Transform& transform) const
    {
        return fmt::format("{} at {}x{}", PathOf(transform), GetParam().x, GetParam().y);
    }

    /// What is shown lies on the screen, and no two things overlap unless one is part of the other. Under a popup only
    /// the popup's own parts are looked at: it is meant to lie over the game.
    void ExpectTidy(const std::string& screen, const Transform* popup = nullptr)
    {
        std::vector<Element> shown = Shown();
        if (popup)
            std::erase_if(shown, [&](const Element& element) { return !IsWithin(*element.transform, *popup); });
        EXPECT_FALSE(shown.empty()) << screen;
        const Rect bounds{0, 0, float(Screen::Width()), float(Screen::Height())};
        for (const Element& element : shown) {
            EXPECT_TRUE(element.box.x >= bounds.x - 0.5f && element.box.y >= bounds.y - 0.5f &&
                        element.box.Max().x <= bounds.Max().x + 0.5f && element.box.Max().y <= bounds.Max().y + 0.5f)
                << screen << ": " << element.name << " leaves the screen";
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const Element& a = shown[i];
                const Element& b = shown[j];
                if (IsWithin(*a.transform, *b.transform) || IsWithin(*b.transform, *a.transform))
                    continue;
                EXPECT_FALSE(Overlap(a.box, b.box)) << screen << ": " << a.name << " overlaps " << b.name;
            }
        }
    }
};

TEST_P(ScreenLayout, KeepsEveryScreenOnTheScreenWithNothingOverlapping)
{
    Tour([this](const std::string& screen, const Transform* popup) { ExpectTidy(screen, popup); });
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenLayout,
                         ::testing::Values(Vector2Int{540, 960}, Vector2Int{540, 1200}, Vector2Int{768, 1024}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

} // namespace
} // namespace Testing
