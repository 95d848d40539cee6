#pragma once

#include "platform/tasks/CompletionSource.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace Host {

/// One GET of an http or https address on a thread of its own, with the peer's certificate checked and the body held
/// to a size. Dropping it cancels the request at once, however the server behaves.
class HttpGet {
public:
    struct Limits {
        std::size_t maxBodyBytes = std::size_t{1} << 20;
        long connectSeconds = 15;
        long totalSeconds = 60;
        /// A PEM file of the certificate authorities to trust in place of the system's; empty for the system's.
        std::string certificateAuthorities;
    };

    /// `answer` gets the body of a 2xx answer, or an error; it is settled on the worker thread.
    HttpGet(std::string url, Limits limits, const Engine::CompletionSource<std::string>& answer);
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;
    ~HttpGet();

    /// Whether the address is one that this class fetches: http or https, with a host.
    static bool IsWebAddress(std::string_view url);

    /// What the worker and its owner share; the source file defines it.
    struct Shared;

private:
    std::shared_ptr<Shared> _shared;
    std::thread _worker;
};

} // namespace Host
