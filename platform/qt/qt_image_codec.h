#pragma once
// The image codec over Qt's image readers and writers (JPEG, PNG, GIF, TIFF, BMP and the other
// formats of the installed image plug-ins), for Codec_Init. No Qt type appears in this header.

#include "platform/image_codec.h"

namespace tamrin::platform::qt {

// The one Qt codec; it lives for the whole process. Pictures decode without a QApplication.
const platform::a_image_codec& Qt_Image_Codec();

} // namespace tamrin::platform::qt
