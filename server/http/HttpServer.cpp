/*
 * An HTTP/1 server in which coroutines on a few network threads do the socket work and a thread
 * pool runs handlers that may block. Accept takes a socket, Admit counts it against the limits,
 * and Serve then loops over its requests until an error, a refusal or a closing reply ends it. A
 * connection's coroutines and its stop call run on one strand, so its own state needs no lock; the
 * counts and the connection list sit behind the mutex in Core. Routes must be in place before Run,
 * which returns once Stop has closed the acceptor and the connections have finished.
 */
#include "server/http/HttpServer.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http.hpp>

#include <atomic>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <unordered_map>

#include "server/core/Log.h"

namespace catnook::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using asio::awaitable;
using asio::use_awaitable;
using boost::system::error_code;
using SteadyClock = std::chrono::steady_clock;

using Strand = asio::strand<asio::io_context::executor_type>;
using Socket = tcp::socket::rebind_executor<Strand>::other;
using Timer = asio::steady_timer::rebind_executor<Strand>::other;
using BeastRequest = http::request<http::string_body>;
using BeastResponse = http::response<http::string_body>;
using Parser = http::request_parser<http::string_body>;

// Asked of the socket in one read, and also the room the connection buffer has beyond the header
// limit.
constexpr std::size_t kReadChunk = 16 * 1024;

// Returns -1 for anything but a hex digit, so callers can test and convert with one function: '7'
// gives 7, 'b' and 'B' give 11.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A '%' not followed by two hex digits stays as it is; in a query '+' is a space too.
std::string PercentDecode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Both digits must lie inside the text, so a cut-off "%4" at the end is copied as it is.
        // "%2F" gives 2 * 16 + 15 = 47, which is '/'.
        if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            // An encoded plus, "%2B", took the branch above, so it stays a plus even in a query.
            out += plusIsSpace && c == '+' ? ' ' : c;
        }
    }
    return out;
}

// "a=1&a=2&&b" gives a = "1" and b = "": try_emplace keeps the first value of a repeated name,
// empty pairs are skipped, and a name without '=' gets an empty value.
std::map<std::string, std::string> ParseQuery(std::string_view query) {
    std::map<std::string, std::string> params;
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        // The rest is cut off before the pair is looked at, so the continue below still moves on
        // and the loop ends.
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (pair.empty()) continue;
        const std::size_t eq = pair.find('=');
        params.try_emplace(PercentDecode(pair.substr(0, eq), true),
                           eq == std::string_view::npos ? "" : PercentDecode(pair.substr(eq + 1), true));
    }
    return params;
}

HttpRequest ToRequest(BeastRequest& req, const std::string& address) {
    HttpRequest out;
    out.method = std::string(req.method_string());
    const std::string_view target(req.target().data(), req.target().size());
    // Split before decoding, so an encoded "%3F" stays part of the path and does not start a
    // query.
    const std::size_t question = target.find('?');
    out.path = PercentDecode(target.substr(0, question), false);
    if (question != std::string_view::npos) out.params = ParseQuery(target.substr(question + 1));
    for (const auto& field : req) {
        out.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    }
    // Moves the body out to avoid a copy of up to maxBodyBytes; the parser's request has no usable
    // body after this.
    out.body = std::move(req.body());
    out.remoteAddress = address;
    return out;
}

// The order matters: set replaces a field of the same name, so a handler's own header wins over
// the content type above it, and prepare_payload comes last because it takes Content-Length from
// the finished body.
BeastResponse ToBeast(HttpResponse r, unsigned version, bool keepAlive) {
    BeastResponse res{static_cast<http::status>(r.status), version};
    res.set(http::field::content_type, r.contentType);
    for (const auto& [name, value] : r.headers) res.set(name, value);
    res.keep_alive(keepAlive);
    res.body() = std::move(r.body);
    res.prepare_payload();
    return res;
}

