#pragma once

#include <QPaintDevice>

namespace fh {

// A paint device that only reports a resolution. A text field's document laid
// out for it is drawn scaled by dpi / screen dpi: a display zoom that leaves
// the document's formats, and so the stored text, untouched.
class TextZoomDevice : public QPaintDevice
{
public:
    void setDpi(int dpi) { m_dpi = dpi; }
    int dpi() const { return m_dpi; }
    QPaintEngine *paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    int m_dpi = 96;
};

} // namespace fh
