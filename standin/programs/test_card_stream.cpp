// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "test_card_stream.h"

#include "helper_common.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QLinearGradient>
#include <QNetworkInterface>
#include <QPainter>
#include <QThread>

#include <cmath>
#include <iterator>
#include <mutex>
#include <utility>

// The WebRTC library's interface is still marked unstable.
#define GST_USE_UNSTABLE_API
#include <gst/gst.h>
#include <gst/sdp/sdp.h>
#include <gst/webrtc/webrtc.h>

namespace {

// The card's frames in, VP8 out to the browser's peer. One pipeline per viewer.
constexpr const char *TestCardPipeline =
    "appsrc name=card is-live=true format=time do-timestamp=true "
    "caps=video/x-raw,format=BGRx,width=%1,height=%2,framerate=%3/1 ! videoconvert ! queue max-size-buffers=2 "
    "leaky=downstream ! vp8enc deadline=1 cpu-used=8 target-bitrate=800000 keyframe-max-dist=%3 ! rtpvp8pay ! "
    "application/x-rtp,media=video,encoding-name=VP8,payload=96,clock-rate=90000 ! "
    "webrtcbin name=peer bundle-policy=max-bundle";

// How long the answer may take to gather this side's candidates.
constexpr int GatherWaitMs = 5000;

// Reads the outcome of a promise that has already been waited for. An empty text means no error
// was reported, which includes a promise without a reply. The reply belongs to the promise, so
// this has to run before the caller unrefs it.
QString promiseError(GstPromise *promise)
{
    const GstStructure *reply = gst_promise_get_reply(promise);
    if (!reply || !gst_structure_has_field(reply, "error"))
        return {};
    GError *error = nullptr;
    gst_structure_get(reply, "error", G_TYPE_ERROR, &error, nullptr);
    const QString text = error ? QString::fromUtf8(error->message) : QStringLiteral("unknown error");
    if (error)
        g_error_free(error);
    return text;
}

// Emits a description signal ("set-remote-description", "set-local-description") and waits.
QString setDescription(GstElement *peer, const char *signal, GstWebRTCSessionDescription *description)
{
    GstPromise *promise = gst_promise_new();
    g_signal_emit_by_name(peer, signal, description, promise);
    gst_promise_wait(promise);
    const QString error = promiseError(promise);
    gst_promise_unref(promise);
    return error;
}

// Puts the candidates gathered for each media section into it, where the description lacks them.
QString withCandidates(const QString &sdp, const QList<std::pair<guint, QString>> &candidates)
{
    // One candidate line anywhere means the peer wrote its own, so nothing is added and none
    // appears twice.
    if (sdp.contains(QLatin1String("a=candidate:")) || candidates.isEmpty())
        return sdp;
    QStringList lines = sdp.split(QStringLiteral("\r\n"));
    // Text ending in a line break leaves an empty last entry after the split. Kept, it would put a
    // blank line before the last section's candidates; the final break is put back on return.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QStringList out;
    int section = -1;
    const auto flush = [&] {
        for (const auto &[mline, candidate] : candidates)
            if (int(mline) == section)
                out << QStringLiteral("a=") + candidate;
    };
    for (const QString &line : std::as_const(lines)) {
        if (line.startsWith(QLatin1String("m="))) {
            // A section's candidates are written when the next one begins. With two m= lines, the
            // first flush runs at section -1 and writes nothing, the second writes those of
            // section 0, and the one after the loop those of section 1.
            flush();
            ++section;
        }
        out << line;
    }
    flush();
    return out.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Gives the peer's ICE agent the addresses to gather on: every address of the interfaces that are
// up, the loopback one among them. Left to itself the agent skips loopback, so that on a machine
// whose only interface is loopback (or whose other interfaces have no address) the answer would
// carry no candidate at all, while the browser on this machine reaches 127.0.0.1. Naming the
// addresses ends the agent's own discovery, so all of them are named.
void gatherOnEveryAddress(GstElement *peer)
{
    GObject *ice = nullptr;
    g_object_get(peer, "ice-agent", &ice, nullptr);
    if (!ice)
        return;
    if (g_signal_lookup("add-local-ip-address", G_OBJECT_TYPE(ice)) != 0) {
        QStringList addresses{QStringLiteral("127.0.0.1")};
        for (const QNetworkInterface &face : QNetworkInterface::allInterfaces()) {
            if (!face.flags().testFlag(QNetworkInterface::IsUp) || !face.flags().testFlag(QNetworkInterface::IsRunning))
                continue;
            for (const QNetworkAddressEntry &entry : face.addressEntries()) {
                const QHostAddress address = entry.ip();
                // Link-local IPv6 addresses need their interface named; the browser does not offer them.
                if (address.isLinkLocal() && address.protocol() == QAbstractSocket::IPv6Protocol)
                    continue;
                const QString text = address.toString();
                if (!addresses.contains(text))
                    addresses << text;
            }
        }
        for (const QString &address : std::as_const(addresses)) {
            gboolean added = FALSE;
            g_signal_emit_by_name(ice, "add-local-ip-address", address.toUtf8().constData(), &added);
        }
    }
    g_object_unref(ice);
}

} // namespace

// One browser's pipeline and what belongs to it. play holds it in a unique_ptr until the exchange
// has succeeded, so each early return tears the pipeline down; afterwards m_viewers owns it as a
// raw pointer. It must stay at one address, because onCandidate receives that address as its
// signal data.
struct TestCardStreams::Viewer
{
    QString stream;
    GstElement *pipeline = nullptr;
    GstElement *card = nullptr;
    GstElement *peer = nullptr;
    std::mutex lock;
    QList<std::pair<guint, QString>> candidates;