// What to answer a request whose reading failed; 0 when nobody is left to
// answer (the client went away or ran out of time).
int RefusalFor(const error_code& ec, const Parser& parser) {
    if (ec == http::error::body_limit) return 413;
    if (ec == http::error::header_limit || (ec == http::error::buffer_overflow && !parser.is_header_done())) {
        // The parser takes the request line as soon as it has all of it.
        return parser.get().target().empty() ? 414 : 431;
    }
    if (ec == http::error::end_of_stream || ec == http::error::partial_message) return 0;
    // Catches the remaining errors of the parser's own category as malformed requests. The limit
    // and end-of-stream errors belong to the same category, so they have to be sorted out above.
    // Socket errors, such as the one left by a deadline closing the socket, fall through to 0.
    if (&ec.category() == &http::make_error_code(http::error::bad_method).category()) return 400;
    return 0;
}

// What the parser accepts but a server behind a proxy must not: a header
// past the count limit, or a transfer coding other than chunked, whose body
// end this server and a proxy in front could see differently.
int CheckHeader(const Parser& parser, const ConnectionLimits& limits) {
    const BeastRequest& req = parser.get();
    // With a limit of 100, the hundredth header still passes and the next one is refused.
    if (static_cast<std::size_t>(std::distance(req.begin(), req.end())) > limits.maxHeaderCount) return 431;
    if (req.find(http::field::transfer_encoding) != req.end() && !parser.chunked()) return 400;
    return 0;
}

bool ExpectsContinue(const BeastRequest& req) {
    auto expect = req.find(http::field::expect);
    return expect != req.end() && beast::iequals(expect->value(), "100-continue");
}

struct RouteEntry {
    HttpServer::Runs runs;
    HttpServer::Handler handler;
};

class Connection;

// Everything the server shares between its threads.
struct Core {
    // The members are built in the order they are declared: the acceptor needs io, and the pool
    // takes its size from the options member, since the parameter has been moved from by then.
    Core(HttpServerOptions o, HttpServer::Refusal r)
        : options(std::move(o)), refusal(std::move(r)), acceptor(asio::make_strand(io)),
          workers(static_cast<std::size_t>(options.requestThreads)) {}

    HttpServerOptions options;
    HttpServer::Refusal refusal;
    // Read by the network threads without a lock, and requests hold pointers into it while they
    // run, so it must not change once Run has started.
    std::map<std::pair<std::string, std::string>, RouteEntry> routes;
    asio::io_context io;
    asio::basic_socket_acceptor<tcp, Strand> acceptor;
    asio::thread_pool workers;
    // Atomic because connections read it on their strands without the mutex. Stop still sets it
    // under the mutex, which is what Admit relies on.
    std::atomic<bool> stopping{false};

    std::mutex mutex;  // guards the three below
    int open = 0;
    std::unordered_map<std::string, int> perAddress;
    // Weak, so that the list does not keep a connection alive; Stop uses it to reach the ones
    // still open.
    std::unordered_map<const Connection*, std::weak_ptr<Connection>> connections;

    // HEAD is looked up as GET, and Write drops the body later. The path must match exactly, and a
    // known path with another method also gives nullptr, which is answered with 404.
    const RouteEntry* Find(const std::string& method, const std::string& path) const {
        auto it = routes.find({method == "HEAD" ? "GET" : method, path});
        return it == routes.end() ? nullptr : &it->second;
    }

    // Runs on a pool thread or a network thread, depending on the route. An exception must not
    // leave it, as on a pool thread there is no caller to take it, so it becomes a 500.
    HttpResponse Answer(const RouteEntry& route, const HttpRequest& request) const {
        try {
            return route.handler(request);
        } catch (const std::exception& e) {
            Log(std::string("request failed: ") + e.what());
            return refusal(500);
        }
    }

    awaitable<void> Accept();
    void Admit(Socket socket);
    void TurnAway(Socket& socket, int status);
    void Forget(const Connection& connection);
};

// One client socket, served on its own strand: read a request within its
// deadline, answer it, wait (idle) for the next.
class Connection {
public:
    Connection(Core& server, Socket socket, std::string address)
        : server_(server), socket_(std::move(socket)), deadline_(socket_.get_executor()),
          address_(std::move(address)), buffer_(server.options.limits.maxHeaderBytes + kReadChunk) {}

