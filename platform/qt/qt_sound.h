#pragma once
// Sound output of the Qt host: one short sound at a time through Qt Multimedia. Without an
// audio device, or for a format the device refuses, it stays silent and says nothing.

#include <QAudioSink>
#include <QBuffer>
#include <memory>

#include "platform/host.h"

namespace tamrin::platform::qt {

class a_qt_sound {
  public:
    a_qt_sound();
    ~a_qt_sound();
    a_qt_sound(const a_qt_sound&) = delete;
    a_qt_sound& operator=(const a_qt_sound&) = delete;

    // Stops the sound playing and starts this one.
    void Play(const a_host_sound& sound);

  private:
    void Stop();
    QByteArray samples_;
    QBuffer buffer_;
    std::unique_ptr<QAudioSink> sink_;
};

} // namespace tamrin::platform::qt
