#include "platform/qt/qt_sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QLoggingCategory>
#include <QMediaDevices>

namespace tamrin::platform::qt {

namespace {

// Holds Qt's messages back for its lifetime: the audio backends report a missing sound server
// as a plain warning, which a machine without sound must not print.
class a_quiet_messages {
  public:
    a_quiet_messages()
        : old_(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
    ~a_quiet_messages() { qInstallMessageHandler(old_); }
    a_quiet_messages(const a_quiet_messages&) = delete;
    a_quiet_messages& operator=(const a_quiet_messages&) = delete;

  private:
    QtMessageHandler old_;
};

} // namespace

a_qt_sound::a_qt_sound() {
    // A machine without sound is no fault: the backend's notes about missing devices stay quiet.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia*=false"));
}

a_qt_sound::~a_qt_sound() {
    Stop();
}

void a_qt_sound::Stop() {
    if (sink_) sink_->stop();
    sink_.reset();
    buffer_.close();
}

void a_qt_sound::Play(const a_host_sound& sound) {
    if (sound.samples.empty() || sound.rate <= 0 || (sound.bits != 8 && sound.bits != 16) ||
        (sound.channels != 1 && sound.channels != 2))
        return;
    a_quiet_messages quiet;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    QAudioFormat format;
    format.setSampleRate(sound.rate);
    format.setChannelCount(sound.channels);
    format.setSampleFormat(sound.bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) return;
    Stop();
    samples_ = QByteArray(reinterpret_cast<const char*>(sound.samples.data()),
                          static_cast<qsizetype>(sound.samples.size()));
    buffer_.setBuffer(&samples_);
    if (!buffer_.open(QIODevice::ReadOnly)) return;
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->start(&buffer_);
}

} // namespace tamrin::platform::qt