    const std::string& Address() const { return address_; }
    Strand Executor() { return socket_.get_executor(); }

    static awaitable<void> Serve(std::shared_ptr<Connection> self);
    // Runs on the connection's strand when the server stops.
    void OnStop();

private:
    // Tells OnStop what the connection is doing, and so whether it can be closed at once. Reading
    // also covers the time Refuse spends discarding input.
    enum class State { Idle, Reading, Working, Writing };

    static awaitable<void> Watch(std::shared_ptr<Connection> self);
    awaitable<bool> ServeOne();
    awaitable<void> Refuse(int status);
    awaitable<HttpResponse> OnRequestThread(const RouteEntry& route, HttpRequest request);
    awaitable<bool> Write(HttpResponse response, unsigned version, bool keepAlive, bool head);

    const ConnectionLimits& Limits() const { return server_.options.limits; }
    // Setting a new expiry cancels the wait in Watch, which then waits again for the new time. The
    // check on stopping is for phases that begin after OnStop has run: with the defaults, a 10 s
    // write timeout is cut to 5 s.
    void ExpireIn(std::chrono::milliseconds timeout) {
        deadline_.expires_after(timeout);
        if (server_.stopping) ExpireNoLaterThan(SteadyClock::now() + Limits().stopTimeout);
    }
    // Moves the deadline forward in time but not back, so a stop cannot give a slow client longer
    // than it had.
    void ExpireNoLaterThan(SteadyClock::time_point t) {
        if (t < deadline_.expiry()) deadline_.expires_at(t);
    }
    // Cancelling the timer wakes Watch, which sees the closed socket and ends. Without that it
    // would hold the connection in memory until the deadline passed. Errors are ignored because
    // the socket may be closed already.
    void Close() {
        error_code ignored;
        socket_.shutdown(tcp::socket::shutdown_send, ignored);
        socket_.close(ignored);
        deadline_.cancel();
    }

    Core& server_;
    Socket socket_;
    // Closes the socket when it passes; moved for each phase of a request.
    Timer deadline_;
    std::string address_;
    beast::flat_buffer buffer_;
    State state_ = State::Idle;
};

// Static with a shared_ptr parameter so that the coroutine itself keeps the connection alive; a
// member coroutine would hold a bare this. Watch runs beside it on the same strand, so the two do
// not touch the socket or timer at once.
awaitable<void> Connection::Serve(std::shared_ptr<Connection> self) {
    asio::co_spawn(self->Executor(), Watch(self), asio::detached);
    try {
        while (co_await self->ServeOne()) {
        }
    } catch (const std::exception& e) {
        Log(std::string("connection failed: ") + e.what());
    }
    // Reached after a normal end and after a caught exception alike, so the socket is closed and
    // the place counted by Admit is given back.
    self->Close();
    self->server_.Forget(*self);
}

awaitable<void> Connection::Watch(std::shared_ptr<Connection> self) {
    while (self->socket_.is_open()) {
        error_code ec;
        co_await self->deadline_.async_wait(asio::redirect_error(use_awaitable, ec));
        // The wait also ends when the deadline is moved or cancelled, so the clock decides, not
        // the error code. Closing the socket makes the pending read or write fail, and that is how
        // ServeOne learns that time is up.
        if (self->deadline_.expiry() <= SteadyClock::now()) {
            error_code ignored;
            self->socket_.close(ignored);
        }
    }
}

// An idle connection owes nobody an answer and is closed, which fails its pending read. A request
// being read or answered gets at most stopTimeout more. One in a handler is left alone, since
// Write sees stopping and applies the limit itself.
void Connection::OnStop() {
    switch (state_) {
        case State::Idle: {
            error_code ignored;
            socket_.close(ignored);
            break;
        }
        case State::Reading:
        case State::Writing:
            ExpireNoLaterThan(SteadyClock::now() + Limits().stopTimeout);
            break;
        case State::Working:
            break;  // answered, then closed
    }
}

