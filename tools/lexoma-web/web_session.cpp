#include "web_session.h"

#include <boost/asio/post.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <limits>

#include "memory_release.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using beast::error_code;

namespace {
// What a connection may hold of what it has read but not yet parsed: a
// whole header and one read beyond it (pipelined requests wait their turn).
constexpr size_t MaxBufferedBytes = MaxHeaderBytes + 64 * 1024;
constexpr size_t ReadChunkBytes = 16 * 1024;
// After an answer that ends the connection, what the client still sends is
// read and dropped for a while, so that closing does not reset the
// connection and lose the answer on its way.
constexpr std::chrono::seconds LingerTime{1};
constexpr size_t MaxDrainedBytes = 64 * 1024 * 1024;
// A text up to this long is rated on the thread that read it: in a few
// milliseconds at most, with every part asked for, where handing each rating
// to another thread and back cut the throughput of short texts to a fifth in
// the load bench. A longer one is rated off the connections' threads, so
// that a few long texts hold up nobody else.
constexpr size_t InlineRatingBytes = 64 * 1024;

std::string LocalAddress(const asio::ip::tcp::socket& socket) {
    error_code error;
    asio::ip::address address = socket.local_endpoint(error).address();
    if (error) {
        return "";
    }
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return address.to_v6().to_v4().to_string();
    }
    return address.to_string();
}

// A connection that closed or timed out has nobody to answer.
bool Gone(const error_code& error) {
    return error == http::error::end_of_stream || error == http::error::partial_message ||
           error == beast::error::timeout || error == asio::error::eof ||
           error == asio::error::connection_reset || error == asio::error::operation_aborted ||
           error == asio::error::broken_pipe;
}

// The answer to a request the parser could not take.
Reply ParseFailure(const error_code& error) {
    if (error == http::error::header_limit || error == http::error::buffer_overflow) {
        return ErrorReply(431, "the request's header is larger than 64 KiB", 11);
    }
    if (error == http::error::body_limit) {
        return ErrorReply(413, "the text is larger than 2 MiB", 11);
    }
    return ErrorReply(400, "the request could not be understood", 11);
}

bool ExpectsContinue(const RequestHeader& header) {
    auto expect = header.find(http::field::expect);
    return expect != header.end() && beast::iequals(expect->value(), "100-continue");
}
} // namespace

WebSession::WebSession(asio::ip::tcp::socket socket, std::shared_ptr<const ServerContext> context)
    : stream_(std::move(socket)), context_(std::move(context)),
      localAddress_(LocalAddress(stream_.socket())), buffer_(MaxBufferedBytes) {}

void WebSession::Start() {
    error_code ignored;
    stream_.socket().set_option(asio::ip::tcp::no_delay(true), ignored);
    AwaitRequest();
}

// Between kept-alive requests the connection may idle for a while; the
// header's own time starts with its first byte.
void WebSession::AwaitRequest() {
    if (first_ || buffer_.size() > 0) {
        ReadHeader();
        return;
    }
    stream_.expires_after(context_->Deadlines.Idle);
    stream_.async_read_some(buffer_.prepare(ReadChunkBytes),
                            [self = shared_from_this()](error_code error, size_t bytes) {
                                if (error) {
                                    return;
                                }
                                self->buffer_.commit(bytes);
                                self->ReadHeader();
                            });
}

void WebSession::ReadHeader() {
    stream_.expires_after(context_->Deadlines.Headers);
    parser_.emplace();
    head_ = false;
    parser_->header_limit(static_cast<std::uint32_t>(MaxHeaderBytes));
    // The length announced is judged after routing, not by the parser.
    parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
    http::async_read_header(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](error_code error, size_t) { self->OnHeader(error); });
}

void WebSession::OnHeader(error_code error) {
    if (Gone(error)) {
        return;
    }
    if (error) {
        Send(ParseFailure(error), true);
        return;
    }
    const RequestHeader& header = parser_->get();
    head_ = header.method() == http::verb::head;
    if (std::optional<Refusal> refusal = CheckRequestHeader(header)) {
        // Answered in HTTP/1.1 whatever the version asked for, which may
        // be one this server does not speak.
        Send(ErrorReply(refusal->Status, refusal->Message, 11), true);
        return;
    }
    std::optional<std::uint64_t> length;
    if (parser_->content_length()) {
        length = *parser_->content_length();
    }
    Screened screened = ScreenRequest(header, length, context_->Policy, localAddress_);
    if (screened.Refused) {
        // A body left unread cannot be told from the next request.
        Send(std::move(*screened.Refused), !parser_->keep_alive() || !parser_->is_done());
        return;
    }
    route_ = screened.Chosen;
    ContinueToBody();
}

// A client that asked to hear first is told to send its body.
void WebSession::ContinueToBody() {
    if (parser_->is_done() || !ExpectsContinue(parser_->get())) {
        ReadBody();
        return;
    }
    continue_ = {http::status::continue_, parser_->get().version()};
    stream_.expires_after(context_->Deadlines.Body);
    http::async_write(stream_, continue_, [self = shared_from_this()](error_code error, size_t) {
        if (!error) {
            self->ReadBody();
        }
    });
}

void WebSession::ReadBody() {
    if (parser_->is_done()) {
        Dispatch();
        return;
    }
    stream_.expires_after(context_->Deadlines.Body);
    parser_->body_limit(MaxTextBytes);
    http::async_read(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](error_code error, size_t) { self->OnBody(error); });
}

void WebSession::OnBody(error_code error) {
    if (Gone(error)) {
        return;
    }
    if (error) {
        Send(ParseFailure(error), true);
        return;
    }
    Dispatch();
}

void WebSession::Dispatch() {
    Request request = parser_->release();
    parser_.reset();
    bool close = !request.keep_alive();
    if (route_ != Route::Rate || request.body().size() <= InlineRatingBytes) {
        Send(Answer(route_, request), close);
        return;
    }
    asio::post(context_->Raters, [self = shared_from_this(), request = std::move(request),
                                  close]() mutable {
        Reply reply = Answer(self->route_, request);
        request = {};
        asio::post(self->stream_.get_executor(), [self, reply = std::move(reply), close]() mutable {
            self->Send(std::move(reply), close);
        });
    });
}

void WebSession::Send(Reply reply, bool close) {
    close_ = close;
    reply_ = std::move(reply);
    reply_.keep_alive(!close);
    if (head_) {
        AnswerHeadOnly(reply_);
    }
    stream_.expires_after(context_->Deadlines.Body);
    http::async_write(stream_, reply_, [self = shared_from_this()](error_code error, size_t bytes) {
        self->OnSent(error, bytes);
    });
}

void WebSession::OnSent(error_code error, size_t bytes) {
    reply_ = {};
    if (bytes >= LargeAnswerBytes) {
        ReleaseFreeMemory();
    }
    if (error) {
        return;
    }
    if (close_) {
        Linger();
        return;
    }
    first_ = false;
    AwaitRequest();
}

void WebSession::Linger() {
    error_code ignored;
    stream_.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    stream_.expires_after(LingerTime);
    Drain();
}

void WebSession::Drain() {
    stream_.async_read_some(asio::buffer(discard_),
                            [self = shared_from_this()](error_code error, size_t bytes) {
                                self->drained_ += bytes;
                                if (!error && self->drained_ < MaxDrainedBytes) {
                                    self->Drain();
                                }
                            });
}
