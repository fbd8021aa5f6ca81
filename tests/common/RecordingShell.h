/*
 * Records each request from the parts under test as a short name in calls, so a test can compare
 * the order of requests.
 */
#pragma once

#include "pages/WindowShell.h"

#include <QStringList>

namespace fh::test {

// A window around the parts under test that records what they ask of it.
class RecordingShell : public WindowShell
{
public:
    void freezeWindowSize() override { calls << QStringLiteral("freeze"); }
    void unfreezeWindowSize() override { calls << QStringLiteral("unfreeze"); }
    // Every name gets the same fixed rectangle.
    QRect layoutRectangle(const QString &) const override { return QRect(100, 100, 100, 100); }
    void setSplitterEnabled(bool enabled) override
    {
        // The state is part of the recorded name.
        calls << (enabled ? QStringLiteral("splitter on") : QStringLiteral("splitter off"));
    }
    void refreshCaption() override { calls << QStringLiteral("caption"); }
    void showColumn() override { calls << QStringLiteral("column"); }
    void arrangeCategoryButtons() override { calls << QStringLiteral("buttons"); }
    void finishRenames() override { calls << QStringLiteral("renames"); }

    QStringList calls;
};

} // namespace fh::test