    // Runs on a thread of the WebRTC library while play may be waiting, hence the lock around the
    // list. The text is copied because the string belongs to the signal's emitter.
    static void onCandidate(GstElement *, guint mline, gchar *candidate, gpointer self)
    {
        auto *viewer = static_cast<Viewer *>(self);
        const std::lock_guard<std::mutex> guard(viewer->lock);
        viewer->candidates.append({mline, QString::fromUtf8(candidate)});
    }

    ~Viewer()
    {
        if (pipeline) {
            // Stopping comes first: it ends the pipeline's streaming threads before the references
            // to its elements are dropped. After a failed build, card and peer are still null
            // here.
            gst_element_set_state(pipeline, GST_STATE_NULL);
            if (card)
                gst_object_unref(card);
            if (peer)
                gst_object_unref(peer);
            gst_object_unref(pipeline);
        }
    }
};

TestCardStreams::TestCardStreams(QObject *parent)
    : QObject(parent)
{
    gst_init(nullptr, nullptr);
    // Integer division: 1000 / 15 gives 66 ms. The timer starts only when play adds a viewer.
    m_frames.setInterval(1000 / FramesPerSecond);
    connect(&m_frames, &QTimer::timeout, this, &TestCardStreams::tick);
}

TestCardStreams::~TestCardStreams()
{
    for (Viewer *viewer : std::as_const(m_viewers))
        delete viewer;
}

// Runs the whole offer and answer exchange in one blocking call, with the new viewer kept apart
// from m_viewers until every step has succeeded. While it waits, a timer on the same thread cannot
// fire, so the other viewers get no new frames.
TestCardStreams::Answer TestCardStreams::play(const QString &stream, const QString &offerSdp)
{
    GstSDPMessage *offer = nullptr;
    if (gst_sdp_message_new_from_text(offerSdp.toUtf8().constData(), &offer) != GST_SDP_OK || !offer
        || gst_sdp_message_medias_len(offer) == 0) {
        if (offer)
            gst_sdp_message_free(offer);
        return {{}, QStringLiteral("the offer is not a session description with media")};
    }

    auto viewer = std::make_unique<Viewer>();
    viewer->stream = stream;
    GError *parseError = nullptr;
    // Both uses of %3 become 15, the frame rate and the longest key frame distance, so a key frame
    // comes about once a second at the latest.
    const QByteArray description =
        QString::fromLatin1(TestCardPipeline).arg(Width).arg(Height).arg(FramesPerSecond).toLatin1();
    viewer->pipeline = gst_parse_launch(description.constData(), &parseError);
    // gst_parse_launch can return a pipeline together with an error; that counts as failure too,
    // and the viewer's destructor disposes of the partial pipeline.
    if (!viewer->pipeline || parseError) {
        const QString why = parseError ? QString::fromUtf8(parseError->message) : QStringLiteral("no pipeline");
        if (parseError)
            g_error_free(parseError);
        gst_sdp_message_free(offer);
        return {{}, QStringLiteral("cannot build the stream: %1").arg(why)};
    }
    viewer->card = gst_bin_get_by_name(GST_BIN(viewer->pipeline), "card");
    viewer->peer = gst_bin_get_by_name(GST_BIN(viewer->pipeline), "peer");
    // Connected before any description is set, so no candidate goes unheard. The addresses
    // likewise have to be named before gathering starts with the local description.
    g_signal_connect(viewer->peer, "on-ice-candidate", G_CALLBACK(&Viewer::onCandidate), viewer.get());
    gatherOnEveryAddress(viewer->peer);
    gst_element_set_state(viewer->pipeline, GST_STATE_PLAYING);

    // The description takes over offer, which is why the returns above free the message themselves
    // and the ones below do not.
    GstWebRTCSessionDescription *remote = gst_webrtc_session_description_new(GST_WEBRTC_SDP_TYPE_OFFER, offer);
    QString error = setDescription(viewer->peer, "set-remote-description", remote);
    gst_webrtc_session_description_free(remote);
    if (!error.isEmpty())
        return {{}, QStringLiteral("the offer was refused: %1").arg(error)};

    GstPromise *promise = gst_promise_new();
    g_signal_emit_by_name(viewer->peer, "create-answer", nullptr, promise);
    gst_promise_wait(promise);
    error = promiseError(promise);
    GstWebRTCSessionDescription *answer = nullptr;
    if (error.isEmpty() && gst_promise_get_reply(promise))
        gst_structure_get(gst_promise_get_reply(promise), "answer", GST_TYPE_WEBRTC_SESSION_DESCRIPTION, &answer,
                          nullptr);
    gst_promise_unref(promise);
    if (!answer)
        return {{}, QStringLiteral("no answer to the offer: %1").arg(error)};
    error = setDescription(viewer->peer, "set-local-description", answer);
    gst_webrtc_session_description_free(answer);
    if (!error.isEmpty())
        return {{}, QStringLiteral("the answer was refused: %1").arg(error)};

    // The answer goes out once, with every candidate of this side in it.
    for (int waited = 0; waited < GatherWaitMs; waited += 20) {
        // Polls up to 250 times, 20 ms apart. Running out of time is no error: the answer then
        // carries the candidates gathered so far.
        GstWebRTCICEGatheringState state = GST_WEBRTC_ICE_GATHERING_STATE_NEW;
        g_object_get(viewer->peer, "ice-gathering-state", &state, nullptr);
        if (state == GST_WEBRTC_ICE_GATHERING_STATE_COMPLETE)
            break;
        QThread::msleep(20);
    }
    GstWebRTCSessionDescription *local = nullptr;
    // Read back from the peer, whose copy may have gained candidates since the answer was set.
    g_object_get(viewer->peer, "local-description", &local, nullptr);
    if (!local)
        return {{}, QStringLiteral("no local description")};
    gchar *text = gst_sdp_message_as_text(local->sdp);
    QString sdp = QString::fromUtf8(text);
    g_free(text);
    gst_webrtc_session_description_free(local);
    {
        // After a timeout the gathering may still be running, so onCandidate can be appending at
        // this moment.
        const std::lock_guard<std::mutex> guard(viewer->lock);
        sdp = withCandidates(sdp, viewer->candidates);
    }

    // Room is made only once the new session is ready, so a refused offer ends nobody's stream.
    // With four viewers the first, the oldest, goes and three remain before the append.
    while (m_viewers.size() >= MaxViewers)
        drop(m_viewers.first());
    m_viewers.append(viewer.release());
    if (!m_frames.isActive())
        m_frames.start();
    return {sdp, {}};
}

// Frees the viewer, so the pointer is dead afterwards. The timer stops with the last viewer, and
// play starts it again.
void TestCardStreams::drop(Viewer *viewer)
{
    m_viewers.removeOne(viewer);
    delete viewer;
    if (m_viewers.isEmpty())
        m_frames.stop();
}

// Checks each viewer's peer and bus, then pushes one frame to those still alive. Polling from the
// timer means no GLib main loop is needed to learn of a failure.
void TestCardStreams::tick()
{
    ++m_frame;
    // drop changes m_viewers, so the loop walks a copy.
    const QList<Viewer *> viewers = m_viewers;
    for (Viewer *viewer : viewers) {
        GstWebRTCPeerConnectionState state = GST_WEBRTC_PEER_CONNECTION_STATE_NEW;
        g_object_get(viewer->peer, "connection-state", &state, nullptr);
        GstBus *bus = gst_element_get_bus(viewer->pipeline);
        // Takes at most one error per tick without waiting; messages of other kinds queued before
        // it are discarded, so they do not pile up.
        GstMessage *failure = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR);
        gst_object_unref(bus);
        if (failure) {
            GError *error = nullptr;
            gst_message_parse_error(failure, &error, nullptr);
            HelperStandin::say(QStringLiteral("stream %1 failed: %2")
                                   .arg(viewer->stream, error ? QString::fromUtf8(error->message) : QString()));
            if (error)
                g_error_free(error);
            gst_message_unref(failure);
        }
        // failure is already unreferenced and serves only as a flag here. A peer that is merely
        // disconnected is kept, as it may recover.
        if (failure || state == GST_WEBRTC_PEER_CONNECTION_STATE_FAILED
            || state == GST_WEBRTC_PEER_CONNECTION_STATE_CLOSED) {
            HelperStandin::say(QStringLiteral("stream %1 ended").arg(viewer->stream));
            drop(viewer);
            continue;
        }
        const QImage frame = paint(viewer->stream, m_frame);
        // The caps promise BGRx, which is how Format_RGB32 lies in memory on a little-endian
        // machine: 640 * 360 * 4 = 921600 bytes. No timestamp is set because appsrc stamps the
        // buffers itself (do-timestamp).
        GstBuffer *buffer = gst_buffer_new_allocate(nullptr, gsize(frame.sizeInBytes()), nullptr);
        gst_buffer_fill(buffer, 0, frame.constBits(), gsize(frame.sizeInBytes()));
        GstFlowReturn pushed = GST_FLOW_OK;
        g_signal_emit_by_name(viewer->card, "push-buffer", buffer, &pushed);
        // The push-buffer signal does not take over the caller's reference, so it is released
        // here.
        gst_buffer_unref(buffer);
    }
}

