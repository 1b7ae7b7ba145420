#include "platform/qt/qt_host_impl.h"

// The single running copy: the first start listens on a local socket in the user's runtime
// folder; a later start connects, hands over its arguments and ends.

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

#include "platform/byte_order.h"
#include "platform/qt/qt_host.h"

namespace tamrin::platform::qt {

namespace {

const int CONNECT_MS = 500;
const int ANSWER_MS = 3000;
// The whole request of a later start must arrive within this time of its connection.
const int REQUEST_DEADLINE_MS = 3000;

// The socket's path: private to the user (the runtime folder is), never the shared /tmp.
QString Socket_Path(const std::string& name) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::homePath();
    return dir + "/" + QString::fromStdString(name) + ".socket";
}

// How far a request has come: still arriving, complete (args filled) or refused.
enum a_request_state { REQUEST_PARTIAL, REQUEST_COMPLETE, REQUEST_REFUSED };

a_request_state Request_State(const QByteArray& data, std::vector<std::string>& args) {
    if (data.size() < 4) return REQUEST_PARTIAL;
    const uint32_t length = Get_U32BE(reinterpret_cast<const uint8_t*>(data.constData()));
    if (length > HANDOVER_MAX_BYTES || uint64_t(data.size()) > 4 + uint64_t(length)) return REQUEST_REFUSED;
    if (uint64_t(data.size()) < 4 + uint64_t(length)) return REQUEST_PARTIAL;
    return Handover_Decode(reinterpret_cast<const uint8_t*>(data.constData()),
                           static_cast<size_t>(data.size()), args)
               ? REQUEST_COMPLETE
               : REQUEST_REFUSED;
}

} // namespace

std::vector<uint8_t> Handover_Encode(const std::vector<std::string>& args) {
    a_byte_writer w;
    w.Write_U32BE(0);
    w.Write_U16BE(static_cast<uint16_t>(args.size()));
    for (const std::string& a : args) {
        w.Write_U32BE(static_cast<uint32_t>(a.size()));
        w.Write_Bytes(reinterpret_cast<const uint8_t*>(a.data()), a.size());
    }
    std::vector<uint8_t> out = w.Take();
    Put_U32BE(out.data(), static_cast<uint32_t>(out.size() - 4));
    return out;
}

bool Handover_Decode(const uint8_t* data, size_t size, std::vector<std::string>& args) {
    args.clear();
    a_byte_reader r(data, size);
    const uint32_t length = r.Read_U32BE();
    if (r.Failed() || length > HANDOVER_MAX_BYTES || length != r.Remaining()) return false;
    const uint16_t count = r.Read_U16BE();
    if (r.Failed() || count > HANDOVER_MAX_ARGS) return false;
    for (uint16_t i = 0; i < count; ++i) {
        const uint32_t n = r.Read_U32BE();
        if (r.Failed() || n > r.Remaining()) return false;
        std::string a(n, '\0');
        r.Read_Bytes(reinterpret_cast<uint8_t*>(a.data()), n);
        args.push_back(std::move(a));
    }
    return !r.Failed() && r.At_End();
}

a_instance_result a_qt_host::Instance_Claim(const std::string& name, const std::vector<std::string>& args) {
    const QString path = Socket_Path(name);
    {
        QLocalSocket client;
        client.connectToServer(path);
        if (client.waitForConnected(CONNECT_MS)) {
            const std::vector<uint8_t> req = Handover_Encode(args);
            client.write(reinterpret_cast<const char*>(req.data()), static_cast<qint64>(req.size()));
            client.waitForBytesWritten(ANSWER_MS);
            if (client.waitForReadyRead(ANSWER_MS) && client.read(1) == "K") return INSTANCE_HANDED_OVER;
            return INSTANCE_ALONE; // a copy runs but did not answer: run on our own
        }
    }
    QLocalServer::removeServer(path); // a socket left by a copy that ended abnormally
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(path)) {
        server_.reset();
        return INSTANCE_ALONE;
    }
    QObject::connect(server_.get(), &QLocalServer::newConnection, [this] { Accept_Handover(); });
    return INSTANCE_FIRST;
}

// A later start connects: its request is read as its bytes arrive, so the interface never
// waits for a slow or silent peer; a request that is not complete within the deadline, or that
// breaks the protocol, is dropped. A complete one is queued for the program and confirmed.
void a_qt_host::Accept_Handover() {
    while (QLocalSocket* s = server_ ? server_->nextPendingConnection() : nullptr) {
        auto data = std::make_shared<QByteArray>();
        auto read = [this, s, data] {
            if (s->property("tamrin_done").toBool()) return;
            *data += s->read(qint64(HANDOVER_MAX_BYTES) + 5 - data->size());
            std::vector<std::string> args;
            const a_request_state state = Request_State(*data, args);
            if (state == REQUEST_PARTIAL) return;
            s->setProperty("tamrin_done", true);
            if (state == REQUEST_COMPLETE) {
                a_host_event ev;
                ev.kind = HOST_EV_HANDOVER;
                ev.window = MAIN_WINDOW;
                ev.when_ms = Now();
                ev.args = std::move(args);
                Queue(std::move(ev));
                s->write("K", 1);
                s->flush(); // a local socket takes the byte at once; nothing waits here
            }
            s->disconnectFromServer(); // after the answer has been written, without waiting here
        };
        QObject::connect(s, &QLocalSocket::readyRead, s, read);
        QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        QTimer::singleShot(REQUEST_DEADLINE_MS, s, [s] {
            if (!s->property("tamrin_done").toBool()) s->abort();
        });
        read(); // bytes that came with the connection
    }
}

} // namespace tamrin::platform::qt
