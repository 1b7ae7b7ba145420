#pragma once
// Inside platform/qt only: drawing on a page through QPainter, shared by the printer and the
// PDF devices. A landscape page is turned a quarter counter-clockwise onto the fed sheet by
// the painter's transform.

#include <QPagedPaintDevice>
#include <QPainter>

#include "platform/page_device.h"

namespace tamrin::platform::qt {

class a_qt_page_painter : public a_page_device {
  public:
    void Blt(const PixMap& src, const Rect& src_rect, const Rect& dest, const Rect* clip_oval) override;
    void Stencil(const PixMap& bits, a_page_colour colour) override;
    void Fill_Rect(const Rect& r, a_page_colour colour) override;
    void Text(const std::string& utf8, int32_t size_dots, Point origin, a_page_text_align align,
              a_page_colour colour) override;
    a_page_geometry Geometry() override { return geometry_; }

  protected:
    // Starts painting on device (the first page); false when the device refuses.
    bool Begin_Painting(QPagedPaintDevice* device);
    // A new page after the first; false when the device refuses.
    bool Next_Page(QPagedPaintDevice* device);
    bool End_Painting();
    // The drawing coordinates of a job: the fed sheet of paper_dots, turned when landscape;
    // printable the part of the fed sheet the device prints on.
    void Set_Geometry(int16_t resolution, QSize paper_dots, QRect printable, bool landscape);

    QPainter painter_;
    a_page_geometry geometry_;
    bool landscape_ = false;
    int32_t fed_height_ = 0;
    bool pages_started_ = false;

  private:
    void Turn();
};

} // namespace tamrin::platform::qt
