#pragma once
// An IPP server of the test's own on a loopback port: records every request and gives one fixed
// answer. It serves connections one after another on its own thread until stopped.

#include <cups/ipp.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class FakeIppServer {
public:
    struct Answer {
        bool askForPassword = false;  // answer 401 with a Basic challenge instead
        ipp_status_t status = IPP_STATUS_OK;
        std::string deviceUri;  // no device-uri attribute when empty
        ipp_tag_t deviceUriTag = IPP_TAG_URI;
    };
    struct Attribute {
        std::string name;
        ipp_tag_t group;
        ipp_tag_t valueTag;
        std::string value;
    };
    struct Request {
        std::string requestLine;
        bool hadAuthorization = false;
        int operation = 0;
        int requestId = 0;
        std::vector<Attribute> attributes;
    };

    FakeIppServer() = default;
    ~FakeIppServer() { Stop(); }
    FakeIppServer(const FakeIppServer&) = delete;
    FakeIppServer& operator=(const FakeIppServer&) = delete;

    bool Start(const Answer& answer);
    void Stop();
    int Port() const { return m_port; }
    std::vector<Request> Requests() const;

private:
    void Serve();
    void ServeConnection(int connection);

    Answer m_answer;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<Request> m_requests;
};
