#pragma once

/// The screens of the game, built on a canvas: the loading screen, and the five menus with their labels and buttons.

namespace Engine {
class GameObject;
} // namespace Engine

namespace Orvane::Content {

/// A full-screen canvas object for screens to be built on.
Engine::GameObject& NewScreenCanvas(Engine::GameObject& object, int sortingOrder);

/// A dark screen with the game's mark, which grows out of it as the screen hides.
void BuildLoadingPanel(Engine::GameObject& canvas);

/// The home, gameplay, pause, won and fail menus, each a full-screen panel that fades.
void BuildMenus(Engine::GameObject& canvas);

} // namespace Orvane::Content
