#include "platform/qt/qt_image_codec.h"

// The image codec over Qt's image readers and writers. Qt types stay inside this file.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPixelFormat>

#include <cstring>
#include <memory>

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

// A reader over a file or a memory block; the buffer (if any) lives as long as the reader.
struct a_reader {
    QByteArray bytes;
    QBuffer buffer;
    QImageReader reader;
};

std::unique_ptr<a_reader> Open_File(const std::string& path) {
    auto r = std::make_unique<a_reader>();
    r->reader.setFileName(QString::fromStdString(path));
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

int16_t Probe(a_reader* r, a_codec_info& info) {
    info = a_codec_info{0, 0, 32, {{0, 0, 0, 0}}};
    if (!r || !r->reader.canRead()) return CODEC_NO_IMPORTER;
    info.code = Code_By_Qt_Name(r->reader.format());
    QSize size = r->reader.size();
    if (!size.isValid() || size.width() <= 0 || size.height() <= 0) return CODEC_NO_BOUNDS;
    info.width = size.width();
    info.height = size.height();
    QImage::Format f = r->reader.imageFormat();
    if (f != QImage::Format_Invalid) info.depth = int16_t(QImage::toPixelFormat(f).bitsPerPixel());
    // GIF pictures are always palette pictures, whatever format the reader decodes them into.
    if (Codec_Code_Equal(info.code, Codec_Code("GIFf"))) info.depth = 8;
    if (Over_Limits(info.width, info.height)) return CODEC_TOO_LARGE;
    return CODEC_OK;
}

int16_t Decode(a_reader* r, const a_codec_pixels& dst) {
    a_codec_info info;
    int16_t err = Probe(r, info);
    if (err != CODEC_OK) return err;
    if (!dst.base || dst.width != info.width || dst.height != info.height || dst.row_bytes < 4 * dst.width)
        return CODEC_DECODE_FAILED;
    QImage img;
    if (!r->reader.read(&img) || img.width() != dst.width || img.height() != dst.height)
        return CODEC_DECODE_FAILED;
    img = img.convertToFormat(QImage::Format_ARGB32);
    if (img.isNull()) return CODEC_DECODE_FAILED;
    for (int y = 0; y < dst.height; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        uint8_t* out = dst.base + int64_t(y) * dst.row_bytes;
        for (int x = 0; x < dst.width; ++x, out += 4) {
            out[0] = uint8_t(qBlue(in[x]));
            out[1] = uint8_t(qGreen(in[x]));
            out[2] = uint8_t(qRed(in[x]));
            out[3] = uint8_t(qAlpha(in[x]));
        }
    }
    return CODEC_OK;
}

// A Qt picture holding a copy of src, built pixel by pixel so the byte order of the machine
// does not matter.
QImage To_QImage(const a_codec_image& src) {
    QImage img(src.width, src.height, src.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (img.isNull()) return img;
    for (int y = 0; y < src.height; ++y) {
        const uint8_t* in = src.base + int64_t(y) * src.row_bytes;
        QRgb* out = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < src.width; ++x, in += 4)
            out[x] = qRgba(in[2], in[1], in[0], src.alpha ? in[3] : 255);
    }
    return img;
}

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
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return CODEC_WRITE_FAILED;
    QImageWriter writer(&buffer, f->qt_name);
    if (std::strcmp(f->qt_name, "jpeg") == 0) writer.setQuality(quality);
    if (!writer.canWrite()) return CODEC_NO_EXPORTER;
    if (!writer.write(img)) return CODEC_WRITE_FAILED;
    out.assign(bytes.constBegin(), bytes.constEnd());
    return CODEC_OK;
}

class a_qt_image_codec final : public a_image_codec {
  public:
    void Apply_Limits(const a_codec_limits& limits) const override {
        // Qt's own ceiling on the memory of one decoded picture, in megabytes: the largest picture
        // we accept at four bytes per pixel. A picture that hides its size from the probe stops here.
        int64_t mb = (limits.max_pixels * 4 + (1 << 20) - 1) >> 20;
        QImageReader::setAllocationLimit(int(mb < 1 ? 1 : (mb > INT32_MAX ? INT32_MAX : mb)));
    }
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
