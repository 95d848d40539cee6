#include "content/levels/LevelCanvasTemplate.h"

#include "content/levels/HeaderTextOnResult.h"
#include "content/tutorials/TutorialTemplates.h"
#include "interface/tutorials/HeaderTextTutorialPosition.h"
#include "platform/Json.h"
#include "platform/Ui.h"

namespace Orvane::Content {

using Engine::GameObject;
namespace Ui = Engine::Ui;

Engine::Template<LevelSystem::LevelCanvasHandler> LevelCanvasTemplate()
{
    return {"LevelCanvas", [](GameObject& root) -> LevelSystem::LevelCanvasHandler& {
                root.AddComponent<Ui::CanvasScaler>().screenMatchMode = Ui::CanvasScaler::ScreenMatchMode::Expand;
                root.AddComponent<Ui::Canvas>();
                root.AddComponent<Ui::CanvasGroup>();
                auto& handler = root.AddComponent<LevelSystem::LevelCanvasHandler>();
                root.AddComponent<Content::HeaderTextOnResult>();

                const Engine::Json& place = TutorialTuning()->at("levelHeader").at("position");
                GameObject& marker = root.CreateChild("Header Text Position");
                marker.AddComponent<Ui::RectTransform>().SetAnchoredPosition(
                    {place.at(0).get<float>(), place.at(1).get<float>()});
                marker.AddComponent<TutorialSystem::HeaderTextTutorialPosition>();
                return handler;
            }};
}

} // namespace Orvane::Content
