#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

/// A small HTTP server on 127.0.0.1 for tests, on a thread of its own. It answers every request with the same reply,
/// or holds it without a word, and stops by itself after `maxRequests` requests or `lifetime`, whichever comes first.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        /// Read the request and never answer.
        bool hangs = false;
    };

    explicit LoopbackServer(Reply reply, int maxRequests = 8, std::chrono::seconds lifetime = std::chrono::seconds(60));
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    std::string Url(std::string_view path = "/config.json") const;
    int RequestCount() const { return _requestCount; }

private:
    void Serve(std::chrono::steady_clock::time_point end);
    void Answer(int client);

    Reply _reply;
    int _maxRequests;
    int _listener = -1;
    int _port = 0;
    std::atomic<int> _requestCount = 0;
    std::atomic<bool> _isStopping = false;
    std::vector<int> _held; ///< Connections of requests that are never answered.
    std::thread _thread;
};

} // namespace Testing
