/*
 * Keeps the search state and signals changed only when the state really moves.
 */
#include "storage/SearchSession.h"

namespace fh {

void SearchSession::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit changed();
}

} // namespace fh
