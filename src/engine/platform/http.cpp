/*
 * Runs a libcurl transfer on a worker thread, which the constructor starts and which Abort, Wait
 * or the destructor joins. The counters behind Progress are atomics that can be read while it
 * runs. The body, error and status are plain fields that the worker fills before it sets `result`,
 * so the accessors hand them out only once IsDone holds. Separate helpers encode and decode URL
 * text and recognise IP addresses.
 */
#include "engine/platform/http.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include <atomic>
#include <charconv>
#include <thread>

namespace kb {

struct HttpRequest::Transfer {
    static constexpr std::size_t kLargestBody = 256 << 20;

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    std::thread worker;
    std::atomic<Result> result = Result::InProgress;
    std::atomic<bool> aborted = false;
    std::atomic<std::size_t> received = 0;
    std::atomic<curl_off_t> expected = 0;
    // The worker's own until `result` is set.
    Bytes body;
    std::string error;
    long status = 0;

    void Configure(const std::string& url, float timeoutSeconds) {
        CURL* handle = easy.get();
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https,file");
        // A caller may ask for a file URL, but a redirect may not lead to one.
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 8L);
        // libcurl could otherwise use signals for its time limits, which does not suit a program
        // with several threads.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
        // A null list leaves libcurl to read no_proxy itself; without that variable, the local
        // host bypasses any proxy.
        curl_easy_setopt(handle, CURLOPT_NOPROXY, std::getenv("no_proxy") ? nullptr : "localhost,127.0.0.1,::1");
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    }

    static std::size_t Receive(const char* data, std::size_t, std::size_t size, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Returning less than `size` makes libcurl end the transfer with an error.
        if (transfer.body.size() + size > kLargestBody) return 0;
        curl_off_t length = 0;
        curl_easy_getinfo(transfer.easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        transfer.body.insert(transfer.body.end(), data, data + size);
        // This is -1 when the length is not known, and Progress then stays 0 until success.
        transfer.expected = length;
        transfer.received = transfer.body.size();
        return size;
    }

    // The multi interface, because its wait can be woken for an abort.
    void Run() {
        curl_multi_add_handle(multi.get(), easy.get());
        for (int running = 1; !aborted && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0;) {
            curl_multi_poll(multi.get(), nullptr, 0, 200, nullptr);
        }
        int queued = 0;
        // Read before the handle is removed, which would drop its message. No message means that
        // the loop ended early, through an abort or a failed perform.
        const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
        const CURLcode code = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_multi_remove_handle(multi.get(), easy.get());
        result = Conclude(code);
    }

    Result Conclude(CURLcode code) {
        if (code == CURLE_OK) {
            // A file URL yields no status, so its success is given 200, and a file that cannot be
            // read gets 404 below.
            if (status == 0) status = 200;
            return Result::Success;
        }
        body.clear();
        if (code == CURLE_FILE_COULDNT_READ_FILE) {
            status = 404;
            error = "there is no such file, or it cannot be read";
        } else {
            error = status >= 400 ? fmt::format("the server answered HTTP {}", status) : curl_easy_strerror(code);
        }
        // The status is tested first: a 503 ends the transfer with an error code and becomes
        // HttpError here, while a time-out after a 200 goes on to TimeOut.
        if (status >= 400) return Result::HttpError;
        if (code == CURLE_OPERATION_TIMEDOUT) return Result::TimeOut;
        return aborted ? Result::Aborted : Result::ConnectionError;
    }
};

HttpRequest::HttpRequest(std::string url, float timeoutSeconds) {
    // Being static, this runs once, before the first handle is made.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    transfer = std::make_unique<Transfer>();
    transfer->Configure(url, timeoutSeconds);
    transfer->worker = std::thread(&Transfer::Run, transfer.get());
}

HttpRequest::~HttpRequest() { Abort(); }

HttpRequest::Result HttpRequest::GetResult() const { return transfer->result; }
std::size_t HttpRequest::BytesReceived() const { return transfer->received; }
int HttpRequest::StatusCode() const { return IsDone() ? static_cast<int>(transfer->status) : 0; }
std::string HttpRequest::Error() const { return IsDone() ? transfer->error : ""; }

float HttpRequest::Progress() const {
    if (GetResult() == Result::Success) return 1;
    const curl_off_t expected = transfer->expected;
    return expected > 0 ? std::min(static_cast<float>(BytesReceived()) / static_cast<float>(expected), 1.0f) : 0;
}

const Bytes& HttpRequest::Body() const {
    static const Bytes nothing;
    return IsDone() ? transfer->body : nothing;
}

void HttpRequest::Abort() {
    transfer->aborted = true;
    // Ends the current or next poll at once instead of after up to 200 ms. `aborted` must be set
    // before, or the woken loop could go round again.
    curl_multi_wakeup(transfer->multi.get());
    Wait();
}

void HttpRequest::Wait() {
    // A joined thread is no longer joinable, so Wait and Abort may be called again.
    if (transfer->worker.joinable()) transfer->worker.join();
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool plain = (c >= '0' && c <= '9') || ((c | 32) >= 'a' && (c | 32) <= 'z') ||
                           std::string_view("-._~").find(c) != std::string_view::npos;
        // "é" in UTF-8 becomes "%C3%A9"; without the cast, a negative char would be written with a
        // minus sign.
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        std::uint8_t byte = 0;
        // Both digits must be read: "%41" gives "A", while "%4g" and a final "%4" keep their "%".
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

bool IsIpAddress(const std::string& text) {
    in6_addr address{};
    // inet_pton stops at a zero byte, so an address followed by one and more text would otherwise
    // pass.
    if (text.find('\0') != text.npos) return false;
    return inet_pton(AF_INET, text.c_str(), &address) == 1 || inet_pton(AF_INET6, text.c_str(), &address) == 1;
}

}  // namespace kb
