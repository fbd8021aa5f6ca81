#pragma once

#include <QByteArray>
#include <QList>

#include <memory>
#include <vector>

class QTextDocument;

// A reproducible corpus of text fields as users write them: Turkish text, mixed character
// formats, colours, bullets, indents and centred lines.
struct RtfCorpus
{
    QList<QByteArray> fields;                              // each field's RTF
    std::vector<std::unique_ptr<QTextDocument>> documents; // the same fields as documents
    QByteArray whole;                                      // all fields as one RTF document
    qint64 fieldBytes = 0;

    static RtfCorpus generate(qint64 targetBytes);
};
