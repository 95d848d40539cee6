/*
 * Runs one level's mini-games in the order of the level's list, each starting when the one before
 * it completes. Initialize pairs the handlers found under this object with the listed entries; the
 * Playing state then starts the level, and each completion event either starts the next handler or
 * completes the level. miniGameIndex and currentMiniGame mark the place in
 * currentMiniGameHandlers, so that list must be built before the level starts. A failed mini-game
 * ends the level at once.
 */
#include "levels/handlers/LevelHandlerCore.h"

#include "core/extensions/StringExtensions.h"
#include "core/utilities/FlatUIColors.h"
#include "levels/canvas/LevelCanvasHandler.h"
#include "levels/game/GameService.h"
#include "levels/handlers/MiniGameBase.h"
#include "levels/level/LevelBase.h"
#include "levels/level/LevelService.h"
#include "platform/object/TypeName.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace Orvane::LevelSystem {

void LevelHandlerCore::OnEnable()
{
    if (const auto game = Vyra::GetService<GameSystem::GameService>())
        game->OnGameStateChanged.Subscribe(*this, &LevelHandlerCore::OnGameStateChange);
    if (const auto levels = Vyra::GetService<LevelService>())
        levels->RegisterLevelHandler(this);
}

void LevelHandlerCore::OnDisable()
{
    if (Vyra::HasService<GameSystem::GameService>())
        Vyra::GetService<GameSystem::GameService>()->OnGameStateChanged.Unsubscribe(*this);
}

void LevelHandlerCore::Initialize(std::shared_ptr<LevelBase> level)
{
    // A refused level leaves _level null and skips all the setup below, which reads the level
    // without checking it.
    if (!level || !IsOfLevelKind(*level)) {
        _level = nullptr;
        Engine::Log::Error("{} cannot play {}: it is not a level of its kind.", Engine::FullTypeName(typeid(*this)),
                           level ? "the level " + level->ID() : std::string("no level"));
        return;
    }
    _level = std::move(level);
    // Handlers are collected before Init, so the hook can already use the lists, and they receive
    // their mini-games only after it. The canvas comes last and so meets handlers that are ready.
    FetchMiniGames();
    Init();
    InitializeMiniGames();
    InitializeCanvasHandler();
}

void LevelHandlerCore::InitializeCanvasHandler()
{
    // Inactive children are searched too, so a canvas that starts hidden is found; a level without
    // one simply goes on.
    levelCanvasHandler = GetComponentInChildren<LevelCanvasHandler>(Engine::Inactive::Include);
    if (levelCanvasHandler)
        levelCanvasHandler->Initialize(*this);
}

void LevelHandlerCore::FetchMiniGames()
{
    const auto& listed = _level->MiniGames();
    allMiniGameHandlers = GetComponentsInChildren<IMiniGameHandler>(Engine::Inactive::Include);
    currentMiniGameHandlers.clear();

    // Each handler is taken once, for the first entry that names it, so that the level can complete after the last
    // one that is there; the others end inactive.
    for (const auto& handler : allMiniGameHandlers) {
        // Null entries match no handler. With an empty list no handler is taken, and none is
        // switched off either.
        const bool isListed = std::ranges::any_of(
            listed, [&](const auto& miniGame) { return miniGame && miniGame->MiniGameID() == handler->MiniGameID(); });
        if (isListed)
            currentMiniGameHandlers.push_back(handler);
        else if (!listed.empty())
            handler->SetActiveState(false);
    }

    // A handler's place is the index of the first entry with its id. For the list B, A, B and
    // handlers found as A, B, the places are 1 and 0, so B plays first and A second. Handlers with
    // equal ids keep the order they were found in.
    const auto positionOf = [&](const Engine::Ref<IMiniGameHandler>& handler) {
        return std::ranges::find_if(
                   listed,
                   [&](const auto& miniGame) { return miniGame && miniGame->MiniGameID() == handler->MiniGameID(); }) -
               listed.begin();
    };
    std::ranges::stable_sort(currentMiniGameHandlers, {}, positionOf);

    miniGameCountInLevel = int(listed.size());
    totalMiniGameHandlerCountInLevel = int(allMiniGameHandlers.size());
    currentMiniGameHandlerCountInLevel = int(currentMiniGameHandlers.size());

    // Each entry that will not get a turn of its own is reported. For the list A, A, C with a
    // handler for A only, the second A is logged as "twice" and C as "with no handler".
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const std::string id = listed[i] ? listed[i]->MiniGameID() : std::string();
        const bool isRepeated = std::any_of(listed.begin(), listed.begin() + std::ptrdiff_t(i),
                                            [&](const auto& m) { return m && m->MiniGameID() == id; });
        const bool isPlayed = std::ranges::any_of(currentMiniGameHandlers,
                                                  [&](const auto& handler) { return handler->MiniGameID() == id; });
        if (isRepeated || !isPlayed)
            Engine::Log::Warning("The level {} lists the mini-game \"{}\" {}; it completes after its last mini-game "
                                 "that has a handler.",
                                 _level->ID(), id, isRepeated ? "twice" : "with no handler");
    }
}

