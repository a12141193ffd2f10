/*
 * Slows down an answer by replacing its content provider with one that writes through a shared
 * PacedWriter. The writer counts the bytes sent over the whole body, so the pauses fall at the
 * right places however the server divides its calls. An answer with neither provider nor body is
 * left as it is.
 */
#include "PacedAnswer.h"

#include "StopSignal.h"

#include <algorithm>
#include <memory>

namespace portal {

namespace {

// The bytes of one answer so far, written through to the connection with the pauses due.
class PacedWriter
{
public:
    PacedWriter(const TransferPace& pace, const StopSignal& stop)
        : m_pace(pace)
        , m_stop(stop)
    { }

    // Alternates between waiting and sending the piece up to the next pause. This relies on
    // bytesBeforeNextPause being above zero, or the loop would not advance. False means a stop or
    // a failed write and ends the transfer.
    bool write(httplib::DataSink& sink, const char* data, std::size_t length)
    {
        while (length > 0) {
            const std::chrono::milliseconds pause = m_pace.pauseBefore(m_sent);
            if (pause.count() > 0 && !m_stop.waitFor(pause)) {
                return false;
            }
            const std::size_t piece = std::min(length, m_pace.bytesBeforeNextPause(m_sent));
            if (!sink.write(data, piece)) {
                return false;
            }
            data += piece;
            length -= piece;
            m_sent += piece;
        }
        return true;
    }

private:
    TransferPace m_pace;
    const StopSignal& m_stop;
    std::size_t m_sent = 0;
};

} // namespace

void PacedAnswer::apply(httplib::Response& response, const TransferPace& pace, const StopSignal& stop)
{
    // The provider runs after apply has returned, and std::function needs a copyable callable,
    // hence shared ownership.
    auto writer = std::make_shared<PacedWriter>(pace, stop);
    if (response.content_provider_) {
        // An answer streamed from memory (the catalogue) keeps its provider; only its writes are paced.
        response.content_provider_ = [inner = std::move(response.content_provider_), writer](
                                         std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            httplib::DataSink paced;
            paced.write = [&](const char* data, std::size_t size) { return writer->write(sink, data, size); };
            paced.is_writable = [&] { return sink.is_writable(); };
            paced.done = [&] { sink.done(); };
            return inner(offset, length, paced);
        };
        return;
    }
    if (response.body.empty()) {
        return;
    }
    auto body = std::make_shared<const std::string>(std::move(response.body));
    response.body.clear();
    const std::string contentType = response.get_header_value("Content-Type");
    // set_content_provider adds the content type itself; keeping the old entry would send the
    // header twice.
    response.headers.erase("Content-Type");
    response.set_content_provider(body->size(), contentType,
        [body, writer](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            constexpr std::size_t largestWrite = 64 * 1024;
            // A call may send less than asked; the server calls again with a higher offset.
            return writer->write(sink, body->data() + offset, std::min(length, largestWrite));
        });
}

} // namespace portal
