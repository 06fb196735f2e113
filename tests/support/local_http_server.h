/*
 * Serves canned HTTP answers over loopback sockets. The constructor binds and listens before it
 * starts the worker thread, so a URL works as soon as the object exists. The worker takes one
 * connection at a time, reads the request head, answers and closes. The destructor raises the stop
 * flag and joins the worker before it closes the listening socket the worker polls.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace test {

// A one-file HTTP server on 127.0.0.1 for the tests of downloads: every request gets `body` with status
// 200, until the server is destroyed. Plain sockets on a thread of its own.
class LocalHttpServer {
public:
    explicit LocalHttpServer(std::string servedBody) : body(std::move(servedBody)) {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero, so bind lets the kernel pick a free one.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener, 4);
        socklen_t length = sizeof address;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        // getsockname has filled in the chosen port, in network byte order.
        port = ntohs(address.sin_port);
        worker = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        stop = true;
        worker.join();
        ::close(listener);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url(const std::string& path = "/remote_config.json") const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    // An address on this machine where nothing listens: connecting is refused.
    static std::string RefusingUrl() {
        // Bound only to obtain a free port number; listen is never called on it.
        int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(probe);
        return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/remote_config.json";
    }

private:
    void Serve() {
        while (!stop) {
            pollfd waiting{listener, POLLIN, 0};
            // The 50 ms timeout brings the loop back to check `stop` even when no client connects.
            if (::poll(&waiting, 1, 50) <= 0) continue;
            int client = ::accept(listener, nullptr, nullptr);
            if (client < 0) continue;
            Answer(client);
            ::close(client);
        }
    }

    void Answer(int client) const {
        std::string request;
        char chunk[1024];
        // Searches all the text so far, since the blank line ending the headers may be split
        // between two reads.
        while (request.find("\r\n\r\n") == std::string::npos) {
            ssize_t got = ::recv(client, chunk, sizeof chunk, 0);
            if (got <= 0) return;
            request.append(chunk, static_cast<size_t>(got));
        }
        // Content-Length counts bytes: a body of {} gives 2.
        std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                             std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    }

    std::string body;
    int listener = -1;
    int port = 0;
    // Written by the destroying thread while the worker reads it, hence atomic.
    std::atomic<bool> stop{false};
    std::thread worker;
};

}  // namespace test
