#include "platform/qt/qt_host_impl.h"

// The single running copy: the first start listens on a local socket in the user's runtime
// folder; a later start connects, hands over its arguments and ends.

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

#include "platform/byte_order.h"
#include "platform/qt/qt_host.h"

namespace tamrin::platform::qt {

namespace {

const int CONNECT_MS = 500;
const int ANSWER_MS = 3000;

// The socket's path: private to the user (the runtime folder is), never the shared /tmp.
QString Socket_Path(const std::string& name) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::homePath();
    return dir + "/" + QString::fromStdString(name) + ".socket";
}

// Reads a whole framed request from a connected socket, with a time limit.
bool Read_Request(QLocalSocket& s, std::vector<std::string>& args) {
    QByteArray data;
    while (data.size() < 4 || static_cast<uint32_t>(data.size()) <
                                  4 + Get_U32BE(reinterpret_cast<const uint8_t*>(data.constData()))) {
        if (data.size() >= 4 &&
            Get_U32BE(reinterpret_cast<const uint8_t*>(data.constData())) > HANDOVER_MAX_BYTES)
            return false;
        if (s.bytesAvailable() == 0 && !s.waitForReadyRead(ANSWER_MS)) return false;
        data += s.readAll();
    }
    return Handover_Decode(reinterpret_cast<const uint8_t*>(data.constData()),
                           static_cast<size_t>(data.size()), args);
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

// A later start connects: read its request, queue it for the program and confirm.
void a_qt_host::Accept_Handover() {
    while (QLocalSocket* s = server_ ? server_->nextPendingConnection() : nullptr) {
        std::vector<std::string> args;
        if (Read_Request(*s, args)) {
            a_host_event ev;
            ev.kind = HOST_EV_HANDOVER;
            ev.window = MAIN_WINDOW;
            ev.when_ms = Now();
            ev.args = std::move(args);
            Queue(std::move(ev));
            s->write("K", 1);
            s->waitForBytesWritten(ANSWER_MS);
        }
        s->disconnectFromServer();
        s->deleteLater();
    }
}

} // namespace tamrin::platform::qt
