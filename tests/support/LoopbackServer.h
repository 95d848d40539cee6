#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ssl_ctx_st;

namespace Testing {

/// A small HTTP or HTTPS server on 127.0.0.1 for tests, on a thread of its own. It answers every request with the same
/// reply, or holds it without a word, and stops by itself after `maxRequests` connections or `lifetime`, whichever
/// comes first.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        /// Read the request and never answer.
        bool hangs = false;
    };

    /// The certificate and key, as PEM files, that an HTTPS server presents.
    struct Tls {
        std::string certificateFile;
        std::string keyFile;
    };

    explicit LoopbackServer(Reply reply, int maxRequests = 8, std::chrono::seconds lifetime = std::chrono::seconds(60));
    LoopbackServer(Reply reply, const Tls& tls, int maxRequests = 8,
                   std::chrono::seconds lifetime = std::chrono::seconds(60));
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    std::string Url(std::string_view path = "/config.json") const;
    /// Connections taken, whether or not their handshake succeeded.
    int RequestCount() const { return _requestCount; }
    /// Requests read whole: over HTTPS, those of clients that accepted the certificate.
    int AnsweredCount() const { return _answeredCount; }

private:
    void Start(std::chrono::seconds lifetime);
    void Serve(std::chrono::steady_clock::time_point end);
    void Answer(int client);
    void Exchange(int client, const std::function<long(char*, int)>& receive,
                  const std::function<long(const char*, int)>& send);

    Reply _reply;
    int _maxRequests;
    int _listener = -1;
    int _port = 0;
    std::atomic<int> _requestCount = 0;
    std::atomic<int> _answeredCount = 0;
    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> _tls;
    std::atomic<bool> _isStopping = false;
    std::vector<int> _held; ///< Connections of requests that are never answered.
    std::thread _thread;
};

} // namespace Testing
