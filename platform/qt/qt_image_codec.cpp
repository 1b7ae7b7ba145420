#include "platform/qt/qt_image_codec.h"

// The image codec over Qt's image readers and writers. Qt types stay inside this file.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QFile>
#include <QFileInfo>
#include <QPixelFormat>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "platform/input_file.h"

namespace tamrin::platform::qt {

namespace {

// Our format codes and Qt's format names, one row per format the codec knows.
struct a_codec_format {
    const char* code;
    const char* qt_name;
    bool writable;
};

const a_codec_format k_formats[] = {
    {"JPEG", "jpeg", true},  {"PNGf", "png", true},  {"GIFf", "gif", false}, {"TIFF", "tiff", true},
    {"BMPf", "bmp", true},   {"BMP ", "bmp", false}, {"8BPS", "psd", false}, {"PICT", "pict", false},
    {"WEBP", "webp", false}, {"TPIC", "tga", false},
};

const a_codec_format* Format_By_Code(a_codec_code code) {
    for (const a_codec_format& f : k_formats)
        if (std::memcmp(f.code, code.c, 4) == 0) return &f;
    return nullptr;
}

a_codec_code Code_By_Qt_Name(const QByteArray& name) {
    QByteArray lower = name.toLower();
    if (lower == "jpg") lower = "jpeg";
    if (lower == "tif") lower = "tiff";
    for (const a_codec_format& f : k_formats)
        if (lower == f.qt_name) return Codec_Code(f.code);
    return a_codec_code{{0, 0, 0, 0}};
}

// A reader over a file or a memory block; the file or buffer (if any) lives as long as the reader.
struct a_reader {
    QByteArray bytes;
    QBuffer buffer;
    QFile file;
    QImageReader reader;
};

// Only a regular file of at most CODEC_MAX_FILE_BYTES is opened, and a FIFO or device never
// blocks the open. The suffix names the format for the few formats without a signature.
std::unique_ptr<a_reader> Open_File(const std::string& path) {
    a_input_file input;
    if (Open_Input_File(path, CODEC_MAX_FILE_BYTES, input) != INPUT_OK) return nullptr;
    auto r = std::make_unique<a_reader>();
    if (!r->file.open(input.fd(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return nullptr;
    (void)input.release(); // the file closes it now
    r->reader.setDevice(&r->file);
    r->reader.setFormat(QFileInfo(QString::fromStdString(path)).suffix().toLower().toLatin1());
    r->reader.setAutoDetectImageFormat(true);
    r->reader.setDecideFormatFromContent(true);
    return r;
}

std::unique_ptr<a_reader> Open_Data(const uint8_t* data, size_t len, a_codec_code hint) {
    auto r = std::make_unique<a_reader>();
    if (len > size_t(INT32_MAX)) return nullptr;
    r->bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(len));
    r->buffer.setData(r->bytes);
    if (!r->buffer.open(QIODevice::ReadOnly)) return nullptr;
    r->reader.setDevice(&r->buffer);
    if (const a_codec_format* f = Format_By_Code(hint)) r->reader.setFormat(f->qt_name);
    r->reader.setAutoDetectImageFormat(true);
    r->reader.setDecideFormatFromContent(true);
    return r;
}

bool Over_Limits(int32_t w, int32_t h) {
    const a_codec_limits l = Codec_Limits();
    return w > l.max_width || h > l.max_height || int64_t(w) * h > l.max_pixels;
}

// The size a PNG file states in its header, for pictures whose header the PNG library itself
// refuses (wider or taller than its own limit of a million pixels): they are too large, not
// unreadable. An empty size for anything else.
QSize Stated_Png_Size(QIODevice* d) {
    if (!d || d->isSequential()) return {};
    const qint64 at = d->pos();
    if (!d->seek(0)) return {};
    const QByteArray head = d->read(24);
    d->seek(at);
    const uint8_t* b = reinterpret_cast<const uint8_t*>(head.constData());
    if (head.size() < 24 || !head.startsWith("\x89PNG\r\n\x1a\n") || head.mid(12, 4) != "IHDR") return {};
    const uint32_t w = uint32_t(b[16]) << 24 | uint32_t(b[17]) << 16 | uint32_t(b[18]) << 8 | b[19];
    const uint32_t h = uint32_t(b[20]) << 24 | uint32_t(b[21]) << 16 | uint32_t(b[22]) << 8 | b[23];
    if (w == 0 || h == 0 || w > INT32_MAX || h > INT32_MAX) return {};
    return QSize(int(w), int(h));
}

int16_t Probe(a_reader* r, a_codec_info& info) {
    info = a_codec_info{0, 0, 32, {{0, 0, 0, 0}}};
    if (!r || !r->reader.canRead()) return CODEC_NO_IMPORTER;
    info.code = Code_By_Qt_Name(r->reader.format());
    QSize size = r->reader.size();
    if (!size.isValid() || size.width() <= 0 || size.height() <= 0) {
        const QSize stated = Stated_Png_Size(r->reader.device());
        if (!stated.isValid() || !Over_Limits(stated.width(), stated.height())) return CODEC_NO_BOUNDS;
        info.width = stated.width();
        info.height = stated.height();
        return CODEC_TOO_LARGE;
    }
    info.width = size.width();
    info.height = size.height();
    QImage::Format f = r->reader.imageFormat();
    if (f != QImage::Format_Invalid) info.depth = int16_t(QImage::toPixelFormat(f).bitsPerPixel());
    // GIF pictures are always palette pictures, whatever format the reader decodes them into.
    if (Codec_Code_Equal(info.code, Codec_Code("GIFf"))) info.depth = 8;
    if (Over_Limits(info.width, info.height)) return CODEC_TOO_LARGE;
    return CODEC_OK;
}

// What the decoders said about damaged data during the last decode.
std::string g_decode_warning;

void Collect_Decoder_Message(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    if (!g_decode_warning.empty()) g_decode_warning += "; ";
    g_decode_warning += msg.trimmed().toStdString();
}

// Bytes of one pixel of the picture the reader will make (at least 4: some readers decode palette
// pictures to 32 bits; 8 when the reader does not say).
int64_t Decoded_Pixel_Bytes(QImage::Format f) {
    if (f == QImage::Format_Invalid) return 8;
    return std::max<int64_t>(4, QImage::toPixelFormat(f).bitsPerPixel() / 8);
}

// Qt's ceiling on one decoded picture, in megabytes, rounded up.
void Set_Qt_Allocation_Limit(int64_t bytes) {
    const int64_t mb = (bytes + (1 << 20) - 1) >> 20;
    QImageReader::setAllocationLimit(int(mb < 1 ? 1 : (mb > INT32_MAX ? INT32_MAX : mb)));
}

void Set_Default_Allocation_Limit() {
    Set_Qt_Allocation_Limit(Codec_Limits().max_pixels * 8);
}

// Copies a decoded picture into dst as straight b, g, r, a. Pictures in other formats are
// converted a strip of rows at a time, so that no second full-size copy is ever made.
void Copy_Rows(const QImage& img, const a_codec_pixels& dst) {
    const int k_strip = 64;
    const bool direct = img.format() == QImage::Format_ARGB32 || img.format() == QImage::Format_RGB32;
    for (int y0 = 0; y0 < dst.height; y0 += k_strip) {
        const int n = std::min(k_strip, dst.height - y0);
        QImage strip;
        if (!direct) strip = img.copy(0, y0, dst.width, n).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < n; ++y) {
            const QRgb* in =
                reinterpret_cast<const QRgb*>(direct ? img.constScanLine(y0 + y) : strip.constScanLine(y));
            uint8_t* out = dst.base + int64_t(y0 + y) * dst.row_bytes;
            for (int x = 0; x < dst.width; ++x, out += 4) {
                out[0] = uint8_t(qBlue(in[x]));
                out[1] = uint8_t(qGreen(in[x]));
                out[2] = uint8_t(qRed(in[x]));
                out[3] = uint8_t(qAlpha(in[x]));
            }
        }
    }
}

// The limits are those of the stated size, whatever the file's bit depth: Qt's own allocation
// ceiling is set for this picture's size in the format the reader decodes into. Warnings of the
// decoder (a file cut short, damaged data) make the result CODEC_DAMAGED.
int16_t Decode(a_reader* r, const a_codec_pixels& dst) {
    g_decode_warning.clear();
    a_codec_info info;
    int16_t err = Probe(r, info);
    if (err != CODEC_OK) return err;
    if (!dst.base || dst.width != info.width || dst.height != info.height || dst.row_bytes < 4 * dst.width)
        return CODEC_DECODE_FAILED;
    const QImage::Format format = r->reader.imageFormat();
    Set_Qt_Allocation_Limit(int64_t(info.width) * info.height * Decoded_Pixel_Bytes(format));
    QImage img;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // Qt's 32-bit formats are our pixels on this machine: offered the caller's buffer, a reader
    // decodes straight into it, and no second copy of the picture is made.
    if (format == QImage::Format_ARGB32 || format == QImage::Format_RGB32)
        img = QImage(dst.base, dst.width, dst.height, dst.row_bytes, format);
#endif
    const QtMessageHandler previous = qInstallMessageHandler(Collect_Decoder_Message);
    const bool read = r->reader.read(&img);
    qInstallMessageHandler(previous);
    Set_Default_Allocation_Limit();
    if (!read || img.width() != dst.width || img.height() != dst.height) return CODEC_DECODE_FAILED;
    if (img.format() == QImage::Format_Invalid) return CODEC_DECODE_FAILED;
    if (img.constBits() != dst.base) Copy_Rows(img, dst);
    return g_decode_warning.empty() ? CODEC_OK : CODEC_DAMAGED;
}

// A Qt picture over src: the pixels themselves when they already are Qt's 32-bit pixels in
// memory (a little-endian machine), else a copy built pixel by pixel.
QImage To_QImage(const a_codec_image& src) {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // Without alpha the fourth byte may hold anything: Qt's writers read RGB32 pixels as red,
    // green and blue only.
    return QImage(src.base, src.width, src.height, src.row_bytes,
                  src.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
#else
    QImage img(src.width, src.height, src.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (img.isNull()) return img;
    for (int y = 0; y < src.height; ++y) {
        const uint8_t* in = src.base + int64_t(y) * src.row_bytes;
        QRgb* out = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < src.width; ++x, in += 4)
            out[x] = qRgba(in[2], in[1], in[0], src.alpha ? in[3] : 255);
    }
    return img;
#endif
}

// A device that writes straight into the caller's vector (seekable, for the TIFF writer), so the
// encoded file is held once.
class a_vector_device final : public QIODevice {
  public:
    explicit a_vector_device(std::vector<uint8_t>& out) : out_(out) {}
    qint64 size() const override { return qint64(out_.size()); }

  protected:
    qint64 readData(char* data, qint64 max) override {
        const qint64 at = pos();
        const qint64 n = std::max<qint64>(0, std::min<qint64>(max, qint64(out_.size()) - at));
        if (n > 0) std::memcpy(data, out_.data() + at, size_t(n));
        return n;
    }
    qint64 writeData(const char* data, qint64 len) override {
        const size_t at = size_t(pos());
        if (out_.size() < at + size_t(len)) out_.resize(at + size_t(len));
        std::memcpy(out_.data() + at, data, size_t(len));
        return len;
    }

  private:
    std::vector<uint8_t>& out_;
};

int16_t Encode_With_Qt(a_codec_code code, const a_codec_image& src, int32_t dpi, int32_t quality,
                       std::vector<uint8_t>& out) {
    const a_codec_format* f = Format_By_Code(code);
    if (!f || !f->writable) return CODEC_NO_EXPORTER;
    if (!src.base || src.width <= 0 || src.height <= 0 || src.row_bytes < 4 * src.width)
        return CODEC_WRITE_FAILED;
    QImage img = To_QImage(src);
    if (img.isNull()) return CODEC_WRITE_FAILED;
    if (dpi > 0) {
        int dpm = int((int64_t(dpi) * 10000 + 127) / 254); // dots per metre, rounded
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
    }
    out.clear();
    // Room for an uncompressed file at once: a vector that grows step by step holds its old and
    // new storage together, one and a half times the file.
    out.reserve(size_t(src.width) * size_t(src.height) * 4 + (size_t(1) << 16));
    a_vector_device device(out);
    if (!device.open(QIODevice::ReadWrite)) return CODEC_WRITE_FAILED;
    QImageWriter writer(&device, f->qt_name);
    if (std::strcmp(f->qt_name, "jpeg") == 0) writer.setQuality(quality);
    if (!writer.canWrite()) return CODEC_NO_EXPORTER;
    if (!writer.write(img)) {
        out.clear();
        return CODEC_WRITE_FAILED;
    }
    return CODEC_OK;
}

class a_qt_image_codec final : public a_image_codec {
  public:
    void Apply_Limits(const a_codec_limits& limits) const override {
        // Qt's own ceiling on the memory of one decoded picture outside a decode: the largest
        // picture we accept at eight bytes per pixel (16 bits a channel). Each decode sets it for
        // the picture's stated size, so a picture that hides its size from the probe stops there.
        Set_Qt_Allocation_Limit(limits.max_pixels * 8);
    }
    std::string Decode_Warning() const override { return g_decode_warning; }
    int16_t Probe_File(const std::string& path, a_codec_info& info) const override {
        return Probe(Open_File(path).get(), info);
    }
    int16_t Probe_Data(const uint8_t* data, size_t len, a_codec_code hint,
                       a_codec_info& info) const override {
        return Probe(Open_Data(data, len, hint).get(), info);
    }
    int16_t Decode_File(const std::string& path, const a_codec_pixels& dst) const override {
        return Decode(Open_File(path).get(), dst);
    }
    int16_t Decode_Data(const uint8_t* data, size_t len, a_codec_code hint,
                        const a_codec_pixels& dst) const override {
        return Decode(Open_Data(data, len, hint).get(), dst);
    }
    int16_t Encode(a_codec_code code, const a_codec_image& src, int32_t dpi, int32_t quality,
                   std::vector<uint8_t>& out) const override {
        return Encode_With_Qt(code, src, dpi, quality, out);
    }
};

const a_qt_image_codec QT_IMAGE_CODEC;

} // namespace

const a_image_codec& Qt_Image_Codec() {
    return QT_IMAGE_CODEC;
}

} // namespace tamrin::platform::qt