// Serves one request and returns true if the connection may take another. A false return makes
// Serve close it.
awaitable<bool> Connection::ServeOne() {
    error_code ec;
    state_ = State::Idle;
    if (server_.stopping) co_return false;
    // Bytes of a following request may have been read along with the last one. Waiting for the
    // socket then could stall on a request that is already here.
    if (buffer_.size() == 0) {
        deadline_.expires_after(Limits().idleTimeout);
        const std::size_t n = co_await socket_.async_read_some(buffer_.prepare(kReadChunk),
                                                               asio::redirect_error(use_awaitable, ec));
        if (ec) co_return false;
        buffer_.commit(n);
    }

    // One deadline from the first byte to the last, however the bytes trickle in.
    state_ = State::Reading;
    ExpireIn(Limits().requestTimeout);
    Parser parser;
    parser.header_limit(static_cast<std::uint32_t>(Limits().maxHeaderBytes));
    parser.body_limit(server_.options.maxBodyBytes);
    co_await http::async_read_header(socket_, buffer_, parser, asio::redirect_error(use_awaitable, ec));
    if (ec) {
        co_await Refuse(RefusalFor(ec, parser));
        co_return false;
    }
    // Checked before the body is read, so a refused request does not get its body buffered.
    if (const int status = CheckHeader(parser, Limits())) {
        co_await Refuse(status);
        co_return false;
    }
    // A request without a body is done once its header is parsed, and skips this part.
    if (!parser.is_done()) {
        // A body over the limit was refused with the header already.
        if (ExpectsContinue(parser.get())) {
            static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
            co_await asio::async_write(socket_, asio::buffer(kContinue.data(), kContinue.size()),
                                       asio::redirect_error(use_awaitable, ec));
            if (ec) co_return false;
        }
        // The same parser carries on into the body under the deadline set before the header; it is
        // not renewed here.
        co_await http::async_read(socket_, buffer_, parser, asio::redirect_error(use_awaitable, ec));
        if (ec) {
            co_await Refuse(RefusalFor(ec, parser));
            co_return false;
        }
    }

    BeastRequest& req = parser.get();
    // Copied out now because the request is moved to the handler, while Write still needs these
    // afterwards.
    const bool keepAlive = req.keep_alive();
    const bool head = req.method() == http::verb::head;
    const unsigned version = req.version();
    HttpRequest request = ToRequest(req, address_);
    state_ = State::Working;
    // The time a handler takes is not the client's doing, so the deadline is put out of reach
    // until Write sets a new one.
    deadline_.expires_at(SteadyClock::time_point::max());
    const RouteEntry* route = server_.Find(request.method, request.path);
    HttpResponse response;
    if (!route) {
        response = server_.refusal(404);
    } else if (route->runs == HttpServer::Runs::Inline) {
        // Runs on the network thread itself, holding up the other connections that thread could
        // serve, so an inline handler must not block.
        response = server_.Answer(*route, request);
    } else {
        response = co_await OnRequestThread(*route, std::move(request));
    }
    // stopping is read again here because a stop may have come while the handler ran; the reply
    // then tells the client that the connection closes.
    co_return co_await Write(std::move(response), version, keepAlive && !server_.stopping, head);
}

// Answers as HTTP/1.1 (the 11) with keep-alive off, since the rest of the input can no longer be
// trusted to start at a request. Status 0 sends nothing. The callers return false afterwards,
// which closes the connection.
awaitable<void> Connection::Refuse(int status) {
    if (status == 0) co_return;
    state_ = State::Writing;
    error_code ec;
    BeastResponse res = ToBeast(server_.refusal(status), 11, false);
    co_await http::async_write(socket_, res, asio::redirect_error(use_awaitable, ec));
    if (ec) co_return;
    // Read on until the client is done sending, so it gets to read the
    // answer rather than a reset; the request's deadline still bounds this.
    socket_.shutdown(tcp::socket::shutdown_send, ec);
    // Back to Reading so that a stop arriving now shortens this wait as well.
    state_ = State::Reading;
    buffer_.clear();
    while (!ec) {
        const std::size_t n = co_await socket_.async_read_some(buffer_.prepare(kReadChunk),
                                                               asio::redirect_error(use_awaitable, ec));
        // The bytes are not committed, so the buffer stays empty and the next pass reuses the same
        // space, however much the client sends.
        buffer_.consume(n);
    }
}

