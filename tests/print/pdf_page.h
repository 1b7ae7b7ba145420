#pragma once
// Reading a PDF file's first page back as a picture through pdftoppm (Debian poppler-utils).

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tamrin::print {

// The first page of pdf at 254 dpi (ten pixels per millimetre), written beside it under a name
// of its own so that tests may run side by side; a null picture when it cannot be read.
inline QImage Pdf_First_Page(const std::filesystem::path& pdf) {
    const std::filesystem::path stem = pdf.parent_path() / (pdf.stem().string() + "-page");
    const std::string cmd = "pdftoppm -r 254 -png -singlefile '" + pdf.string() + "' '" + stem.string() + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0)
        << "pdftoppm (Debian package poppler-utils) could not read the file";
    return QImage(QString::fromStdString(stem.string() + ".png"));
}

} // namespace tamrin::print
