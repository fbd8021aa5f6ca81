#pragma once

#include <QString>

namespace fh {

// The settings record.
struct TUser
{
    bool userStartOneInstance = true;
};

} // namespace fh
