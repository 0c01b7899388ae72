#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace kb {

// A web server on a free port of this machine, for as long as it lives. Declare it after whatever its handlers use.
class LoopbackServer : public httplib::Server {
public:
    LoopbackServer() : port(bind_to_any_port("127.0.0.1")) {
        // Enough for every request that a test leaves hanging.
        new_task_queue = [] { return new httplib::ThreadPool(16); };
        serving = std::jthread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() override { stop(); }

    void Serve(const std::string& path, std::string body) {
        Get(path, [body](auto&, httplib::Response& response) { response.set_content(body, "text/plain"); });
    }
    std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port) + path; }

private:
    int port;
    std::jthread serving;
};

}  // namespace kb