void LevelHandlerCore::InitializeMiniGames()
{
    const auto& listed = _level->MiniGames();
    for (std::size_t i = 0; i < currentMiniGameHandlers.size(); ++i) {
        const auto& handler = currentMiniGameHandlers[i];
        // The result is dereferenced unchecked because FetchMiniGames kept only handlers whose id
        // is in this list; the ids must not change between the two calls. For a repeated id the
        // first entry is used.
        const auto miniGame = *std::ranges::find_if(
            listed, [&](const auto& entry) { return entry && entry->MiniGameID() == handler->MiniGameID(); });
        handler->Initialize(*this, miniGame);
        // The first handler is active from the start whatever its mini-game says; the later ones
        // follow their own flag until their turn comes.
        handler->SetActiveState(i == 0 || miniGame->IsActiveOnInit());
    }
}

void LevelHandlerCore::OnGameStateChange(GameSystem::GameState state)
{
    // Playing is raised on a resume as well as on a start, and StartLevel lets only the first one
    // through.
    if (state == GameSystem::GameState::Playing)
        StartLevel();
}

void LevelHandlerCore::StartLevel()
{
    if (_isStarted)
        return;
    // Set before the event and the hook, so that a Playing state raised from inside them cannot
    // start the level twice.
    _isStarted = true;
    OnLevelStart.Raise(CurrentLevelNumber(), *this);
    LevelStarted();
    if (HasMiniGame()) {
        miniGameIndex = 0;
        TryStartNextMiniGame();
    }
}

void LevelHandlerCore::TryStartNextMiniGame()
{
    if (miniGameIndex >= currentMiniGameHandlerCountInLevel)
        return;
    currentMiniGame = currentMiniGameHandlers[std::size_t(miniGameIndex)];
    // Subscribed before StartMiniGame, since a handler may raise its start, or even its
    // completion, during that call. It is also made active first, as it may have been waiting
    // inactive.
    currentMiniGame->OnMiniGameStart.Subscribe(*this, &LevelHandlerCore::OnMiniGameStarted);
    currentMiniGame->OnMiniGameComplete.Subscribe(*this, &LevelHandlerCore::OnMiniGameCompleted);
    currentMiniGame->SetActiveState(true);
    currentMiniGame->StartMiniGame();
}

void LevelHandlerCore::OnMiniGameStarted(IMiniGameHandler& /*miniGameHandler*/)
{
    currentMiniGame->OnMiniGameStart.Unsubscribe(*this);
    OnMiniGameStart.Raise(miniGameIndex, *currentMiniGame);
}

void LevelHandlerCore::OnMiniGameCompleted(IMiniGameHandler& /*miniGameHandler*/, bool isFail)
{
    // Must come before the operations below, which may move currentMiniGame on to the next
    // handler; the unsubscription would then hit the wrong one.
    currentMiniGame->OnMiniGameComplete.Unsubscribe(*this);
    MiniGameCompleteOperations(*currentMiniGame, isFail);
}

void LevelHandlerCore::MiniGameCompleteOperations(IMiniGameHandler& miniGameHandler, bool isFail)
{
    // Raised before the index moves, so that listeners get the finished mini-game's own position.
    OnMiniGameComplete.Raise(miniGameIndex, miniGameHandler, isFail);
    ++miniGameIndex;
    TryResetCurrentMiniGame();
    // With two handlers, a success at index 0 makes the index 1 and starts the second; a success
    // there makes it 2 and completes the level. A failure at index 0 completes the level as
    // failed, and the second is not started.
    if (isFail || miniGameIndex >= currentMiniGameHandlerCountInLevel)
        CompleteLevel(isFail);
    else
        TryStartNextMiniGame();
}

void LevelHandlerCore::TryResetCurrentMiniGame()
{
    if (!currentMiniGame)
        return;
    // The finished mini-game decides whether its object stays visible; a handler without one keeps
    // its active flag as it is.
    if (const auto miniGame = currentMiniGame->GetMiniGame())
        currentMiniGame->SetActiveState(miniGame->IsActiveOnComplete());
    currentMiniGame->OnMiniGameComplete.Unsubscribe(*this);
}

void LevelHandlerCore::CompleteLevel(bool isFail)
{
    if (_isComplete)
        return;
    // Set first, so that a second call, also one made from the hook or a listener, returns without
    // raising completion again. The first call's result therefore stands.
    _isComplete = true;
    LevelCompleted(isFail);
    OnLevelComplete.Raise(CurrentLevelNumber(), *this, isFail);
}

int LevelHandlerCore::CurrentLevelNumber() const
{
    // Without a level service the events carry 0.
    const auto levels = Vyra::GetService<LevelService>();
    return levels ? levels->CurrentLevelNumber() : 0;
}

void LevelHandlerCore::LogHook(std::string_view hook, std::optional<bool> isFail) const
{
    // A handler whose level was refused logs an empty id. The fail flag is added only for hooks
    // that pass one, as " - isFail: True".
    std::string line = fmt::format("{} {}: {}", Engine::FullTypeName(typeid(*this)), hook, _level ? _level->ID() : "");
    if (isFail)
        line += fmt::format(" - isFail: {}", *isFail ? "True" : "False");
    Engine::Log::Info(StringExtensions::ToColor(line, Utilities::FlatUIColors::Turquoise));
}

} // namespace Orvane::LevelSystem