// Suspends the connection's coroutine while a pool thread runs the handler, then resumes it with
// the response. route and server are passed by reference, as both belong to Core and outlive the
// request; the request is moved in.
awaitable<HttpResponse> Connection::OnRequestThread(const RouteEntry& route, HttpRequest request) {
    Core& server = server_;
    co_return co_await asio::async_initiate<decltype(use_awaitable), void(HttpResponse)>(
        [&server, &route](auto completion, HttpRequest handed) {
            // Counts as outstanding work on the network side, so io.run() cannot return while the
            // handler is still busy on the pool.
            auto work = asio::make_work_guard(asio::get_associated_executor(completion));
            asio::post(server.workers, [&server, &route, request = std::move(handed),
                                        completion = std::move(completion), work = std::move(work)]() mutable {
                HttpResponse response = server.Answer(route, request);
                // Goes back to the connection's strand before resuming, so the code after the
                // co_await does not run on a pool thread and may touch the socket and state.
                asio::post(work.get_executor(), [completion = std::move(completion),
                                                 response = std::move(response)]() mutable {
                    completion(std::move(response));
                });
            });
        },
        use_awaitable, std::move(request));
}

awaitable<bool> Connection::Write(HttpResponse response, unsigned version, bool keepAlive, bool head) {
    state_ = State::Writing;
    // Sending gets a time allowance of its own, whatever reading the request used up.
    ExpireIn(Limits().requestTimeout);
    BeastResponse res = ToBeast(std::move(response), version, keepAlive);
    if (head) res.body().clear();  // Content-Length stays that of the GET
    error_code ec;
    co_await http::async_write(socket_, res, asio::redirect_error(use_awaitable, ec));
    co_return !ec && keepAlive;
}

awaitable<void> Core::Accept() {
    for (;;) {
        error_code ec;
        Socket socket = co_await acceptor.async_accept(asio::make_strand(io),
                                                       asio::redirect_error(use_awaitable, ec));
        // Tested before ec, because Stop closing the acceptor also shows up as an error, and that
        // one must end the loop instead of leading to a pause and another try.
        if (!acceptor.is_open()) co_return;
        if (ec) {
            // Out of file descriptors and the like: pause instead of spinning.
            Timer pause(acceptor.get_executor(), std::chrono::milliseconds(50));
            co_await pause.async_wait(asio::redirect_error(use_awaitable, ec));
            continue;
        }
        // A failure with one socket is logged here, so it does not end the loop and with it the
        // taking of new connections.
        try {
            Admit(std::move(socket));
        } catch (const std::exception& e) {
            Log(std::string("accept failed: ") + e.what());
        }
    }
}

void Core::Admit(Socket socket) {
    error_code ec;
    const tcp::endpoint peer = socket.remote_endpoint(ec);
    if (ec) return;  // gone already
    socket.set_option(tcp::no_delay(true), ec);
    std::string address = peer.address().to_string();
    std::shared_ptr<Connection> connection;
    int refusedWith = 0;
    {
        // The checks and the counting happen under one lock. Stop takes the same lock, so either
        // it finds this connection in the list or the test below sees stopping; no connection
        // slips in between.
        std::lock_guard lock(mutex);
        if (stopping) return;
        auto held = perAddress.find(address);
        // The overall cap is tested first and gives 503 even if the address is over its own cap
        // too. With a limit of 10000, a client arriving when 10000 are open is refused.
        if (open >= options.limits.maxConnections) {
            refusedWith = 503;
        } else if (held != perAddress.end() && held->second >= options.limits.maxPerAddress) {
            refusedWith = 429;
        } else {
            ++open;
            ++perAddress[address];
            connection = std::make_shared<Connection>(*this, std::move(socket), address);
            connections.emplace(connection.get(), connection);
        }
    }
    if (refusedWith) {
        // The socket was not moved from on this path, so it can still be written to. The lock is
        // released by now, so the write does not hold up other connections.
        TurnAway(socket, refusedWith);
        return;
    }
    asio::co_spawn(connection->Executor(), Connection::Serve(connection), asio::detached);
}

