/*
 * Listens on a free loopback port and serves it from one thread, one connection at a time. Both
 * constructors end in Start, which launches Serve; Serve accepts, Answer supplies plain or TLS
 * reading and writing, and Exchange runs the same request and reply over either. The counters and
 * the stop flag are atomic because two threads use them at once. The held sockets need no lock,
 * since the destructor reads them only after joining the thread.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace Testing {

namespace {

// Waits end after this long so that the loops can look at the stop flag and the deadline again.
constexpr int PollMilliseconds = 20;
constexpr std::size_t MaxRequestBytes = 16 * 1024;
/// How long a TLS handshake or read may wait on a client that has stopped talking.
constexpr timeval TlsWait{5, 0};

std::string_view Reason(int status)
{
    // The number is sent as given even when its phrase is not listed: 418 goes out as "418
    // Status".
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
    : _reply(std::move(reply)), _maxRequests(maxRequests), _tls(nullptr, &SSL_CTX_free)
{
    Start(lifetime);
}

LoopbackServer::LoopbackServer(Reply reply, const Tls& tls, int maxRequests, std::chrono::seconds lifetime)
    : _reply(std::move(reply)), _maxRequests(maxRequests), _tls(SSL_CTX_new(TLS_server_method()), &SSL_CTX_free)
{
    if (!_tls || SSL_CTX_use_certificate_file(_tls.get(), tls.certificateFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(_tls.get(), tls.keyFile.c_str(), SSL_FILETYPE_PEM) != 1)
        throw std::runtime_error("The loopback server cannot load its certificate");
    // Comes last because the new thread may use the context at once; a throw above leaves no
    // thread to join.
    Start(lifetime);
}

void LoopbackServer::Start(std::chrono::seconds lifetime)
{
    _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one, and getsockname below writes the choice back into
    // `address`.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (_listener < 0 || ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(_listener, 8) != 0 || ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // A constructor that throws gets no destructor call, so the socket has to be closed here.
        if (_listener >= 0)
            ::close(_listener);
        throw std::runtime_error("The loopback server cannot listen");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread([this, end = std::chrono::steady_clock::now() + lifetime] { Serve(end); });
}

LoopbackServer::~LoopbackServer()
{
    // Without the flag the join would last until the request limit or the lifetime. The sockets
    // are closed after it, when the thread can no longer use them.
    _isStopping = true;
    _thread.join();
    for (const int client : _held)
        ::close(client);
    ::close(_listener);
}

std::string LoopbackServer::Url(std::string_view path) const
{
    return fmt::format("{}://127.0.0.1:{}{}", _tls ? "https" : "http", _port, path);
}

void LoopbackServer::Serve(std::chrono::steady_clock::time_point end)
{
    // OpenSSL writes to the socket without MSG_NOSIGNAL: a client that drops a refused handshake must cost this
    // thread an error, not the process a SIGPIPE. Blocked here, the signal stays with this thread and ends with it.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    while (!_isStopping && _requestCount < _maxRequests && std::chrono::steady_clock::now() < end) {
        pollfd waiting{_listener, POLLIN, 0};
        // A timeout gives 0 and a failed wait -1; both go back to the loop's conditions.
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
    if (!_tls) {
        Exchange(
            client,
            [&](char* buffer, int size) -> long {
                pollfd waiting{client, POLLIN, 0};
                // A silent client gives -1 every 20 ms, which lets Exchange notice that the server
                // is stopping.
                if (::poll(&waiting, 1, PollMilliseconds) <= 0)
                    return -1;
                const ssize_t got = ::recv(client, buffer, std::size_t(size), 0);
                return got <= 0 ? 0 : got;
            },
            [&](const char* data, int size) -> long { return ::send(client, data, std::size_t(size), MSG_NOSIGNAL); });
        return;
    }
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &TlsWait, sizeof TlsWait);
    // Freeing the session does not close the descriptor, which SSL_set_fd only borrows; closing or
    // holding it stays with the code below.
    std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(_tls.get()), &SSL_free);
    if (!tls || SSL_set_fd(tls.get(), client) != 1 || SSL_accept(tls.get()) != 1) {
        // A client that refuses the certificate ends the handshake.
        ERR_clear_error();
        ::close(client);
        return;
    }
    Exchange(
        client,
        [&](char* buffer, int size) -> long {
            // A read that runs into the receive timeout also ends as 0, so over TLS a silent
            // client counts as gone.
            const int got = SSL_read(tls.get(), buffer, size);
            return got <= 0 ? 0 : got;
        },
        [&](const char* data, int size) -> long { return SSL_write(tls.get(), data, size); });
    if (!_reply.hangs)
        SSL_shutdown(tls.get());
    ERR_clear_error();
}

void LoopbackServer::Exchange(int client, const std::function<long(char*, int)>& receive,
                              const std::function<long(const char*, int)>& send)
{
    // The request is read whole, up to its blank line, so that the client is left waiting for the answer alone.
    // `receive` gives -1 when nothing has come yet and 0 when the client is gone.
    std::string request;
    char buffer[1024];
    // The size is checked before each read, so the text can pass the limit by almost one buffer:
    // 16383 bytes may grow to 17407.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < MaxRequestBytes && !_isStopping) {
        const long got = receive(buffer, int(sizeof buffer));
        if (got < 0)
            continue;
        if (got == 0)
            break;
        request.append(buffer, std::size_t(got));
    }
    // Counted before the reply goes out, and also when the reply hangs. A request cut short is not
    // counted.
    if (request.find("\r\n\r\n") != std::string::npos)
        ++_answeredCount;
    if (_reply.hangs) {
        // The socket stays open so that the client meets silence and not a closed connection; the
        // destructor closes it.
        _held.push_back(client);
        return;
    }
    const std::string answer =
        fmt::format("HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\nConnection: "
                    "close\r\n\r\n{}",
                    _reply.status, Reason(_reply.status), _reply.body.size(), _reply.body);
    std::size_t sent = 0;
    while (sent < answer.size()) {
        // One call may take only a part of the answer, so the next goes on from `sent`.
        const long wrote = send(answer.data() + sent, int(answer.size() - sent));
        if (wrote <= 0)
            break;
        sent += std::size_t(wrote);
    }
    ::close(client);
}

} // namespace Testing
