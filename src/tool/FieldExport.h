#pragma once

#include "rtf/RtfBlocks.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace fh {

// Stores a picture of a field (PNG or JPEG file data, kind "png" or "jpeg") and
// returns the name the page refers to it by; an empty name drops the picture.
using PictureSaver = std::function<QString(const QByteArray &data, const QByteArray &kind)>;

// A field's rich text, read by readRtfBlocks, as Markdown: bold, italic, strike
// and bullets in Markdown, underline as <u>, links as links, pictures as image
// references.
QString fieldToMarkdown(const QList<RtfBlock> &blocks, const PictureSaver &savePicture);
// The same as an HTML fragment, with text colours.
QString fieldToHtml(const QList<RtfBlock> &blocks, const PictureSaver &savePicture);

// Text with the characters Markdown gives a meaning escaped.
QString markdownEscaped(const QString &text);

} // namespace fh
