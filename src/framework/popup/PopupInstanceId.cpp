#include "framework/popup/PopupInstanceId.h"

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Tasks.h"
#include "platform/services/InstallationService.h"
#include "platform/ui/Text.h"

namespace Orvane::Framework::Main::Scripts::Popup {

void PopupInstanceId::Init()
{
    text.clear();
    Engine::StartTask(*this, ReceiveToken());
}

void PopupInstanceId::CopyText()
{
    if (text.empty())
        return;
    Engine::Log::Info("The installation token is copied to the clipboard");
    textEditor = text;
    Engine::Application::SetClipboard(textEditor);
    Close();
}

Engine::Task PopupInstanceId::ReceiveToken()
{
    // The service answers from a worker thread; awaiting the answer brings it back to the frame loop, and the wait
    // ends with this popup.
    const Engine::CompletionSource<std::string> request = Engine::Services::Installations().RequestToken(false);
    try {
        co_await request;
    } catch (...) {
    }
    std::string token;
    try {
        token = request.Result();
    } catch (const std::exception&) {
        co_return;
    }
    if (token.empty())
        co_return;
    Engine::Log::Info("The installation token has arrived");
    text = std::move(token);
    if (contentText)
        contentText->SetText(text);
}

} // namespace Orvane::Framework::Main::Scripts::Popup
