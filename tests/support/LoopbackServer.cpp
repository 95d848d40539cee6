#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace Testing {

namespace {

constexpr int PollMilliseconds = 20;
constexpr std::size_t MaxRequestBytes = 16 * 1024;

std::string_view Reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

} // namespace

LoopbackServer::LoopbackServer(Reply reply, int maxRequests, std::chrono::seconds lifetime)
    : _reply(std::move(reply)), _maxRequests(maxRequests)
{
    _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (_listener < 0 || ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(_listener, 8) != 0 || ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("The loopback server cannot listen");
    _port = ntohs(address.sin_port);
    _thread = std::thread([this, end = std::chrono::steady_clock::now() + lifetime] { Serve(end); });
}

LoopbackServer::~LoopbackServer()
{
    _isStopping = true;
    _thread.join();
    for (const int client : _held)
        ::close(client);
    ::close(_listener);
}

std::string LoopbackServer::Url(std::string_view path) const
{
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

void LoopbackServer::Serve(std::chrono::steady_clock::time_point end)
{
    while (!_isStopping && _requestCount < _maxRequests && std::chrono::steady_clock::now() < end) {
        pollfd waiting{_listener, POLLIN, 0};
        if (::poll(&waiting, 1, PollMilliseconds) <= 0)
            continue;
        const int client = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        ++_requestCount;
        Answer(client);
    }
}

void LoopbackServer::Answer(int client)
{
    // The request is read whole, up to its blank line, so that the client is left waiting for the answer alone.
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < MaxRequestBytes && !_isStopping) {
        pollfd waiting{client, POLLIN, 0};
        if (::poll(&waiting, 1, PollMilliseconds) <= 0)
            continue;
        const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        request.append(buffer, std::size_t(got));
    }
    if (_reply.hangs) {
        _held.push_back(client);
        return;
    }
    const std::string answer =
        fmt::format("HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\nConnection: "
                    "close\r\n\r\n{}",
                    _reply.status, Reason(_reply.status), _reply.body.size(), _reply.body);
    std::size_t sent = 0;
    while (sent < answer.size()) {
        const ssize_t wrote = ::send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0)
            break;
        sent += std::size_t(wrote);
    }
    ::close(client);
}

} // namespace Testing
