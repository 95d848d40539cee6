/*
 * Builds the three feedback labels, each a root with the label's component and a "Content" child
 * that holds what is seen. Both text labels come from Word, which differs only in the component it
 * adds; the face label adds a picture and a table of sprites instead. The component has to be on
 * the root before Content runs, because Content stores the new child in it.
 */
#include "content/feedback/FeedbackTemplates.h"

#include "content/menus/MenuParts.h"
#include "content/popups/PopupParts.h"
#include "platform/Ui.h"

namespace Orvane::Content {

using Engine::GameObject;
using namespace FeedbackSystem;
namespace Ui = Engine::Ui;

namespace {

/// The label's rectangle, and its content filling it.
Ui::RectTransform& Content(GameObject& root, BaseFeedback& label, Engine::Vector2 size)
{
    Place(root, {0.5f, 0.5f}, {0, 0}, size);
    GameObject& content = root.CreateChild("Content");
    // What the label shows hangs under this child and not under the root, so it moves and scales
    // with the content while the root stays in place.
    label.content = Fill(content);
    return *label.content;
}

// T must be a component derived from BaseFeedback with a `textMesh` that can hold a text.
template <class T>
T& Word(GameObject& root)
{
    auto& label = root.AddComponent<T>();
    Ui::RectTransform& content = Content(root, label, {520, 140});
    label.textMesh = Label(content.GetGameObject(), "Text", "", 80, {0.5f, 0.5f}, {0, 0}, {520, 140});
    label.textMesh->SetOutlineWidth(0.12f);
    label.textMesh->SetOutlineColor(PopupColor("feedbackOutline"));
    return label;
}

} // namespace

Engine::Template<TextFeedback> TextFeedbackTemplate()
{
    return {"TextFeedback", [](GameObject& root) -> TextFeedback& { return Word<TextFeedback>(root); }};
}

Engine::Template<ColoredTextFeedback> ColoredTextFeedbackTemplate()
{
    return {"ColoredTextFeedback",
            [](GameObject& root) -> ColoredTextFeedback& { return Word<ColoredTextFeedback>(root); }};
}

Engine::Template<EmojiFeedback> EmojiFeedbackTemplate()
{
    return {"EmojiFeedback", [](GameObject& root) -> EmojiFeedback& {
                auto& label = root.AddComponent<EmojiFeedback>();
                Ui::RectTransform& content = Content(root, label, {180, 180});
                label.image = Picture(content.GetGameObject(), "Face", {0.5f, 0.5f}, {0, 0}, {180, 180});
                // Each sprite is stored along with its type, so the order of the rows carries no
                // meaning. A new EmojiType needs a row here to have a picture.
                const std::pair<EmojiType, const char*> faces[] = {
                    {EmojiType::BeamingFace, "face-beaming"},
                    {EmojiType::HeartEyes, "face-heart-eyes"},
                    {EmojiType::NerdFace, "face-nerd"},
                    {EmojiType::PartyFace, "face-party"},
                    {EmojiType::SmilingFace, "face-smiling"},
                    {EmojiType::CryingFace, "face-crying"},
                    {EmojiType::RollingEyes, "face-rolling-eyes"},
                    {EmojiType::LoudlyCrying, "face-loudly-crying"},
                    {EmojiType::WearyFace, "face-weary"},
                };
                for (const auto& [type, sprite] : faces)
                    label.emojiSprites.push_back({Ui::Sprites::Load(sprite), type});
                return label;
            }};
}

// Each template is converted to one of the base type, so the receiver handles them alike. A new
// kind of label has to be added to this list to reach it.
std::vector<Engine::Template<BaseFeedback>> FeedbackTemplates()
{
    return {TextFeedbackTemplate(), ColoredTextFeedbackTemplate(), EmojiFeedbackTemplate()};
}

} // namespace Orvane::Content
