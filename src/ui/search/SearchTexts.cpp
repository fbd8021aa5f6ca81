/*
 * Returns the fixed hint texts shown on the search box and on the start and stop controls; the
 * start and stop hints name their keys.
 */
#include "ui/search/SearchTexts.h"

namespace fh::searchtexts {

QString searchBoxHint()
{
    return QStringLiteral("Aranacak metni yazın");
}

QString startHint()
{
    return QStringLiteral("Arama Kutusundaki Metni Ara [F3] ya da Önceki Aramaya Devam Et [F4]");
}

QString stopHint()
{
    return QStringLiteral("Devam eden aramayı durdur [ESC]");
}

} // namespace fh::searchtexts