QImage TestCardStreams::paint(const QString &stream, qint64 frame)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, Height);
    sky.setColorAt(0, QColor(0x1b, 0x26, 0x3b));
    sky.setColorAt(1, QColor(0x0d, 0x13, 0x1e));
    painter.fillRect(image.rect(), sky);

    // Colour bars that scroll, so a frozen picture shows as one.
    static const QColor bars[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue};
    constexpr int barCount = int(std::size(bars));
    const int barWidth = Width / barCount;
    // Four pixels a frame, back at the start after 160 frames.
    const int shift = int((frame * 4) % Width);
    for (int i = 0; i < barCount; ++i) {
        const int x = (i * barWidth + shift) % Width;
        painter.fillRect(x, Height - 90, barWidth, 60, bars[i]);
        // A bar running over the right edge is drawn again one width to the left. At frame 10 the
        // last bar spans 6 * 91 + 40 = 586 to 677, so its copy at -54 fills the first 37 pixels.
        if (x + barWidth > Width)
            painter.fillRect(x - Width, Height - 90, barWidth, 60, bars[i]);
    }
    // A ball going round.
    const double turn = double(frame % (FramesPerSecond * 4)) / (FramesPerSecond * 4) * 2 * 3.14159265358979;
    painter.setBrush(QColor(0xff, 0x8a, 0x00));
    painter.setPen(Qt::NoPen);
    // One round takes 60 frames about the centre (550, 110). At frame 15 the angle is a quarter
    // turn and the ball sits at (550, 160), the lowest point, since y grows downwards.
    painter.drawEllipse(QPointF(Width - 90 + 50 * std::cos(turn), 110 + 50 * std::sin(turn)), 18, 18);

    painter.setPen(Qt::white);
    QFont title = painter.font();
    title.setPixelSize(34);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(32, 40, Width - 200, 50), Qt::AlignLeft | Qt::AlignVCenter, stream);
    QFont small = title;
    small.setPixelSize(22);
    small.setBold(false);
    painter.setFont(small);
    painter.drawText(QRect(32, 100, Width - 200, 34), Qt::AlignLeft | Qt::AlignVCenter,
                     QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss")));
    small.setPixelSize(16);
    painter.setFont(small);
    painter.drawText(QRect(32, 150, Width - 200, 26), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("test card %1").arg(frame));
    return image;
}
