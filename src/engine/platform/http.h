#pragma once

#include <memory>
#include <string>

#include "engine/platform/files.h"

namespace kb {

// One GET of an http, https or file address, running on its own thread. Poll it; destroying it aborts it.
class HttpRequest {
public:
    enum class Result { InProgress, Success, ConnectionError, HttpError, TimeOut, Aborted };

    // `timeoutSeconds` bounds the whole transfer in real time; 0 is no limit.
    explicit HttpRequest(std::string url, float timeoutSeconds = 0);
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    ~HttpRequest();

    bool IsDone() const { return GetResult() != Result::InProgress; }
    Result GetResult() const;
    // 0 to 1; 0 while the length is unknown.
    float Progress() const;
    std::size_t BytesReceived() const;
    // Both return when the request is done.
    void Abort();
    void Wait();

    // These three are empty until the request is done. A missing file reads as status 404.
    int StatusCode() const;
    const Bytes& Body() const;
    std::string Error() const;

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer;
};

// Percent-encoding of everything but letters, digits and "-._~". Decoding also reads "+" as a blank.
std::string UrlEncode(std::string_view text);
std::string UrlDecode(std::string_view text);
// True for a literal IPv4 or IPv6 address.
bool IsIpAddress(const std::string& text);

}  // namespace kb