// Over a cap: one answer written straight away, nothing read, then closed,
// so a refused client costs no more than the accept.
void Core::TurnAway(Socket& socket, int status) {
    std::ostringstream text;
    text << ToBeast(refusal(status), 11, false);
    const std::string reply = text.str();
    error_code ignored;
    // A client that does not read cannot hold up the accept loop: what the socket will not take at
    // once is dropped.
    socket.non_blocking(true, ignored);
    socket.write_some(asio::buffer(reply), ignored);
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
}

// Undoes the counting done in Admit. Serve calls it while it still owns the connection, so the
// address used as the key is valid. Addresses that reach zero are removed, or the map would grow
// with each new client address.
void Core::Forget(const Connection& connection) {
    std::lock_guard lock(mutex);
    connections.erase(&connection);
    --open;
    auto held = perAddress.find(connection.Address());
    if (held != perAddress.end() && --held->second == 0) perAddress.erase(held);
}

}  // namespace

// Lets HttpServer own a Core, which is in the unnamed namespace, and takes over its constructor.
struct HttpServer::Impl : Core {
    using Core::Core;
};

HttpServer::HttpServer(HttpServerOptions options, Refusal refusal)
    : impl_(std::make_unique<Impl>(std::move(options), std::move(refusal))) {}

// Waits for handlers on the pool before the members go, because they still use the routes, the
// refusal callback and the io_context.
HttpServer::~HttpServer() {
    impl_->workers.join();
}

// Registering the same method and path again replaces the earlier handler.
void HttpServer::Route(const std::string& method, const std::string& path, Runs runs, Handler handler) {
    impl_->routes[{method, path}] = RouteEntry{runs, std::move(handler)};
}

int HttpServer::Bind() {
    Core& s = *impl_;
    const std::string where = s.options.address + ":" + std::to_string(s.options.port);
    try {
        tcp::resolver resolver(s.io);
        // Takes the first address the name resolves to and listens on that one alone.
        const tcp::endpoint endpoint =
            *resolver.resolve(s.options.address, std::to_string(s.options.port), tcp::resolver::passive).begin();
        s.acceptor.open(endpoint.protocol());
        // Must come before bind to have an effect; it lets a restarted server take the port while
        // old connections are still in TIME_WAIT.
        s.acceptor.set_option(asio::socket_base::reuse_address(true));
        s.acceptor.bind(endpoint);
        s.acceptor.listen(asio::socket_base::max_listen_connections);
        // Asks the socket instead of the settings, so with port 0 the caller learns which port the
        // system picked.
        return s.acceptor.local_endpoint().port();
    } catch (const boost::system::system_error& e) {
        error_code ignored;
        // Leaves the acceptor closed after a failure, so that Bind can open it again.
        s.acceptor.close(ignored);
        throw std::runtime_error("cannot listen on " + where + ": " + e.code().message());
    }
}

void HttpServer::Run() {
    Core& s = *impl_;
    asio::co_spawn(s.acceptor.get_executor(), s.Accept(), asio::detached);
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread is a network thread too: with networkThreads = 4,
    // three are started here. run() returns when no work is left, so the joins below wait for open
    // connections to finish.
    for (int i = 1; i < s.options.networkThreads; ++i) threads.emplace_back([&s] { s.io.run(); });
    s.io.run();
    for (auto& t : threads) t.join();
}

void HttpServer::Stop() {
    Core& s = *impl_;
    std::lock_guard lock(s.mutex);
    s.stopping = true;
    // The acceptor may be in use on its strand, so it is closed there and not from this thread.
    // Before Run, the posted work stays queued; Accept then finds the acceptor closed and ends.
    asio::post(s.acceptor.get_executor(), [&s] {
        error_code ignored;
        s.acceptor.close(ignored);
    });
    for (const auto& [key, weak] : s.connections) {
        // Gives null for a connection that is just being destroyed. Otherwise the lambda's copy
        // keeps it alive until OnStop has run on its strand.
        if (auto connection = weak.lock()) {
            asio::post(connection->Executor(), [connection] { connection->OnStop(); });
        }
    }
}

}  // namespace catnook::server
