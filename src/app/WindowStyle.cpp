/*
 * Builds one style sheet whose rules match widgets by object name: the AdvTabSet tab bar and the
 * ButtonNewTab and ButtonDeleteTab buttons.
 */
#include "app/WindowStyle.h"

namespace fh {

QString windowStyleSheet()
{
    // Only widgets with exactly these object names are styled. Tabs have no top border and round
    // only their bottom corners, and the hover colour applies only to tabs that are not selected.
    return QStringLiteral(
        "QTabBar#AdvTabSet { background: transparent; }"
        "QTabBar#AdvTabSet::tab {"
        "  background: #dfeaee; color: #1d3f5e;"
        "  border: 1px solid #8fb0bf; border-top: none;"
        "  border-bottom-left-radius: 7px; border-bottom-right-radius: 7px;"
        "  padding: 3px 16px; margin-right: 3px; min-width: 60px; }"
        "QTabBar#AdvTabSet::tab:selected { background: #ffffff; color: #10283d; }"
        "QTabBar#AdvTabSet::tab:hover:!selected { background: #eef5f7; }"
        "QPushButton#ButtonNewTab, QPushButton#ButtonDeleteTab {"
        "  background: #dfeaee; color: #1d3f5e; font-size: 18px; font-weight: bold;"
        "  border: 1px solid #8fb0bf; border-radius: 8px; }"
        "QPushButton#ButtonNewTab:hover, QPushButton#ButtonDeleteTab:hover {"
        "  background: #ffffff; }"
        "QPushButton#ButtonNewTab:disabled, QPushButton#ButtonDeleteTab:disabled {"
        "  background: #9db4c0; color: #6f8794; }");
}

} // namespace fh
