/*
 * Size queries of a device that only has a resolution: each DPI metric is the set dpi, and
 * millimetres follow from a fixed 1000-unit square.
 */
#include "pages/TextZoomDevice.h"

namespace fh {

int TextZoomDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return m_dpi;
    case PdmWidth:
    case PdmHeight:
        return 1000;
    case PdmWidthMM:
    case PdmHeightMM:
        // At 96 dpi: 254000 / 960 = 264 mm.
        return 1000 * 254 / (m_dpi * 10);
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
}

} // namespace fh
