#include "platform/qt/qt_page_device.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include <cstdlib>

#include "platform/qt/qt_page_paint.h"

namespace tamrin::platform::qt {

namespace {

constexpr a_fpoint A4_MM{210.0f, 297.0f};
constexpr a_fpoint LETTER_MM{215.9f, 279.4f};

bool Same_Size(a_fpoint a, a_fpoint b) {
    return a.x == b.x && a.y == b.y;
}

// The paper as fed: its size in millimetres, turned to match when it is wider than tall.
QPageLayout Fed_Layout(a_fpoint mm) {
    const bool wide = mm.x > mm.y;
    const QSizeF portrait(wide ? mm.y : mm.x, wide ? mm.x : mm.y);
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       wide ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

class a_qt_pdf_device : public a_qt_page_painter {
  public:
    explicit a_qt_pdf_device(std::string path) : path_(std::move(path)) {}

    bool Is_Available() override { return true; }
    bool Setup() override { return true; }
    a_page_result Begin_Job(const a_page_job& job) override {
        End_Job();
        file_ = std::make_unique<QSaveFile>(QString::fromStdString(path_));
        if (!file_->open(QIODevice::WriteOnly)) {
            file_.reset();
            return PAGE_NO_FILE;
        }
        writer_ = std::make_unique<QPdfWriter>(file_.get());
        writer_->setResolution(job.dpi);
        writer_->setCreator(QStringLiteral("Tamrin"));
        writer_->setTitle(QString::fromStdString(job.name));
        const QPageLayout layout = Fed_Layout(job.paper_mm);
        if (!writer_->setPageLayout(layout)) return PAGE_FAILED;
        const QRect paper = layout.fullRectPixels(job.dpi);
        Set_Geometry(job.dpi, paper.size(), paper, job.landscape);
        copies_ = job.copies;
        return PAGE_OK;
    }
    int16_t Repetitions() override { return copies_; }
    a_page_result Open_Doc() override {
        return writer_ && Begin_Painting(writer_.get()) ? PAGE_OK : PAGE_NO_FILE;
    }
    a_page_result Open_Page() override {
        return writer_ && Next_Page(writer_.get()) ? PAGE_OK : PAGE_NO_FILE;
    }
    a_page_result Close_Page() override { return PAGE_OK; }
    a_page_result Close_Doc() override {
        const bool ended = End_Painting();
        return ended && file_ && file_->commit() ? PAGE_OK : PAGE_NO_FILE;
    }
    void Abort() override {
        End_Painting();
        if (file_) file_->cancelWriting();
    }
    void End_Job() override {
        End_Painting();
        writer_.reset();
        file_.reset(); // a file never committed leaves the old one as it was
    }

  private:
    std::string path_;
    std::unique_ptr<QSaveFile> file_;
    std::unique_ptr<QPdfWriter> writer_;
    int16_t copies_ = 1;
};

class a_qt_printer_device : public a_qt_page_painter {
  public:
    explicit a_qt_printer_device(std::string name) : name_(std::move(name)) {}

    bool Is_Available() override { return Choose(); }
    bool Setup() override {
        if (!Choose()) return false;
        QPageSetupDialog dialog(printer_.get());
        return dialog.exec() == QDialog::Accepted;
    }
    a_page_result Begin_Job(const a_page_job& job) override {
        if (!Choose()) return PAGE_NO_PRINTER;
        printer_->setFullPage(true);
        printer_->setResolution(job.dpi);
        printer_->setDocName(QString::fromStdString(job.name));
        printer_->setCopyCount(job.copies);
        if (Same_Size(job.paper_mm, A4_MM)) printer_->setPageSize(QPageSize(QPageSize::A4));
        if (Same_Size(job.paper_mm, LETTER_MM)) printer_->setPageSize(QPageSize(QPageSize::Letter));
        printer_->setPageOrientation(QPageLayout::Portrait);
        if (job.ask) {
            QPrintDialog dialog(printer_.get());
            dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
            dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
            if (dialog.exec() != QDialog::Accepted) return PAGE_CANCELLED;
            // Landscape layouts are turned here, never by the printing service as well.
            printer_->setPageOrientation(QPageLayout::Portrait);
        }
        if (!printer_->isValid()) return PAGE_FAILED;
        const QRect paper = printer_->paperRect(QPrinter::DevicePixel).toRect();
        const QRect page = printer_->pageRect(QPrinter::DevicePixel).toRect();
        Set_Geometry(int16_t(printer_->resolution()), paper.size(), page, job.landscape);
        return PAGE_OK;
    }
    int16_t Repetitions() override { return 1; } // the printing service makes the copies
    a_page_result Open_Doc() override { return Begin_Painting(printer_.get()) ? PAGE_OK : PAGE_FAILED; }
    a_page_result Open_Page() override { return Next_Page(printer_.get()) ? PAGE_OK : PAGE_FAILED; }
    a_page_result Close_Page() override {
        return printer_->printerState() == QPrinter::Error ? PAGE_FAILED : PAGE_OK;
    }
    a_page_result Close_Doc() override {
        const bool ended = End_Painting();
        return ended && printer_->printerState() != QPrinter::Error ? PAGE_OK : PAGE_FAILED;
    }
    void Abort() override {
        if (printer_) printer_->abort();
        End_Painting();
    }
    void End_Job() override { End_Painting(); } // the printer and its settings stay for the next job

  private:
    // The named printer, else the system's default, else the first installed; false when none.
    bool Choose() {
        if (printer_) return true;
        QPrinterInfo info;
        if (!name_.empty()) {
            info = QPrinterInfo::printerInfo(QString::fromStdString(name_));
        } else {
            info = QPrinterInfo::defaultPrinter();
            const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
            if (info.isNull() && !all.isEmpty()) info = all.first();
        }
        if (info.isNull()) return false;
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        return true;
    }

    std::string name_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace

void Qt_Print_Support_Init() {
    if (QCoreApplication::instance()) return;
    // Tools without a window still need Qt's fonts: without a display they draw offscreen.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "tamrin";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives as long as the process
}

std::vector<std::string> Qt_Printer_Names() {
    std::vector<std::string> names;
    for (const QString& n : QPrinterInfo::availablePrinterNames())
        names.push_back(n.toStdString());
    return names;
}

std::string Qt_Default_Printer() {
    return QPrinterInfo::defaultPrinterName().toStdString();
}

std::unique_ptr<a_page_device> Qt_Printer_Device(const std::string& name) {
    return std::make_unique<a_qt_printer_device>(name);
}

std::unique_ptr<a_page_device> Qt_Pdf_Device(const std::string& path) {
    return std::make_unique<a_qt_pdf_device>(path);
}

} // namespace tamrin::platform::qt
