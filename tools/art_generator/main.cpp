// tamrin-art-generator: draws the program's art and writes the art database.
//
//   tamrin-art-generator --out FILE [--sheets DIR] [--verbose]
//
// --sheets writes one contact sheet PNG per art class into DIR (sheet-class-N.png) and the
// controls in all their looks (sheet-controls.png, and doubled: sheet-controls-2x.png).
// Exit code 0 on success; 1 with a message on standard error otherwise.

#include "tools/art_generator/art_build.h"
#include "tools/art_generator/art_style.h"
#include "tools/art_generator/art_verify.h"
#include "tools/art_generator/contact_sheet.h"
#include "tools/art_generator/control_art.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace tamrin::tools::art_generator {

namespace {

bool Write_Atomically(const std::string& path, const Bytes& bytes) {
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size())))
            return false;
        out.flush();
        if (!out) return false;
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

int Usage() {
    std::fprintf(stderr, "usage: tamrin-art-generator --out FILE [--sheets DIR] [--verbose]\n");
    return 1;
}

} // namespace

} // namespace tamrin::tools::art_generator

int main(int argc, char** argv) {
    using namespace tamrin::tools::art_generator;
    std::string out, sheets;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (a == "--sheets" && i + 1 < argc)
            sheets = argv[++i];
        else if (a == "--verbose")
            verbose = true;
        else
            return Usage();
    }
    if (out.empty()) return Usage();

    // Drawing needs fonts but never a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    if (!Fonts_Init()) {
        std::fprintf(stderr, "tamrin-art-generator: the DejaVu fonts cannot be loaded\n");
        return 1;
    }

    ArtBuild build;
    build.verbose = verbose;
    Build_All(build);
    const Bytes bytes = build.file.build();
    if (bytes.empty()) build.errors.push_back("the art file cannot be laid out");
    for (const std::string& e : Verify_Art_File(bytes, build.file))
        build.errors.push_back(e);
    if (!build.errors.empty()) {
        for (const std::string& e : build.errors)
            std::fprintf(stderr, "tamrin-art-generator: %s\n", e.c_str());
        return 1;
    }
    if (!Write_Atomically(out, bytes)) {
        std::fprintf(stderr, "tamrin-art-generator: cannot write %s\n", out.c_str());
        return 1;
    }
    if (!sheets.empty()) {
        QDir().mkpath(QString::fromStdString(sheets));
        for (const auto& [cls, previews] : build.previews) {
            const int cell = cls == CLASS_INTERFACE ? 360 : cls == 1 ? 200 : 112;
            const QImage sheet = Contact_Sheet(previews, cell);
            const QString name = QString::fromStdString(sheets) + QString("/sheet-class-%1.png").arg(cls);
            if (cls == CLASS_INTERFACE)
                for (const Preview& pv : previews)
                    pv.image.save(QString::fromStdString(sheets) +
                                  QString("/interface-%1.png").arg(pv.key.b));
            if (!sheet.isNull() && !sheet.save(name)) {
                std::fprintf(stderr, "tamrin-art-generator: cannot write %s\n",
                             name.toLocal8Bit().constData());
                return 1;
            }
        }
        // Every control in every look, at 100 % and as a screen of twice the density shows it.
        const QImage controls = Control_Contact_Sheet();
        const QString name = QString::fromStdString(sheets) + "/sheet-controls.png";
        const QString twice = QString::fromStdString(sheets) + "/sheet-controls-2x.png";
        if (!controls.save(name) ||
            !controls.scaled(controls.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                 .save(twice)) {
            std::fprintf(stderr, "tamrin-art-generator: cannot write the control sheets\n");
            return 1;
        }
    }
    std::printf("%s: %zu items, %zu bytes\n", out.c_str(), build.file.count(), bytes.size());
    return 0;
}
