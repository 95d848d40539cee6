/*
 * Fetches one address on a worker thread through libcurl's multi interface, which is used for a
 * single transfer because its wait can be woken from outside. The constructor starts the worker,
 * Transfer drives the request and either returns the body or throws, and the worker passes that on
 * to the answer. The owner and the worker meet only in Shared: the destructor raises its flag,
 * wakes the wait and joins.
 */
#include "host/services/HttpGet.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <stdexcept>

using namespace Engine;

namespace Host {

struct HttpGet::Shared {
    std::atomic<bool> isCancelled = false;
    /// Made before the worker starts and cleaned up after it ends; waking it is safe from any thread.
    CURLM* multi = nullptr;
};

namespace {

class HttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Collects the answer for Receive, and remembers why it stopped, since libcurl itself reports just
// a failed write.
struct Body {
    std::string text;
    std::size_t limit;
    bool isTooLarge = false;
};

// libcurl's write callback. Returning fewer bytes than were given ends the transfer, so a piece
// that would pass the limit is refused whole; a body of exactly the limit still fits.
std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& body = *static_cast<Body*>(user);
    const std::size_t bytes = size * count;
    if (body.text.size() + bytes > body.limit) {
        body.isTooLarge = true;
        return 0;
    }
    body.text.append(data, bytes);
    return bytes;
}

void InitialiseCurl()
{
    // Constructors on several threads may get here together: one initialises and the others wait
    // for it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

/// Runs the transfer until it ends or the owner cancels it; gives the body of a 2xx answer, or throws.
std::string Transfer(const std::string& url, const HttpGet::Limits& limits, HttpGet::Shared& shared)
{
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), &curl_easy_cleanup);
    if (!easy)
        throw HttpError("libcurl could not make a request");
    Body body{{}, limits.maxBodyBytes};
    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!limits.certificateAuthorities.empty()) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, limits.certificateAuthorities.c_str());
        curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
    }
    // Keeps libcurl from using signals for its timeouts, which would not suit a process with
    // several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, limits.totalSeconds);
    // Stops early when the server announces too great a length; Receive catches the bodies whose
    // length was not announced.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBodyBytes));
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "VyraRunner");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);

    CURLM* multi = shared.multi;
    curl_multi_add_handle(multi, handle);
    int running = 1;
    while (running > 0 && !shared.isCancelled) {
        if (const CURLMcode code = curl_multi_perform(multi, &running); code != CURLM_OK)
            throw HttpError(curl_multi_strerror(code));
        // Waits for network activity, a wake-up or one second, whichever is first. A wake-up sent
        // just before the wait is kept and ends it at once, so a cancellation is not missed
        // between the check and the poll.
        if (running > 0)
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    CURLcode result = CURLE_OK;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg == CURLMSG_DONE)
            result = message->data.result;
    }
    curl_multi_remove_handle(multi, handle);

    // Checked before the result, as a cancelled transfer may have left no message and `result`
    // would still say CURLE_OK.
    if (shared.isCancelled)
        throw Cancelled();
    // Comes before the general check, which would report the refused piece as a mere write error.
    if (body.isTooLarge || result == CURLE_FILESIZE_EXCEEDED)
        throw HttpError(fmt::format("The answer is larger than {} bytes", limits.maxBodyBytes));
    if (result != CURLE_OK)
        throw HttpError(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299)
        throw HttpError(fmt::format("The server answered with the status {}", status));
    return std::move(body.text);
}

} // namespace

HttpGet::HttpGet(std::string url, Limits limits, const CompletionSource<std::string>& answer)
    : _shared(std::make_shared<Shared>())
{
    InitialiseCurl();
    _shared->multi = curl_multi_init();
    // The lambda owns copies and a share of Shared, and touches nothing of the HttpGet itself. It
    // catches everything, because an exception leaving a thread's function ends the process.
    _worker = std::thread([url = std::move(url), limits = std::move(limits), answer, shared = _shared] {
        try {
            if (!shared->multi)
                throw HttpError("libcurl could not make a request");
            answer.SetResult(Transfer(url, limits, *shared));
        } catch (...) {
            answer.SetError(std::current_exception());
        }
    });
}

// The flag goes up before the wake-up, so the woken worker finds it set. Since it joins, this must
// not run on the worker thread; the multi handle is cleaned up only once nothing uses it.
HttpGet::~HttpGet()
{
    _shared->isCancelled = true;
    if (_shared->multi)
        curl_multi_wakeup(_shared->multi);
    _worker.join();
    curl_multi_cleanup(_shared->multi);
}

bool HttpGet::IsWebAddress(std::string_view url)
{
    const std::size_t colon = url.find("://");
    if (colon == std::string_view::npos)
        return false;
    std::string scheme(url.substr(0, colon));
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const bool hasControl = std::ranges::any_of(url, [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
    const std::string_view rest = url.substr(colon + 3);
    const bool hasHost = !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
    return (scheme == "http" || scheme == "https") && hasHost && !hasControl;
}

} // namespace Host
