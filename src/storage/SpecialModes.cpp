/*
 * Each setter stores its mode flag and emits changed() only when the value actually flips.
 * leaveMaximizeAndFreeform() asks listeners to end each active mode, maximize first, and asserts
 * that a listener switched it off before the signal returned.
 */
#include "storage/SpecialModes.h"

namespace fh {

namespace {

bool assign(bool &flag, bool on)
{
    if (flag == on)
        return false;
    flag = on;
    return true;
}

} // namespace

void SpecialModes::setFreeform(bool on)
{
    if (assign(m_freeform, on))
        emit changed();
}

void SpecialModes::setMaximize(bool on)
{
    if (assign(m_maximize, on))
        emit changed();
}

void SpecialModes::leaveMaximizeAndFreeform()
{
    if (m_maximize)
        emit leaveMaximizeRequested();
    Q_ASSERT_X(!m_maximize, "SpecialModes", "maximize mode is on but nobody leaves it");
    if (m_freeform)
        emit cancelFreeformRequested();
    Q_ASSERT_X(!m_freeform, "SpecialModes", "freeform mode is on but nobody cancels it");
}

} // namespace fh
